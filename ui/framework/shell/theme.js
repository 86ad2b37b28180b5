// Dark and light themes: one attribute on the root and the body, and the page's colour scheme.

/**
 * @param {unknown} theme "dark" or "light"; anything else means dark
 */
export function applyTheme(theme) {
  const name = theme === 'light' ? 'light' : 'dark';
  document.documentElement.dataset.theme = name;
  document.body.dataset.theme = name;
  document.documentElement.style.colorScheme = name;
}
