// Profile names: display order, the host's file key, export file names, copy names and the
// names a user may type.

/** @typedef {{ name: string }} Named */

export const MAX_PROFILE_NAME_LENGTH = 120;

const collator = new Intl.Collator(undefined, { sensitivity: 'base', numeric: true });

/**
 * Locale-aware order ignoring case and accents, digit runs compared as numbers.
 * @param {string} a @param {string} b
 */
export function compareProfileNames(a, b) {
  return collator.compare(a, b);
}

/**
 * A sorted copy; equal names keep their order.
 * @template {Named} T
 * @param {T[]} profiles
 * @returns {T[]}
 */
export function sortProfiles(profiles) {
  return [...profiles].sort((a, b) => compareProfileNames(a.name, b.name));
}

/**
 * The key two names share when they would land in the same saved file.
 * @param {string} name
 */
export function profileFileKey(name) {
  const key = String(name).trim().replace(/[^A-Za-z0-9_-]/g, '_').replace(/^_+|_+$/g, '');
  return (key || 'preset').toLowerCase();
}

/**
 * "Plant #2 (north)" → "Plant-2-north-dovrin-profile.calc".
 * @param {string} name
 */
export function exportFileName(name) {
  const stem = String(name).trim().replace(/[^A-Za-z0-9_-]+/g, '-').replace(/^-+|-+$/g, '');
  return `${stem || 'profile'}-dovrin-profile.calc`;
}

/** @param {string} a @param {string} b */
export const sameName = (a, b) => a.toLowerCase() === b.toLowerCase();

/**
 * The first free "{name} Copy", "{name} Copy 2" … "{name} Copy 999", else one stamped with the time.
 * @param {string} name
 * @param {Named[]} profiles
 * @param {number} [nowMs]
 */
export function nextCopyName(name, profiles, nowMs = Date.now()) {
  const taken = (/** @type {string} */ candidate) => profiles.some((profile) => sameName(profile.name, candidate));
  for (let index = 1; index <= 999; index += 1) {
    const candidate = index === 1 ? `${name} Copy` : `${name} Copy ${index}`;
    if (!taken(candidate)) return candidate;
  }
  return `${name} Copy ${nowMs}`;
}

/**
 * Why a typed name cannot be used: null for a usable name, '' to stop quietly (empty), else the message.
 * @param {string | null} typed
 * @returns {string | null}
 */
export function nameProblem(typed) {
  const name = (typed ?? '').trim();
  if (!name) return '';
  if (name.length > MAX_PROFILE_NAME_LENGTH) return `Profile names can be at most ${MAX_PROFILE_NAME_LENGTH} characters long.`;
  // eslint-disable-next-line no-control-regex
  if (/[/\\\u0000-\u001f\u007f]/.test(name)) return 'Profile names cannot contain "/", "\\" or control characters.';
  return null;
}

/**
 * The other profile that clashes with `name`: same name ignoring case, or same file key.
 * @param {string} name
 * @param {Named[]} profiles
 * @param {{ except?: string, caseMatchAllowed?: boolean }} [options] `except`: the profile being renamed;
 *   `caseMatchAllowed`: a same-name profile is the one to replace (New Profile), not a clash
 * @returns {{ replaces: Named | null, clash: Named | null }}
 */
export function nameClash(name, profiles, { except, caseMatchAllowed = false } = {}) {
  const others = profiles.filter((profile) => except === undefined || profile.name !== except);
  const same = others.find((profile) => sameName(profile.name, name)) ?? null;
  if (same && !caseMatchAllowed) return { replaces: null, clash: same };
  const key = profileFileKey(name);
  const clash = others.find((profile) => profile !== same && profileFileKey(profile.name) === key) ?? null;
  return { replaces: same, clash };
}
