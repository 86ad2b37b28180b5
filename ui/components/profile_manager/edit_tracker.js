// Notices edits to the set-up: a trusted press or key on a control outside the profile list,
// dialogs and the page chrome remembers the fingerprint; after the matching input, change or
// click (next tick) a different fingerprint marks the current profile changed.
// The fingerprint of the first press is kept until the set-up differs from it or is reset.

const CONTROLS = 'input, select, textarea, button';
const NOT_EDITS = '#profile-manager, .modal-backdrop, .title-bar-buttons, #settings-menu-btn, .tab-btn, .tab-navigation, .section-toggle-btn';

/**
 * @param {{ currentName: () => string, fingerprint: () => string, markChanged: (name: string) => void }} manager
 */
export function trackProfileEdits(manager) {
  /** @type {{ name: string, before: string } | null} */
  let pending = null;

  /** @param {Event} event */
  function start(event) {
    if (!event.isTrusted || !manager.currentName()) return;
    const target = event.target instanceof Element ? event.target.closest(CONTROLS) : null;
    if (!target || target.closest(NOT_EDITS)) return;
    if (pending?.name === manager.currentName()) return;
    pending = { name: manager.currentName(), before: manager.fingerprint() };
  }

  /** @param {Event} event */
  function settle(event) {
    if (!pending || !(event.target instanceof Element) || event.target.closest(NOT_EDITS)) return;
    const started = pending;
    setTimeout(() => {
      if (pending !== started) return;
      // Unchanged so far: a field that commits on "change" after its "input" is still coming.
      if (manager.currentName() !== started.name || manager.fingerprint() === started.before) return;
      pending = null;
      manager.markChanged(started.name);
    }, 0);
  }

  for (const type of ['pointerdown', 'keydown']) document.addEventListener(type, start, true);
  document.addEventListener('input', (event) => { start(event); settle(event); }, true);
  for (const type of ['change', 'click']) document.addEventListener(type, settle, true);
  return {
    /** Forgets an edit in progress (a profile was just loaded or saved). */
    reset() {
      pending = null;
    },
  };
}
