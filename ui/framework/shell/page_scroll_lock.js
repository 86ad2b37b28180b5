// The page never scrolls as a whole; only the tab content area does. Focus moves and
// scrollIntoView calls can still shift the window, so it is put back at the top-left.

let resetPending = false;

export function resetPageScroll() {
  if (resetPending) return;
  resetPending = true;
  requestAnimationFrame(() => {
    resetPending = false;
    if (window.scrollX !== 0 || window.scrollY !== 0) window.scrollTo(0, 0);
  });
}

export function installPageScrollLock() {
  window.addEventListener('scroll', resetPageScroll, { passive: true });
  window.addEventListener('resize', resetPageScroll);
  document.addEventListener('focusin', resetPageScroll);
  setTimeout(resetPageScroll, 250);
}
