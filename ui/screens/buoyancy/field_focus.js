// Number boxes of the Buoyancy tab select their whole text when entered, by keyboard or by
// a press (a press on the focused box places the caret as usual).

/** @param {HTMLInputElement} input */
export function selectTextOnEntry(input) {
  input.addEventListener('focus', () => input.select());
  input.addEventListener('mousedown', (event) => {
    if (event.button !== 0 || document.activeElement === input) return;
    event.preventDefault();
    input.focus();
  });
}
