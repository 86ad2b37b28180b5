/*
 * Computes the concrete volume, weight, cost and inside capacity of a round manhole and lays out
 * its breakdown. A RoundWall built from the params gives every wall volume. Riser pieces are
 * listed from the riser rows, then wall openings are deducted by part, with riser openings booked
 * to a numbered piece or to a pool that is later spread by piece volume. Joint rows are built and
 * rounded before their sums enter the total, top-slab holes and wall openings are subtracted, and
 * warnings flag deductions that exceed what they cut from.
 */
#include "core/calculations/manhole_calculator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/calculations/engine_command.h"
#include "core/calculations/engine_warnings.h"
#include "core/calculations/manhole_joint_ring.h"
#include "core/calculations/manhole_wall_opening.h"
#include "core/calculations/riser_listing.h"
#include "core/calculations/rounding.h"
#include "core/calculations/units.h"

namespace dovrin {

namespace {

using units::cubic_feet_from_cubic_inches;
using units::kPi;

// The round wall every piece shares: inside radius r, thickness t, ring area A.
struct RoundWall {
  double inside_diameter_in = 0;
  double inside_radius_in = 0;
  double thickness_in = 0;
  double ring_area_in2 = 0;
  bool absent = true;  // no wall volumes and no wall-opening deductions at all

  // Example: an inside diameter of 48 and a thickness of 5 give r = 24, an outside radius of 29
  // and A = π(29² − 24²) ≈ 832.5 in², so 9990 in³ for a 12 in height.
  explicit RoundWall(const ManholeParams& params)
      : inside_diameter_in(params.inside_diameter_in),
        inside_radius_in(params.inside_diameter_in / 2),
        thickness_in(params.wall_thickness_in),
        absent(params.wall_thickness_in <= 0 || params.inside_diameter_in <= 0) {
    const double outside_radius_in = inside_radius_in + thickness_in;
    ring_area_in2 = kPi * (outside_radius_in * outside_radius_in - inside_radius_in * inside_radius_in);
  }

