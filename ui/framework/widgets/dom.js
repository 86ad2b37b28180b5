// Small helpers for building elements without HTML strings.

/**
 * @template {keyof HTMLElementTagNameMap} K
 * @param {K} tag
 * @param {{ className?: string, text?: string, attributes?: Record<string, string>, children?: (Node | string)[] }} [options]
 * @returns {HTMLElementTagNameMap[K]}
 */
export function element(tag, { className, text, attributes, children } = {}) {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (text !== undefined) node.textContent = text;
  for (const [name, value] of Object.entries(attributes ?? {})) node.setAttribute(name, value);
  if (children) node.append(...children);
  return node;
}

/**
 * A button of type "button" with an accessible title.
 * @param {{ className?: string, text?: string, title?: string, label?: string, attributes?: Record<string, string>, children?: (Node | string)[] }} options
 */
export function button({ className, text, title, label, attributes, children }) {
  const node = element('button', { className, text, attributes, children });
  node.type = 'button';
  if (title) node.title = title;
  if (label ?? title) node.setAttribute('aria-label', /** @type {string} */ (label ?? title));
  return node;
}

/**
 * The element with `id`, typed; throws when the page lacks it.
 * @template {HTMLElement} T
 * @param {string} id
 * @param {new () => T} type
 * @returns {T}
 */
export function byId(id, type) {
  const node = document.getElementById(id);
  if (!(node instanceof type)) throw new Error(`The page has no ${type.name} #${id}.`);
  return node;
}

/** @type {Promise<void>[]} */
const stylesheetLoads = [];

/**
 * Links a stylesheet into the page once (components bring their own styles).
 * @param {string} href
 */
export function linkStylesheet(href) {
  if ([...document.querySelectorAll('link[rel="stylesheet"]')].some((link) => /** @type {HTMLLinkElement} */ (link).href === href)) return;
  const link = element('link', { attributes: { rel: 'stylesheet', href } });
  stylesheetLoads.push(new Promise((resolve) => {
    link.addEventListener('load', () => resolve(), { once: true });
    link.addEventListener('error', () => resolve(), { once: true });
  }));
  document.head.append(link);
}

/** Settles when every stylesheet linked so far has loaded or failed. */
export async function linkedStylesheetsSettled() {
  await Promise.all(stylesheetLoads);
}

/**
 * Sets a node's text only when it differs, so redraws that change nothing cost no layout.
 * @param {Node} node
 * @param {string} text
 */
export function setText(node, text) {
  if (node.textContent !== text) node.textContent = text;
}
