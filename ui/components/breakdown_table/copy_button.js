// The small copy button after a breakdown value: copies the text shown and says "Copied"
// with a check mark for a moment.
import { button } from '../../framework/widgets/dom.js';
import { iconElement, setIcon } from '../../framework/widgets/icons.js';
import { copyText } from '../../framework/widgets/clipboard.js';

const COPIED_MS = 900;

/**
 * @param {'weight' | 'cubic yards' | 'price'} what
 * @param {string} text the value as the cell shows it
 * @returns {HTMLButtonElement & { showValue: (text: string) => void }} `showValue` follows a
 *   redrawn cell without building a new button
 */
export function copyValueButton(what, text) {
  let shown = text;
  const title = () => `Copy ${what} ${shown}`;
  const icon = iconElement('copy', 12);
  const copy = button({ className: 'breakdown-copy-btn', title: title(), children: [icon] });
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  let restore;
  const showTitle = () => {
    copy.title = title();
    copy.setAttribute('aria-label', title());
  };
  copy.addEventListener('click', async () => {
    try {
      await copyText(shown);
    } catch (error) {
      console.error('Failed to copy breakdown value:', error);
      return;
    }
    clearTimeout(restore);
    copy.title = 'Copied';
    copy.setAttribute('aria-label', 'Copied');
    copy.classList.add('copied');
    setIcon(icon, 'check');
    restore = setTimeout(() => {
      showTitle();
      copy.classList.remove('copied');
      setIcon(icon, 'copy');
    }, COPIED_MS);
  });
  return Object.assign(copy, {
    /** @param {string} value */
    showValue(value) {
      if (value === shown) return;
      shown = value;
      if (!copy.classList.contains('copied')) showTitle();
    },
  });
}
