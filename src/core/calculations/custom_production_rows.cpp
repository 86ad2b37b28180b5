/*
 * Builds the rows a custom structure request sends to the production-entry system. In weir mode
 * `custom_production_rows` emits at most one weir wall row. Otherwise it emits a top row, then the
 * riser rows in the order `list_riser_rows` gives, then a base row, each only when its quantity
 * and at least one governing size are positive. The top, riser and base builders take their joint
 * flags from `piece_joints`, which reads only the single top and bottom joint settings and never
 * the joint gaps. `write_json` then serializes each row.
 */
#include "core/calculations/custom_production_rows.h"

#include <algorithm>
#include <cmath>

#include "core/calculations/custom_geometry.h"
#include "core/calculations/riser_listing.h"

namespace dovrin {

namespace {

// Box entry of a flat rectangular top: its outside size with a nominal wall, never 0.
constexpr double kFlatTopNominalWallIn = 0.01;

// Joint flags and joint height for one kind of piece, copied into a row by `set_joints`.
struct PieceJoints {
  bool top_joint = false;
  bool bottom_joint = false;
  double joint_height_in = 0;
};

// The legacy joints that apply to a piece type, named by its apply flag.
PieceJoints piece_joints(const JointSettings& joints, bool JointInput::*applies_to_piece) {
  // A joint counts for the piece only when its mode is not none and the flag chosen by the member
  // pointer is set; passing `&JointInput::apply_to_top` reads `apply_to_top` on both joints.
  const auto applies = [&](const JointInput& joint) {
    return joint.mode != JointMode::none && joint.*applies_to_piece;
  };
  PieceJoints piece;
  piece.top_joint = applies(joints.top);
  piece.bottom_joint = applies(joints.bottom);
  // When both joints apply, the row carries the taller height: a 3 in top and a 4 in bottom give
  // 4. When neither applies, the height stays 0.
  if (piece.top_joint && piece.bottom_joint) {
    piece.joint_height_in = std::max(joints.top.height_in, joints.bottom.height_in);
  } else if (piece.top_joint) {
    piece.joint_height_in = joints.top.height_in;
  } else if (piece.bottom_joint) {
    piece.joint_height_in = joints.bottom.height_in;
  }
  return piece;
}

void set_joints(ProductionEntryRow& row, const PieceJoints& joints) {
  row.top_joint = joints.top_joint;
  row.bottom_joint = joints.bottom_joint;
  row.joint_height_in = joints.joint_height_in;
}

// The wall x of a box of inside L by t whose wall plan area equals the solid wall's,
// (L + 2x)(t + 2x) = 2·L·t.
double weir_equivalent_wall_in(double length_in, double thickness_in) {
  // Negative sizes count as zero, and a zero length or thickness gives no equivalent wall.
  const double l = std::max(length_in, 0.0);
  const double t = std::max(thickness_in, 0.0);
  if (l == 0 || t == 0) return 0;
  // Expanding the equation gives 4x² + 2(L+t)x − L·t = 0, and this is its positive root. For
  // example, L = 48 and t = 8 give (√4672 − 56)/4 ≈ 3.09, and (54.18)(14.18) ≈ 768 = 2·48·8.
  return (std::sqrt(4 * l * t + (l + t) * (l + t)) - (l + t)) / 4;
}

// The weir wall goes in as a box with the wall's height W, inside sides L and t, and the
// equivalent wall, so its wall plan area matches the solid wall's.
ProductionEntryRow weir_wall_row(const CustomStructureParams& p) {
  ProductionEntryRow row;
  row.basic_product = "Weir Wall";
  row.quantity = p.base_quantity;
  row.height_in = p.w_in;
  row.side_1_inside_in = p.l_in;
  row.side_2_inside_in = p.wall_thickness_in;
  row.wall_thickness_in = weir_equivalent_wall_in(p.l_in, p.wall_thickness_in);
  row.price_per_yard = p.price_per_cy;
  return row;
}

// With a mono top height the row is a Mono Top with inside and extended sides. Otherwise it is a
// flat Top whose outside size goes into the inside sides over the nominal wall. A round top zeros
// side 2, and as a flat top it lists L with the real wall t.
ProductionEntryRow top_row(const CustomStructureParams& p) {
  const double t = p.wall_thickness_in;
  const double outside_length_in = slab_outside_length_in(p, p.top_extension_in);
  const double outside_width_in = slab_outside_width_in(p, p.top_extension_in);
  const bool round = has_round_top(p);
  ProductionEntryRow row;
  row.quantity = p.top_quantity;
  if (p.mono_top_height_in > 0) {
    row.basic_product = "Mono Top";
    row.height_in = p.mono_top_height_in;
    row.side_1_inside_in = p.l_in;
    row.side_1_extended_in = outside_length_in;
    row.side_2_inside_in = round ? 0 : p.w_in;
    row.side_2_extended_in = round ? 0 : outside_width_in;
    row.wall_thickness_in = t;
  } else {
    row.basic_product = "Top";
    row.height_in = p.top_thickness_in;
    row.side_1_inside_in = round ? p.l_in : outside_length_in;
    row.side_2_inside_in = round ? 0 : outside_width_in;
    row.wall_thickness_in = round ? t : kFlatTopNominalWallIn;
  }
  // The slab thickness is set for both kinds of top; the joints come from the `apply_to_top`
  // flags.
  set_joints(row, piece_joints(p.joints, &JointInput::apply_to_top));
  row.slab_thickness_in = p.top_thickness_in;
  row.price_per_yard = p.price_per_cy;
  return row;
}

// The quantity comes from the caller, so the same builder serves a whole riser row or a single
// piece.
ProductionEntryRow riser_row(const CustomStructureParams& p, const RiserInput& riser, double quantity) {
  ProductionEntryRow row;
  row.basic_product = "Riser";
  row.quantity = quantity;
  row.height_in = riser.height_in;
  row.side_1_inside_in = p.l_in;
  row.side_2_inside_in = p.w_in;
  set_joints(row, piece_joints(p.joints, &JointInput::apply_to_risers));
  row.wall_thickness_in = p.wall_thickness_in;
  row.price_per_yard = p.price_per_cy;
  return row;
}

ProductionEntryRow base_row(const CustomStructureParams& p) {
  ProductionEntryRow row;
  row.basic_product = "Base";
  row.quantity = p.base_quantity;
  row.height_in = p.base_height_in;
  row.side_1_inside_in = p.l_in;
  row.side_1_extended_in = slab_outside_length_in(p, p.base_extension_in);
  row.side_2_inside_in = p.w_in;
  row.side_2_extended_in = slab_outside_width_in(p, p.base_extension_in);
  set_joints(row, piece_joints(p.joints, &JointInput::apply_to_base));
  row.wall_thickness_in = p.wall_thickness_in;
  row.slab_thickness_in = p.bottom_thickness_in;
  row.price_per_yard = p.price_per_cy;
  return row;
}

}  // namespace

// Weir mode returns right after its possible single row, so top, riser and base fields never
// produce rows there.
std::vector<ProductionEntryRow> custom_production_rows(const CustomStructureParams& p) {
  std::vector<ProductionEntryRow> rows;
  if (is_weir_mode(p)) {
    if (p.base_quantity > 0 && p.l_in > 0 && p.w_in > 0) rows.push_back(weir_wall_row(p));
    return rows;
  }
  if (p.top_quantity > 0 && (p.top_thickness_in > 0 || p.mono_top_height_in > 0)) rows.push_back(top_row(p));
  for (const RiserListing& listing : list_riser_rows(p.risers)) {
    // A listing either gives one row carrying the riser row's quantity or `single_pieces`
    // identical rows of quantity 1; a listing of 3 single pieces gives three rows.
    if (listing.one_record_for_row) {
      rows.push_back(riser_row(p, *listing.row, listing.row->quantity));
    } else {
      rows.insert(rows.end(), listing.single_pieces, riser_row(p, *listing.row, 1));
    }
  }
  // A base row needs a positive quantity and at least one of height, bottom thickness or extension
  // above zero.
  if (p.base_quantity > 0 && (p.base_height_in > 0 || p.bottom_thickness_in > 0 || p.base_extension_in > 0)) {
    rows.push_back(base_row(p));
  }
  return rows;
}

// These keys, in this order, form each entry of `velmar_rows`.
void write_json(JsonWriter& out, const ProductionEntryRow& row) {
  out.begin_object();
  out.field("basic_product", row.basic_product);
  out.field("quantity", row.quantity);
  out.field("height_in", row.height_in);
  out.field("side_1_inside_in", row.side_1_inside_in);
  out.field("side_1_extended_in", row.side_1_extended_in);
  out.field("side_2_inside_in", row.side_2_inside_in);
  out.field("side_2_extended_in", row.side_2_extended_in);
  out.field("top_joint", row.top_joint);
  out.field("bottom_joint", row.bottom_joint);
  out.field("joint_height_in", row.joint_height_in);
  out.field("wall_thickness_in", row.wall_thickness_in);
  out.field("slab_thickness_in", row.slab_thickness_in);
  out.field("price_per_yard", row.price_per_yard);
  out.end_object();
}

}  // namespace dovrin
