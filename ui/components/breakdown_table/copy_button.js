// The small copy button after a breakdown value: copies the text shown and says "Copied"
// with a check mark for a moment.
import { button } from '../../framework/widgets/dom.js';
import { iconElement, setIcon } from '../../framework/widgets/icons.js';
import { copyText } from '../../framework/widgets/clipboard.js';

const COPIED_MS = 900;

/**
 * @param {'weight' | 'cubic yards' | 'price'} what
 * @param {string} text the value as the cell shows it
 */
export function copyValueButton(what, text) {
  const title = `Copy ${what} ${text}`;
  const icon = iconElement('copy', 12);
  const copy = button({ className: 'breakdown-copy-btn', title, children: [icon] });
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  let restore;
  copy.addEventListener('click', async () => {
    try {
      await copyText(text);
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
      copy.title = title;
      copy.setAttribute('aria-label', title);
      copy.classList.remove('copied');
      setIcon(icon, 'copy');
    }, COPIED_MS);
  });
  return copy;
}