  // Gives zero for an absent wall and for heights of zero or less, so empty parts add nothing.
  double volume_cf(double height_in) const {
    if (absent || height_in <= 0) return 0;
    return cubic_feet_from_cubic_inches(ring_area_in2 * height_in);
  }
};

// The slab covers the outside radius plus its extension, but it is dropped whenever the inside
// diameter is not positive.
double slab_cf(double inside_diameter_in, double slab_radius_in, double thickness_in) {
  if (inside_diameter_in <= 0 || thickness_in <= 0) return 0;
  return cubic_feet_from_cubic_inches(kPi * (slab_radius_in * slab_radius_in) * thickness_in);
}

// Holes through the top slab; a row's quantity counts its holes.
template <typename Hole>
double slab_holes_cf(const std::vector<Hole>& holes, double thickness_in) {
  // Each hole row adds its plan area times the slab thickness times its quantity.
  double sum_cf = 0;
  for (const Hole& hole : holes) {
    sum_cf += cubic_feet_from_cubic_inches(plan_area_sq_in(hole) * thickness_in) * hole.quantity;
  }
  return sum_cf;
}

// Single pieces (`pieces` 1) or a whole oversized row; pieces are numbered from the lowest.
struct RiserPiece {
  double height_in = 0;
  double pieces = 1;
  double first_piece_number = 0;
  double volume_cf = 0;
  double openings_cf = 0;
};

// Builds the pieces in riser order and numbers them consecutively, which keeps first_piece_number
// ascending for piece_numbered's binary search.
std::vector<RiserPiece> riser_pieces(const std::vector<RiserInput>& risers, const RoundWall& wall) {
  std::vector<RiserPiece> pieces;
  double listed = 0;
  double next_number = 0;
  for (const RiserInput& riser : risers) {
    // The negated test also skips NaN heights and quantities, and skipped rows take no numbers.
    if (!(riser.height_in > 0 && riser.quantity > 0)) continue;
    // Quantities are rounded to whole pieces, e.g. 2.4 gives 2 and 2.5 gives 3; a row that rounds
    // to 0 is skipped.
    const double count = std::round(riser.quantity);
    if (count <= 0) continue;
    const double piece_cf = wall.volume_cf(riser.height_in);
    // A row is listed piece by piece while the running count stays within kMaxListedRiserPieces.
    // Otherwise it becomes one entry for the whole row and does not raise `listed`, so a later,
    // smaller row may still be listed piece by piece.
    if (listed + count <= static_cast<double>(kMaxListedRiserPieces)) {
      for (double k = 0; k < count; ++k) pieces.push_back({riser.height_in, 1, next_number + k, piece_cf, 0});
      listed += count;
    } else {
      pieces.push_back({riser.height_in, count, next_number, count * piece_cf, 0});
    }
    next_number += count;
  }
  return pieces;
}

// Finds the entry whose number range holds `number`: upper_bound finds the first entry starting
// after it, and the entry before that is checked against its piece count. With entries starting at
// 0, 1 and 2 (the last holding 5 pieces), number 4 lands in the third entry and number 7 gives
// null.
RiserPiece* piece_numbered(std::vector<RiserPiece>& pieces, std::uint64_t number) {
  const double wanted = static_cast<double>(number);
  auto after = std::upper_bound(pieces.begin(), pieces.end(), wanted,
                                [](double n, const RiserPiece& piece) { return n < piece.first_piece_number; });
  if (after == pieces.begin()) return nullptr;
  RiserPiece& piece = *std::prev(after);
  return wanted < piece.first_piece_number + piece.pieces ? &piece : nullptr;
}

struct WallOpeningTotals {
  double base_cf = 0;
  double riser_cf = 0;  // includes the pool
  double top_cf = 0;
  // Riser openings without a valid piece number, shared out by volume afterwards.
  double riser_pool_cf = 0;
  bool wider_than_inside = false;
};

// Adds each opening's allocated deduction to the base, riser or top total; any part that is
// neither top nor riser counts as base. This must run before share_riser_pool, which spreads the
// pool these calls fill.
void deduct_wall_openings(OpeningShape shape, const std::vector<WallOpeningInput>& openings, const RoundWall& wall,
                          std::vector<RiserPiece>& pieces, WallOpeningTotals& totals) {
  for (const WallOpeningInput& opening : openings) {
    // The flag is set before the volume is taken, so even an opening that deducts nothing can
    // raise the warning.
    if (opening.width_in > wall.inside_diameter_in) totals.wider_than_inside = true;
    const double opening_cf = cubic_feet_from_cubic_inches(
        curved_wall_opening_in3(shape, opening.width_in, opening.height_in, wall.inside_radius_in, wall.thickness_in));
    // The allocation is clamped to 0 to 100 percent; a NaN percent gives 0 because fmax returns
    // its other argument. Example: 50 % of two openings of 0.4 cf deducts 0.4 cf.
    const double share = std::fmin(std::fmax(opening.allocation_percent / 100, 0.0), 1.0);
    const double deduction_cf = share * (opening_cf * opening.quantity);
    if (deduction_cf <= 0) continue;

    const PartName& part = opening.part;
    if (part.piece == Piece::top) {
      totals.top_cf += deduction_cf;
    } else if (part.piece == Piece::riser) {
      totals.riser_cf += deduction_cf;
      // Openings on a riser with no number, or with a number that no piece holds, go to the pool.
      RiserPiece* piece = part.riser_number ? piece_numbered(pieces, *part.riser_number) : nullptr;
      if (piece) {
        piece->openings_cf += deduction_cf;
      } else {
        totals.riser_pool_cf += deduction_cf;
      }
    } else {
      totals.base_cf += deduction_cf;
    }
  }
}

// Spreads the pool in proportion to piece volume: a pool of 0.3 cf over pieces of 1 and 2 cf adds
// 0.1 and 0.2. Nothing happens when the pool or the total piece volume is not positive.
void share_riser_pool(double pool_cf, std::vector<RiserPiece>& pieces) {
  double all_pieces_cf = 0;
  for (const RiserPiece& piece : pieces) all_pieces_cf += piece.volume_cf;
  if (!(pool_cf > 0 && all_pieces_cf > 0)) return;
  for (RiserPiece& piece : pieces) piece.openings_cf += pool_cf * (piece.volume_cf / all_pieces_cf);
}

// Collects the joint rows of one manhole; each joint can give both an addition row and a deduction
// row, and rows with no positive volume are left out.
class JointRows {
 public:
  explicit JointRows(const ManholeParams& params)
      : wall_{params.wall_thickness_in, params.inside_diameter_in,
              params.joint_height_basis == JointHeightBasis::inside},
        unit_weight_(params.unit_weight) {}

