// Draws Lucide icons into every element that names one in `data-lucide-icon`, from the
// generated subset of the set that the UI uses.
import { ICONS, DEFAULT_ATTRIBUTES } from './icon_set.js';

const SVG_NAMESPACE = 'http://www.w3.org/2000/svg';

/**
 * "chevron-left" → "ChevronLeft", "minimize-2" → "Minimize2".
 * @param {string} name
 */
export function iconComponentName(name) {
  return name.split('-').filter(Boolean).map((part) => part[0].toUpperCase() + part.slice(1)).join('');
}

/**
 * @param {string} tag
 * @param {Record<string, string | number>} attributes
 */
function svgElement(tag, attributes) {
  const node = document.createElementNS(SVG_NAMESPACE, tag);
  for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, String(value));
  return node;
}

// Drawn icons by name and look: a screen repeats a few icons many times, and a copy is cheaper than a build.
/** @type {Map<string, SVGSVGElement>} */
const drawnIcons = new Map();

/**
 * @param {Element} element
 */
function drawIcon(element) {
  const name = element.getAttribute('data-lucide-icon') ?? '';
  const iconNode = ICONS[iconComponentName(name)];
  if (!iconNode) {
    element.replaceChildren();
    console.warn(`Lucide icon "${name}" was not found.`);
    return;
  }
  const size = element.getAttribute('data-icon-size') ?? '16';
  const strokeWidth = element.getAttribute('data-icon-stroke-width') ?? '2';
  const className = element.getAttribute('data-icon-class') ?? 'lucide-icon';
  const key = [name, size, strokeWidth, className].join('\n');
  let svg = drawnIcons.get(key);
  if (!svg) {
    svg = /** @type {SVGSVGElement} */ (svgElement('svg', {
      ...DEFAULT_ATTRIBUTES,
      width: size,
      height: size,
      'stroke-width': strokeWidth,
      class: className,
      'aria-hidden': 'true',
      focusable: 'false',
    }));
    svg.append(...iconNode.map(([tag, attributes]) => svgElement(tag, attributes)));
    drawnIcons.set(key, svg);
  }
  element.replaceChildren(svg.cloneNode(true));
  element.setAttribute('data-icon-drawn', name);
}

/**
 * Draws every icon under `root` whose drawing is missing or out of date.
 * @param {ParentNode} [root]
 */
export function drawIcons(root = document) {
  const elements = root.querySelectorAll('[data-lucide-icon]');
  for (const element of elements) {
    if (element.getAttribute('data-icon-drawn') !== element.getAttribute('data-lucide-icon')) drawIcon(element);
  }
}

/**
 * Switches an element to another icon and draws it.
 * @param {Element} element
 * @param {string} name
 */
export function setIcon(element, name) {
  element.setAttribute('data-lucide-icon', name);
  drawIcon(element);
}

/**
 * A span that will show the named icon once drawn.
 * @param {string} name
 * @param {number} [size]
 */
export function iconElement(name, size) {
  const span = document.createElement('span');
  span.className = 'icon';
  span.setAttribute('data-lucide-icon', name);
  if (size) span.setAttribute('data-icon-size', String(size));
  drawIcon(span);
  return span;
}
