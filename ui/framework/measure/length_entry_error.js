// The mark and message of a length field whose feet-inch text is not a length.
import { readLengthEntry } from './length_entry.js';
import { element } from '../widgets/dom.js';

let entryErrorCount = 0;

/** Each marked input's message. @type {WeakMap<HTMLInputElement, HTMLElement>} */
const messages = new WeakMap();

/**
 * Marks a length field whose text is not a length (Feet-Inch Entry on) and says so in a line
 * of its own under the field's row, so that the row grows instead of the message covering
 * the next one; mark and message go once the text reads again. The field's screen still
 * computes with its own reading of the text.
 * @param {HTMLInputElement} input
 * @param {string} unit
 * @param {{ holder?: HTMLElement, messagePlace?: HTMLElement }} [place] `holder` carries the
 *   mark (the measurement field, else the input's parent); `messagePlace` ends with the
 *   message (the row around the measurement field, else the holder)
 */
export function showLengthEntryError(input, unit, place = {}) {
  const field = /** @type {HTMLElement | null} */ (input.closest('.measurement-field'));
  const holder = place.holder ?? field ?? /** @type {HTMLElement} */ (input.parentElement);
  const messagePlace = place.messagePlace ?? (field ? /** @type {HTMLElement} */ (field.parentElement) : holder);
  const entry = readLengthEntry(input.value, unit);
  const error = entry && 'error' in entry ? entry.error : '';
  let message = messages.get(input);
  if (!error && !message) return;
  if (!message) {
    entryErrorCount += 1;
    message = element('span', { className: 'length-entry-error', attributes: { id: `length-entry-error-${entryErrorCount}`, role: 'status' } });
    messages.set(input, message);
  }
  // A row drawn again carries the message back to the field's new place.
  if (message.parentElement !== messagePlace) messagePlace.append(message);
  holder.classList.toggle('length-entry-invalid', Boolean(error));
  message.textContent = error;
  message.hidden = !error;
  const lineShowsMessage = [...messagePlace.querySelectorAll(':scope > .length-entry-error')].some((shown) => !(/** @type {HTMLElement} */ (shown).hidden));
  messagePlace.classList.toggle('length-entry-line', lineShowsMessage);
  const messageId = message.id;
  const described = (input.getAttribute('aria-describedby') ?? '').split(/\s+/).filter((id) => id && id !== messageId);
  if (error) described.push(messageId);
  if (described.length) input.setAttribute('aria-describedby', described.join(' '));
  else input.removeAttribute('aria-describedby');
  if (error) input.setAttribute('aria-invalid', 'true');
  else input.removeAttribute('aria-invalid');
}
