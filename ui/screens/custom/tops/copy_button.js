// A copy button whose tooltip says "Copied" for a second after a copy.
import { button } from '../../../framework/widgets/dom.js';
import { iconElement, setIcon } from '../../../framework/widgets/icons.js';
import { copyText } from '../../../framework/widgets/clipboard.js';

export const COPY_TOOLTIP = 'Copy. Use Ctrl+V to Paste';
const COPIED_MS = 1000;

/**
 * @param {string} id
 * @param {() => string} text what to copy; nothing is copied while it is empty
 */
export function copyTooltipButton(id, text) {
  const icon = iconElement('copy', 14);
  const copy = button({ className: 'tops-copy-btn', title: COPY_TOOLTIP, attributes: { id, 'data-tooltip': COPY_TOOLTIP }, children: [icon] });
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  let restore;
  const show = (/** @type {string} */ tooltip) => {
    copy.title = tooltip;
    copy.setAttribute('data-tooltip', tooltip);
    copy.setAttribute('aria-label', tooltip);
  };
  copy.addEventListener('click', async () => {
    const value = text();
    if (!value) return;
    try {
      await copyText(value);
    } catch (error) {
      console.error('Failed to copy:', error);
      return;
    }
    clearTimeout(restore);
    show('Copied');
    copy.classList.add('copied');
    setIcon(icon, 'check');
    restore = setTimeout(() => {
      show(COPY_TOOLTIP);
      copy.classList.remove('copied');
      setIcon(icon, 'copy');
    }, COPIED_MS);
  });
  return copy;
}
