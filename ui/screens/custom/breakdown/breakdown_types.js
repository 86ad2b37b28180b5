// The records the custom breakdown reads: the engine's result and request as far as the
// table uses them, and what the workspace hands the table on every draw.

/** @typedef {import('../../../components/calculator_workspace/workspace_form.js').BreakdownExpansion} BreakdownExpansion */
/** @typedef {{ cf: number, cy: number, weight_lb: number }} VolumeComponent */

/**
 * @typedef {object} JointAdjustmentRow
 * @property {string} part "top", "riser-" + N or "base"
 * @property {'top' | 'bottom'} side
 * @property {string} label
 * @property {'add' | 'subtract'} kind
 * @property {VolumeComponent} component
 */

/**
 * @typedef {object} CustomStructureBreakdown
 * @property {VolumeComponent} base_wall
 * @property {VolumeComponent} base_wall_openings
 * @property {VolumeComponent} riser_wall
 * @property {VolumeComponent} riser_wall_openings
 * @property {{ height_in: number, component: VolumeComponent }[]} riser_products
 * @property {VolumeComponent} base_slab
 * @property {VolumeComponent} top_slab_gross
 * @property {VolumeComponent} mono_top_wall
 * @property {VolumeComponent} round_top_openings
 * @property {VolumeComponent} rectangular_top_openings
 * @property {VolumeComponent} top_wall_openings
 * @property {VolumeComponent} joint_additions
 * @property {VolumeComponent} joint_deductions
 * @property {JointAdjustmentRow[]} joint_adjustments
 * @property {VolumeComponent} base_and_risers_total
 * @property {VolumeComponent} top_total
 */

/**
 * The answer of `calculate_custom` (only the members the breakdown reads are required).
 * @typedef {{ breakdown: CustomStructureBreakdown } & Record<string, unknown>} CustomStructureResult
 */

/**
 * @typedef {object} JointInputRecord
 * @property {string} [mode]
 * @property {string} [profile]
 * @property {string} [circumference_position]
 * @property {number} [height_in]
 * @property {number} [width_in]
 */

/**
 * One joint between two stacked pieces, as the request sends it.
 * @typedef {object} JointGapRequest
 * @property {string} id upper part + "__" + lower part
 * @property {string} upper_part
 * @property {string} lower_part
 * @property {string} upper_label
 * @property {string} lower_label
 * @property {string} [design_id]
 * @property {string} [design_name]
 * @property {JointInputRecord} [upper_joint]
 * @property {JointInputRecord} [lower_joint]
 */

/**
 * The request sent to `calculate_custom` (lengths in inches; only what the table reads).
 * @typedef {object} CustomStructureRequest
 * @property {string} [calculator_mode]
 * @property {number} l_in
 * @property {number} w_in
 * @property {string} [top_shape] "rectangular" or "round"
 * @property {number} wall_thickness_in
 * @property {number} [base_height_in]
 * @property {number} [bottom_thickness_in]
 * @property {number} [base_extension_in]
 * @property {number} [top_thickness_in]
 * @property {number} [top_extension_in]
 * @property {number} [mono_top_height_in]
 * @property {string} [joint_height_basis]
 * @property {JointGapRequest[]} [joint_gaps]
 */

/** @typedef {'custom-structure' | 'tops' | 'weir-walls'} CustomTab */

/**
 * Everything the custom breakdown is drawn from. The workspace passes a fresh record on
 * every draw; the table keeps nothing else between draws.
 * @typedef {object} CustomBreakdownContext
 * @property {CustomTab} tab the shared tab shown
 * @property {CustomStructureResult | null} result the last result; null (no usable dimensions, Clear All) empties the table
 * @property {CustomStructureRequest | null} request the request that gave `result` (labels, joint gaps)
 * @property {number} price the price field: per CY, or per m³ in metric
 * @property {import('../../../framework/measure/units.js').WeightUnit} weightUnit the workspace's weight unit
 * @property {import('../../../framework/settings/settings_model.js').GlobalSettings} settings unit system and rounding
 * @property {boolean} deductTopOpenings "Deduct Top Opening CY From Price"
 * @property {boolean} deductWallOpenings "Deduct Wall Opening CY From Price"
 * @property {number} [otJointHeightIn] the joint height the flat top's label adds to its thickness (0 when none)
 * @property {Record<string, string>} jointGapSelections gap id → design id, or "__none" for no joint
 * @property {string} [defaultJointDesignId] the design of a gap without a choice
 * @property {import('../../../components/joint_library/joint_model.js').JointDesign[]} jointDesigns the joint library
 * @property {(gapId: string, designId: string) => void} onJointGapChange a gap's design was chosen; the workspace stores it and recalculates
 * @property {BreakdownExpansion} expansion which products are open
 * @property {(expansion: BreakdownExpansion) => void} onExpansionChange a product was opened or closed; the table has
 *   already redrawn itself, the workspace only keeps the record (form state)
 * @property {boolean} [keepHeadingInPlace] true when only display choices changed (price toggles): the redraw keeps
 *   the breakdown heading where it is on screen and asks the window to stay visible
 * @property {HTMLElement | null} [heading] the breakdown heading kept in place; the table's own header row when absent
 * @property {import('../../../components/coatings_sealants/breakdown_columns.js').EstimateColumns | null} [estimate]
 *   the coating and sealant columns and totals of the pieces; null: both columns hidden; left out: no such columns
 */

export {};