  void add(const ManholeJointInput& joint, double piece_count, bool top_piece, std::string_view part,
           std::string_view side, std::string_view label) {
    const JointRingVolume volume = joint_ring_volume(joint, piece_count, top_piece, wall_);
    append(part, side, label, JointMode::add, volume.addition_cf);
    append(part, side, label, JointMode::subtract, volume.deduction_cf);
  }

  std::vector<JointAdjustmentRow> rows;

 private:
  void append(std::string_view part, std::string_view side, std::string_view label, JointMode kind,
              double volume_cf) {
    if (!(volume_cf > 0)) return;
    rows.push_back({std::string(part), std::string(side), std::string(label), kind,
                    make_volume_component(volume_cf, unit_weight_)});
  }

  JointRingWall wall_;
  double unit_weight_;
};

// With joint gaps, each gap gives the upper piece's bottom joint and the lower piece's top joint,
// each on one piece. Without gaps, the stack joint is counted once for the base and once per riser
// piece, and the top joint once.
std::vector<JointAdjustmentRow> joint_adjustments(const ManholeParams& params) {
  JointRows joints(params);
  if (!params.joint_gaps.empty()) {
    for (const ManholeJointGapInput& gap : params.joint_gaps) {
      joints.add(gap.upper_joint, 1, gap.upper_part.piece == Piece::top, gap.upper_part.text, "bottom",
                 "Bottom Joint");
      joints.add(gap.lower_joint, 1, gap.lower_part.piece == Piece::top, gap.lower_part.text, "top", "Top Joint");
    }
  } else {
    // Riser quantities are summed unrounded, e.g. risers of 2 and 1 make a stack count of 4.
    double stacked_pieces = 0;
    for (const RiserInput& riser : params.risers) stacked_pieces += riser.quantity;
    joints.add(params.stack_joint, stacked_pieces + 1, false, enum_text(kPieceNames, Piece::base), "top",
               "Stack Joint");
    joints.add(params.top_joint, 1, false, enum_text(kPieceNames, Piece::top), "bottom", "Top Joint");
  }
  return std::move(joints.rows);
}

// The inside height is the base wall, plus each riser row's height times its quantity, plus the
// mono top, less the capacity deduction, floored at 0. For example, a base wall of 24, one riser
// row of 2 × 48 and a deduction of 6 give 114 in.
double inside_volume_gallons(const ManholeParams& params, const RoundWall& wall) {
  double height_in = params.base_wall_height_in;
  for (const RiserInput& riser : params.risers) height_in += riser.height_in * riser.quantity;
  height_in = std::fmax(height_in + params.mono_top_height_in - params.capacity_deduction_in, 0.0);
  const double radius_squared_in2 = wall.inside_radius_in * wall.inside_radius_in;
  return rounding::to_whole(cubic_feet_from_cubic_inches(height_in * kPi * radius_squared_in2) *
                            units::kGallonsPerCubicFoot);
}

}  // namespace

ManholeResult calculate_manhole(const ManholeParams& params) {
  const RoundWall wall(params);
  const double unit_weight = params.unit_weight;
  const auto component = [unit_weight](double volume_cf) { return make_volume_component(volume_cf, unit_weight); };

  const double base_wall_cf = wall.volume_cf(params.base_wall_height_in);
  double riser_wall_cf = 0;
  for (const RiserInput& riser : params.risers) {
    riser_wall_cf += wall.volume_cf(riser.height_in) * riser.quantity;
  }
  // Pieces are built before the openings are deducted, since riser openings are booked onto them.
  std::vector<RiserPiece> pieces = riser_pieces(params.risers, wall);

  const double outside_radius_in = wall.inside_radius_in + wall.thickness_in;
  const double base_slab_cf =
      slab_cf(params.inside_diameter_in, outside_radius_in + params.base_extension_in, params.base_slab_thickness_in);
  const double top_slab_cf =
      slab_cf(params.inside_diameter_in, outside_radius_in + params.top_extension_in, params.top_slab_thickness_in);
  const double mono_top_wall_cf = wall.volume_cf(params.mono_top_height_in);

  const double top_in = params.top_slab_thickness_in;
  const double round_top_openings_cf = top_in > 0 ? slab_holes_cf(params.top_openings, top_in) : 0;
  const double rect_top_openings_cf = top_in > 0 ? slab_holes_cf(params.top_rect_openings, top_in) : 0;
  const double top_openings_cf = round_top_openings_cf + rect_top_openings_cf;

  WallOpeningTotals wall_openings;
  deduct_wall_openings(OpeningShape::round, params.wall_round_openings, wall, pieces, wall_openings);
  deduct_wall_openings(OpeningShape::rectangular, params.wall_rect_openings, wall, pieces, wall_openings);
  share_riser_pool(wall_openings.riser_pool_cf, pieces);
  const double wall_openings_cf = wall_openings.base_cf + wall_openings.riser_cf + wall_openings.top_cf;

  ManholeBreakdown breakdown;
  breakdown.joint_adjustments = joint_adjustments(params);
  // The joint totals are sums of the rows as rounded, so they match the rows shown.
  double joint_additions_cf = 0;
  double joint_deductions_cf = 0;
  for (const JointAdjustmentRow& row : breakdown.joint_adjustments) {
    (row.kind == JointMode::add ? joint_additions_cf : joint_deductions_cf) += row.component.cf;
  }

  ManholeResult result;
  // Every addition and deduction enters unclamped, so the total can be negative when deductions
  // exceed the gross volume.
  result.total_cf = base_wall_cf + base_slab_cf + riser_wall_cf + top_slab_cf + mono_top_wall_cf + joint_additions_cf -
                    top_openings_cf - wall_openings_cf - joint_deductions_cf;
  const RoundedTotals totals = round_totals(result.total_cf, unit_weight, params.price_per_cy);
  result.total_cy = totals.cy;
  result.total_weight_lb = totals.weight_lb;
  result.total_cost = totals.cost;
  result.inside_volume_gallons = inside_volume_gallons(params, wall);

  breakdown.base_wall = component(base_wall_cf);
  breakdown.base_slab = component(base_slab_cf);
  breakdown.riser_wall = component(riser_wall_cf);
  for (const RiserPiece& piece : pieces) {
    breakdown.riser_products.push_back(
        {rounding::to_2_decimals(piece.height_in), piece.pieces, component(piece.volume_cf)});
    breakdown.riser_wall_opening_products.push_back(component(piece.openings_cf));
  }
  breakdown.top_slab_gross = component(top_slab_cf);
  breakdown.mono_top_wall = component(mono_top_wall_cf);
  breakdown.top_openings = component(top_openings_cf);
  breakdown.round_top_openings = component(round_top_openings_cf);
  breakdown.rectangular_top_openings = component(rect_top_openings_cf);
  breakdown.wall_openings = component(wall_openings_cf);
  breakdown.base_wall_openings = component(wall_openings.base_cf);
  breakdown.riser_wall_openings = component(wall_openings.riser_cf);
  breakdown.top_wall_openings = component(wall_openings.top_cf);
  // The top's net: the slab and mono top wall, less the top holes and the openings booked to the
  // top.
  breakdown.top_total = component(top_slab_cf + mono_top_wall_cf - top_openings_cf - wall_openings.top_cf);
  // The stack joint fields carry the sums of all joint rows, gap rows included, so the top joint
  // fields are always zero.
  breakdown.stack_joint_additions = component(joint_additions_cf);
  breakdown.stack_joint_deductions = component(joint_deductions_cf);
  breakdown.top_joint_additions = component(0);
  breakdown.top_joint_deductions = component(0);
  result.breakdown = std::move(breakdown);

  std::vector<std::string>& warnings = result.warnings;
  // Each warning compares a deduction with the gross volume it cuts from, and fires only when the
  // relevant volume or deduction is positive.
  if (top_slab_cf > 0 && top_openings_cf > top_slab_cf) {
    warnings.emplace_back(warning::kTopOpeningsExceedTopSlab);
  }
  const double walls_cf = base_wall_cf + riser_wall_cf + mono_top_wall_cf;
  if (walls_cf > 0 && walls_cf < wall_openings_cf) {
    warnings.emplace_back("Wall openings remove more volume than the manhole walls contain.");
  }
  if (wall_openings.base_cf > base_wall_cf && wall_openings.base_cf > 0) {
    warnings.emplace_back(warning::kBaseWallOpeningsExceedBaseWalls);
  }
  if (wall_openings.riser_cf > riser_wall_cf && wall_openings.riser_cf > 0) {
    warnings.emplace_back(warning::kRiserWallOpeningsExceedRiserWalls);
  }
  if (wall_openings.top_cf > mono_top_wall_cf && wall_openings.top_cf > 0) {
    warnings.emplace_back("Mono top wall openings remove more volume than the mono top walls contain.");
  }
  if (wall_openings.wider_than_inside) {
    warnings.emplace_back(
        "One or more wall openings are wider than the manhole inside diameter; the curved wall deduction was "
        "limited to the available inside diameter.");
  }
  return result;
}

void write_json(JsonWriter& out, const ManholeRiserProduct& product) {
  out.begin_object();
  out.field("height_in", product.height_in);
  out.field("quantity", product.quantity);
  out.field("component", product.component);
  out.end_object();
}

// Keys are written in this order; riser_wall_opening_products pairs by index with riser_products,
// since both are built from the same pieces.
void write_json(JsonWriter& out, const ManholeBreakdown& breakdown) {
  out.begin_object();
  out.field("base_wall", breakdown.base_wall);
  out.field("base_slab", breakdown.base_slab);
  out.field("riser_wall", breakdown.riser_wall);
  out.field("riser_products", breakdown.riser_products);
  out.field("top_slab_gross", breakdown.top_slab_gross);
  out.field("mono_top_wall", breakdown.mono_top_wall);
  out.field("top_openings", breakdown.top_openings);
  out.field("round_top_openings", breakdown.round_top_openings);
  out.field("rectangular_top_openings", breakdown.rectangular_top_openings);
  out.field("wall_openings", breakdown.wall_openings);
  out.field("base_wall_openings", breakdown.base_wall_openings);
  out.field("riser_wall_openings", breakdown.riser_wall_openings);
  out.field("riser_wall_opening_products", breakdown.riser_wall_opening_products);
  out.field("top_wall_openings", breakdown.top_wall_openings);
  out.field("top_total", breakdown.top_total);
  out.field("stack_joint_additions", breakdown.stack_joint_additions);
  out.field("stack_joint_deductions", breakdown.stack_joint_deductions);
  out.field("top_joint_additions", breakdown.top_joint_additions);
  out.field("top_joint_deductions", breakdown.top_joint_deductions);
  out.field("joint_adjustments", breakdown.joint_adjustments);
  out.end_object();
}

void write_json(JsonWriter& out, const ManholeResult& result) {
  out.begin_object();
  out.field("total_cf", result.total_cf);
  out.field("total_cy", result.total_cy);
  out.field("total_weight_lb", result.total_weight_lb);
  out.field("total_cost", result.total_cost);
  out.field("inside_volume_gallons", result.inside_volume_gallons);
  out.field("breakdown", result.breakdown);
  out.field("warnings", result.warnings);
  out.end_object();
}

// Binds the command name to the params reader, the validator and the calculator.
void register_manhole_engine_command(CommandRegistry& registry) {
  register_engine(
      registry, "calculate_manhole_cy", [](const auto& params) { return read_manhole_params(params); },
      validate_manhole_params, calculate_manhole);
}

}  // namespace dovrin
