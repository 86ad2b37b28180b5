// The manhole sizes the UI falls back to.

/**
 * @param {number} diameter_in
 * @param {number} wall_thickness_in
 * @param {number} base_slab_thickness_in
 */
function manholeSize(diameter_in, wall_thickness_in, base_slab_thickness_in) {
  return {
    id: `default-${diameter_in}-inch`, label: `${diameter_in} inch Manhole`, diameter_in, wall_thickness_in,
    base_wall_height_in: 0, base_slab_thickness_in, base_extension_in: 4, top_slab_thickness_in: 8,
    top_extension_in: 0, mono_top_height_in: 0,
  };
}

/** The manhole size list the UI falls back to when neither the host nor local storage has one. */
export const BUILT_IN_MANHOLE_SIZES = [manholeSize(48, 5, 6), manholeSize(60, 6, 6), manholeSize(72, 6, 8)];

