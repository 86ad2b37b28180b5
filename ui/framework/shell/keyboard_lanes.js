// Which field an arrow key moves to: the nearest candidate in the arrow's direction,
// preferring fields in the same row (Left/Right) or column (Up/Down).

/** @typedef {{ left: number, top: number, width: number, height: number }} Box */
/** @typedef {'left' | 'right' | 'up' | 'down'} Direction */

const MIN_TRAVEL = 6;

/**
 * @param {number} startA
 * @param {number} endA
 * @param {number} startB
 * @param {number} endB
 */
function overlap(startA, endA, startB, endB) {
  return Math.max(0, Math.min(endA, endB) - Math.max(startA, startB));
}

/**
 * Index of the candidate an arrow key moves to from `from`, or −1.
 * @param {Box} from
 * @param {Box[]} candidates
 * @param {Direction} direction
 */
export function pickArrowTarget(from, candidates, direction) {
  const horizontal = direction === 'left' || direction === 'right';
  const sign = direction === 'right' || direction === 'down' ? 1 : -1;
  const fromX = from.left + from.width / 2;
  const fromY = from.top + from.height / 2;
  const ranked = [];
  for (const [index, box] of candidates.entries()) {
    const dx = box.left + box.width / 2 - fromX;
    const dy = box.top + box.height / 2 - fromY;
    const primary = (horizontal ? dx : dy) * sign;
    if (primary <= MIN_TRAVEL) continue;
    const secondary = Math.abs(horizontal ? dy : dx);
    let inLane;
    if (horizontal) {
      const smaller = Math.min(from.height, box.height);
      inLane = secondary <= Math.max(10, 0.65 * smaller)
        || overlap(from.top, from.top + from.height, box.top, box.top + box.height) >= 0.45 * smaller;
    } else {
      const smaller = Math.min(from.width, box.width);
      inLane = secondary <= Math.max(26, 0.55 * smaller)
        || overlap(from.left, from.left + from.width, box.left, box.left + box.width) >= 0.35 * smaller;
    }
    const score = primary ** 2 + secondary ** 2 * (inLane ? 0.15 : 8);
    ranked.push({ index, inLane, primary, secondary, score });
  }
  ranked.sort((a, b) => {
    if (a.inLane !== b.inLane) return a.inLane ? -1 : 1;
    const order = a.inLane
      ? [a.primary - b.primary, a.secondary - b.secondary, a.score - b.score]
      : [a.score - b.score, a.primary - b.primary, a.secondary - b.secondary];
    return order.find((difference) => difference !== 0) ?? 0;
  });
  return ranked.length ? ranked[0].index : -1;
}
