/*
 * Builds a reproducible list of request lines for the three engine commands from one seed. Random
 * produces a splitmix64 stream; the custom, manhole and box builders draw lengths, joint choices
 * and opening lists from it into a Node tree; mutate_params may plant a fault inside that tree;
 * and request_line wraps it in a command envelope, sometimes damages the envelope or the JSON
 * text, and writes it out. All values come from the one Random in call order, so adding, removing
 * or reordering any draw changes every later request and every recorded fingerprint.
 */
#include "engine_request_generator.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace dovrin::testing {

namespace {

// splitmix64: the same sequence on every compiler and library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // Advances the state by a fixed increment and mixes it with shifts and multiplies; the output
  // depends only on the seed and the number of calls so far.
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // 0 .. bound-1
  std::size_t below(std::size_t bound) { return static_cast<std::size_t>(next() % bound); }
  // True with the given percent: chance(20) is true when below(100) gives 0 to 19. Each call uses
  // one draw, even chance(0) or chance(100).
  bool chance(unsigned percent) { return below(100) < percent; }
  template <typename T>
  const T& pick(std::initializer_list<T> choices) {
    // Uses one draw to index the list, uniform by position, so a repeated entry is picked more
    // often; the list must not be empty.
    return choices.begin()[below(choices.size())];
  }

 private:
  std::uint64_t state_;
};

// A JSON value kept as text for its scalars, so that odd spellings survive as written.
struct Node {
  // Only the field for the kind is used: text for scalar, members for object, items for array.
  // Members are an ordered vector rather than a map, so key order and duplicate keys survive into
  // the written line.
  enum class Kind { scalar, object, array } kind = Kind::scalar;
  std::string text;
  std::vector<std::pair<std::string, Node>> members;
  std::vector<Node> items;
};

Node scalar(std::string text) { return {Node::Kind::scalar, std::move(text), {}, {}}; }
// Adds the quote marks without escaping, so any escape sequence in the text reaches the JSON
// exactly as written.
Node quoted(std::string_view text) { return scalar("\"" + std::string(text) + "\""); }
Node object(std::vector<std::pair<std::string, Node>> members) {
  return {Node::Kind::object, {}, std::move(members), {}};
}
Node array(std::vector<Node> items) { return {Node::Kind::array, {}, {}, std::move(items)}; }

// Writes compact JSON with comma between members and between items, which is how request_line
// alternates "," and ", "; keys are copied without escaping.
void write(const Node& node, std::string& out, std::string_view comma) {
  switch (node.kind) {
    case Node::Kind::scalar: out += node.text; return;
    case Node::Kind::object:
      out += '{';
      for (std::size_t i = 0; i < node.members.size(); ++i) {
        if (i > 0) out += comma;
        out += '"';
        out += node.members[i].first;
        out += "\":";
        write(node.members[i].second, out, comma);
      }
      out += '}';
      return;
    case Node::Kind::array:
      out += '[';
      for (std::size_t i = 0; i < node.items.size(); ++i) {
        if (i > 0) out += comma;
        write(node.items[i], out, comma);
      }
      out += ']';
      return;
  }
}

// Mostly plain lengths; now and then a spelling or a value the engines must survive.
std::string number_text(Random& random, int low, int high) {
  // Roughly one call in 1000 returns 1e400 or -1e400, which overflow a double; the extra
  // chance(50) draw is taken only on that path.
  if (random.below(1000) == 0) return random.chance(50) ? "1e400" : "-1e400";  // too large: not JSON we read
  // Another 5% pick a fixed spelling from the list, covering negative zero, exponent forms, very
  // small and very large magnitudes, and very long integers.
  if (random.chance(5)) {
    return random.pick<std::string_view>({"-0", "0", "-3.5", "1E2", "2.5e-1", "0.1", "1e-320",
                                          "123456789012345678901234", "-17", "18446744073709551615", "3.0",
                                          "0.30000000000000004", "1.7976931348623157e308"})
        .data();
  }
  // Otherwise a whole number in [low, high]: low 0 and high 120 give below(121), that is 0 to 120.
  // 60% stay integers; the rest get a fraction of 0 to 999 written unpadded, so 7 and 5 make
  // "7.5", not "7.005".
  const int whole = low + static_cast<int>(random.below(static_cast<std::size_t>(high - low + 1)));
  if (random.chance(60)) return std::to_string(whole);
  const int fraction = static_cast<int>(random.below(1000));
  return std::to_string(whole) + "." + std::to_string(fraction);
}

Node number(Random& random, int low, int high) { return scalar(number_text(random, low, high)); }

// Each optional field costs a chance draw whether or not it is added; custom adds thickness,
// apply_to_top, lower height and upper operation draws that manhole joints never take.
Node joint(Random& random, bool custom) {
  std::vector<std::pair<std::string, Node>> members;
  members.emplace_back("profile", quoted(random.pick<std::string_view>({"bell", "tongue", "v-notch-male",
                                                                        "v-notch-female", "butt-flat", "tg-male",
                                                                        "full-notch", "none", "Bell"})));
  // "add" is listed twice, so it is picked with probability 2 in 4.
  members.emplace_back("mode", quoted(random.pick<std::string_view>({"add", "subtract", "none", "add"})));
  if (random.chance(80)) {
    members.emplace_back("circumference_position",
                         quoted(random.pick<std::string_view>({"outer-quarter", "inner-quarter", "mid", "inner",
                                                               "outer", "Inner 1/4", "sideways"})));
  }
  members.emplace_back("height_in", number(random, 0, 4));
  if (random.chance(70)) members.emplace_back("width_in", number(random, 0, 4));
  if (custom) {
    if (random.chance(70)) members.emplace_back("thickness_in", number(random, 0, 8));
    if (random.chance(15)) members.emplace_back("apply_to_top", scalar(random.chance(50) ? "true" : "false"));
    if (random.chance(10)) members.emplace_back("lower_height_in", number(random, 0, 3));
    if (random.chance(10)) members.emplace_back("upper_operation", quoted("subtract"));
  }
  return object(std::move(members));
}

// Choices 0 to 2 are fixed names and 3 upward map to riser-0 upward: with 2 risers, below(5) gives
// base, top, riser-7, riser-0 or riser-1. A request has at most 3 risers, numbered 0 to 2, so
// riser-7 never names one of them.
std::string part_name(Random& random, std::size_t risers) {
  const std::size_t choice = random.below(risers + 3);
  if (choice == 0) return "base";
  if (choice == 1) return "top";
  if (choice == 2) return "riser-7";
  return "riser-" + std::to_string(choice - 3);
}

// Gap i joins riser-(i-1), or base for i 0, under riser-i, or top when i equals risers. count runs
// 0 to risers+1, so gaps always start at the base and go up without skipping; with 1 riser and
// count 2 the ids are riser-0__base and top__riser-0.
Node joint_gaps(Random& random, std::size_t risers, bool custom) {
  std::vector<Node> gaps;
  const std::size_t count = random.below(risers + 2);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string lower = i == 0 ? "base" : "riser-" + std::to_string(i - 1);
    const std::string upper = i == risers ? "top" : "riser-" + std::to_string(i);
    std::vector<std::pair<std::string, Node>> members;
    members.emplace_back("id", quoted(upper + "__" + lower));
    members.emplace_back("upper_part", quoted(upper));
    members.emplace_back("lower_part", quoted(lower));
    // The design name is written with JSON escape sequences the reader has to unescape, while the
    // label holds a raw non-ASCII character from the C++ literal.
    if (random.chance(20)) members.emplace_back("design_name", quoted("Design \\u00e9 \\\"A\\\"\\t"));
    if (random.chance(20)) members.emplace_back("upper_label", quoted("Riser \u2603 " + std::to_string(i)));
    if (random.chance(90)) members.emplace_back("upper_joint", joint(random, custom));
    if (random.chance(90)) members.emplace_back("lower_joint", joint(random, custom));
    gaps.push_back(object(std::move(members)));
  }
  return array(std::move(gaps));
}

// Quantities go through number like every length, so they can be 0, fractional or one of the odd
// spellings.
Node risers(Random& random, std::size_t count) {
  std::vector<Node> rows;
  for (std::size_t i = 0; i < count; ++i) {
    rows.push_back(object({{"height_in", number(random, 0, 60)}, {"quantity", number(random, 0, 3)}}));
  }
  return array(std::move(rows));
}

// Draws 0 to 2 rows, and the count is drawn before any row's values.
Node round_openings(Random& random) {
  std::vector<Node> rows;
  for (std::size_t i = random.below(3); i > 0; --i) {
    rows.push_back(object({{"diameter_in", number(random, 0, 40)}, {"quantity", number(random, 0, 2)}}));
  }
  return array(std::move(rows));
}

Node rect_openings(Random& random) {
  std::vector<Node> rows;
  for (std::size_t i = random.below(3); i > 0; --i) {
    rows.push_back(object({{"width_in", number(random, 0, 40)},
                           {"length_in", number(random, 0, 40)},
                           {"quantity", number(random, 0, 2)}}));
  }
  return array(std::move(rows));
}

// Up to 3 rows; part is left out 15% of the time and otherwise comes from part_name, so it may
// name a part the request lacks.
Node wall_openings(Random& random, std::size_t risers) {
  std::vector<Node> rows;
  for (std::size_t i = random.below(4); i > 0; --i) {
    std::vector<std::pair<std::string, Node>> members{{"width_in", number(random, 0, 36)},
                                                      {"height_in", number(random, 0, 36)},
                                                      {"quantity", number(random, 0, 2)}};
    if (random.chance(85)) members.emplace_back("part", quoted(part_name(random, risers)));
    if (random.chance(70)) members.emplace_back("allocation_percent", number(random, 0, 110));
    rows.push_back(object(std::move(members)));
  }
  return array(std::move(rows));
}

// riser_count is drawn first and passed on so risers, wall-opening parts and joint gaps agree on
// the stack height. Fields are appended in a fixed order, and each optional one still costs its
// chance draw when left out.
Node custom_params(Random& random) {
  const std::size_t riser_count = random.below(4);
  std::vector<std::pair<std::string, Node>> m;
  if (random.chance(80)) {
    // With "custom-structure" listed twice, it is picked 2 times in 5 among the 80% of requests
    // that set the key: 32% overall.
    m.emplace_back("calculator_mode", quoted(random.pick<std::string_view>({"custom-structure", "custom-structure",
                                                                            "weir-walls", "Weir-Walls", "top"})));
  }
  m.emplace_back("l_in", number(random, 0, 120));
  m.emplace_back("w_in", number(random, 0, 120));
  m.emplace_back("base_height_in", number(random, 0, 96));
  if (random.chance(50)) m.emplace_back("base_quantity", number(random, 0, 3));
  m.emplace_back("risers", risers(random, riser_count));
  m.emplace_back("wall_thickness_in", number(random, 0, 12));
  m.emplace_back("top_thickness_in", number(random, 0, 12));
  if (random.chance(50)) m.emplace_back("mono_top_height_in", number(random, 0, 24));
  m.emplace_back("bottom_thickness_in", number(random, 0, 12));
  m.emplace_back("base_extension_in", number(random, 0, 12));
  m.emplace_back("top_extension_in", number(random, 0, 6));
  if (random.chance(50)) m.emplace_back("capacity_deduction_in", number(random, 0, 24));
  if (random.chance(60)) {
    m.emplace_back("joint_height_basis", quoted(random.pick<std::string_view>({"outside", "inside", "Inside"})));
  }
  if (random.chance(50)) m.emplace_back("top_quantity", number(random, 0, 3));
  if (random.chance(60)) m.emplace_back("top_shape", quoted(random.pick<std::string_view>({"rectangular", "round"})));
  m.emplace_back("round_top_openings", round_openings(random));
  m.emplace_back("rect_top_openings", rect_openings(random));
  m.emplace_back("round_wall_openings", wall_openings(random, riser_count));
  m.emplace_back("rect_wall_openings", wall_openings(random, riser_count));
  if (random.chance(40)) m.emplace_back("joints", object({{"top", joint(random, true)}, {"bottom", joint(random, true)}}));
  if (random.chance(75)) m.emplace_back("joint_gaps", joint_gaps(random, riser_count, true));
  m.emplace_back("price_per_cy", number(random, 0, 300));
  m.emplace_back("unit_weight", number(random, 0, 4200));
  if (random.chance(30)) m.emplace_back("weight_unit", quoted("lb"));
  return object(std::move(m));
}

// Same pattern as custom_params with the manhole field names; its joints are built with custom
// false, so they never get the custom-only fields.
Node manhole_params(Random& random) {
  const std::size_t riser_count = random.below(4);
  std::vector<std::pair<std::string, Node>> m;
  m.emplace_back("inside_diameter_in", number(random, 0, 120));
  m.emplace_back("wall_thickness_in", number(random, 0, 12));
  m.emplace_back("base_wall_height_in", number(random, 0, 96));
  m.emplace_back("base_slab_thickness_in", number(random, 0, 12));
  m.emplace_back("base_extension_in", number(random, 0, 12));
  m.emplace_back("risers", risers(random, riser_count));
  if (random.chance(70)) m.emplace_back("top_slab_thickness_in", number(random, 0, 12));
  if (random.chance(50)) m.emplace_back("top_extension_in", number(random, 0, 6));
  if (random.chance(50)) m.emplace_back("mono_top_height_in", number(random, 0, 24));
  if (random.chance(50)) m.emplace_back("capacity_deduction_in", number(random, 0, 24));
  m.emplace_back("top_openings", round_openings(random));
  m.emplace_back("top_rect_openings", rect_openings(random));
  m.emplace_back("wall_round_openings", wall_openings(random, riser_count));
  m.emplace_back("wall_rect_openings", wall_openings(random, riser_count));
  if (random.chance(30)) m.emplace_back("stack_joint", joint(random, false));
  if (random.chance(30)) m.emplace_back("top_joint", joint(random, false));
  if (random.chance(70)) m.emplace_back("joint_gaps", joint_gaps(random, riser_count, false));
  if (random.chance(50)) m.emplace_back("joint_height_basis", quoted(random.pick<std::string_view>({"outside", "inside"})));
  m.emplace_back("price_per_cy", number(random, 0, 300));
  m.emplace_back("unit_weight", number(random, 0, 4200));
  return object(std::move(m));
}

// Holes are drawn before the object's fields, and inside each braced list the draws run left to
// right, which C++ guarantees for braced initializers, so the order is the same on every compiler.
// Every key is always present; holes_rect entries are two-number arrays and holes_round entries
// bare numbers.
Node box_params(Random& random) {
  std::vector<Node> rect_holes;
  for (std::size_t i = random.below(3); i > 0; --i) rect_holes.push_back(array({number(random, 0, 30), number(random, 0, 30)}));
  std::vector<Node> round_holes;
  for (std::size_t i = random.below(3); i > 0; --i) round_holes.push_back(number(random, 0, 30));
  return object({{"piece_type", quoted(random.pick<std::string_view>({"base", "riser", "top"}))},
                 {"l_in", number(random, 0, 120)},
                 {"w_in", number(random, 0, 120)},
                 {"h", number(random, 0, 96)},
                 {"wt", number(random, 0, 12)},
                 {"bt", number(random, 0, 12)},
                 {"ext", number(random, 0, 12)},
                 {"top_ext", number(random, 0, 6)},
                 {"jh_top", number(random, 0, 4)},
                 {"jh_bot", number(random, 0, 4)},
                 {"holes_rect", array(std::move(rect_holes))},
                 {"holes_round", array(std::move(round_holes))},
                 {"price_per_cy", number(random, 0, 300)},
                 {"unit_weight", number(random, 0, 4200)}});
}

// Collects in pre-order, root first, so an object root is itself a candidate and the list is never
// empty. The pointers stay valid only until the tree changes, so each collection serves one edit.
void collect_objects(Node& node, std::vector<Node*>& out) {
  if (node.kind == Node::Kind::object) out.push_back(&node);
  for (auto& [key, value] : node.members) collect_objects(value, out);
  for (Node& item : node.items) collect_objects(item, out);
}

// Keeps only non-empty arrays, so the caller can always index an item.
void collect_arrays(Node& node, std::vector<Node*>& out) {
  if (node.kind == Node::Kind::array && !node.items.empty()) out.push_back(&node);
  for (auto& [key, value] : node.members) collect_arrays(value, out);
  for (Node& item : node.items) collect_arrays(item, out);
}

// Nine replacements of a likely wrong type or shape for wherever they land: null, a boolean, a
// number in quotes, empty and nested containers, a long non-ASCII string ending in escapes, and an
// upper-case word.
Node wrong_value(Random& random) {
  switch (random.below(9)) {
    case 0: return scalar("null");
    case 1: return scalar("true");
    case 2: return quoted("12");
    case 3: return array({});
    case 4: return object({});
    case 5: return array({scalar("1"), scalar("2"), scalar("3")});
    case 6: return object({{"a", array({scalar("1"), object({{"b", scalar("null")}})})}});
    case 7: return quoted("\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
                          "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
                          "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
                          "\u00e9\u00e9\u00e9\u00e9\u00e9 too long to show whole \\n\\u0001");
    default: return quoted("ADD");
  }
}

// One fault inside the params record.
void mutate_params(Random& random, Node& params) {
  // The target object and the kind are both drawn even when kind 6 later picks an array instead.
  std::vector<Node*> objects;
  collect_objects(params, objects);
  Node& target = *objects[random.below(objects.size())];
  // Kinds: 0 deletes a member, 1 and 2 give it a wrong value, 3 adds a stray key, 4 repeats a key
  // with a number, 5 swaps in an odd string, and 6 replaces an array item, falling back to the
  // other paths when no array has items.
  const std::size_t kind = random.below(7);
  if (kind == 6) {
    std::vector<Node*> arrays;
    collect_arrays(params, arrays);
    if (!arrays.empty()) {
      Node& list = *arrays[random.below(arrays.size())];
      // The right side of = is evaluated first since C++17, so the chance and value draws come
      // before the index draw.
      list.items[random.below(list.items.size())] =
          random.chance(50) ? wrong_value(random) : array({number(random, 0, 9)});
      return;
    }
  }
  // An object with no members can only grow, so it gets a stray key whatever kind was drawn.
  if (target.members.empty() || kind == 3) {
    target.members.emplace_back(random.chance(50) ? "unknown_key" : "mode", wrong_value(random));
    return;
  }
  auto& member = target.members[random.below(target.members.size())];
  switch (kind) {
    case 0: target.members.erase(target.members.begin() + static_cast<std::ptrdiff_t>(&member - target.members.data())); return;
    case 1:
    case 2: member.second = wrong_value(random); return;
    // Adds a second member with the same key, which Node keeps as a duplicate in the written text.
    case 4: target.members.emplace_back(member.first, number(random, 0, 50)); return;
    default:
      member.second = quoted(random.pick<std::string_view>({"lid", " add", "Subtract", "", "none ", "\\u00e9"}));
      return;
  }
}

// nested(2, "1") gives "[[1]]".
std::string nested(std::size_t depth, std::string_view inner) {
  return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

// The engine and its params are drawn first; 40% get one planted fault and 10% another, so about
// 4% get two.
std::string request_line(Random& random) {
  static constexpr std::string_view kCommands[] = {"calculate_custom", "calculate_manhole_cy", "calculate_box"};
  const std::size_t engine = random.below(3);
  Node params = engine == 0 ? custom_params(random) : engine == 1 ? manhole_params(random) : box_params(random);
  if (random.chance(40)) mutate_params(random, params);
  if (random.chance(10)) mutate_params(random, params);

  std::string command = "\"" + std::string(kCommands[engine]) + "\"";
  Node args = object({{"params", std::move(params)}});
  // Each fault number 0 to 14 has a 1% chance and 15 to 99 leave the line alone: 0 to 5 alter the
  // command or args, 6 drops the command key, and 7 to 14 alter the whole line.
  const std::size_t fault = random.below(100);
  if (fault == 0) command = "\"calculate_nothing\"";
  if (fault == 1) command = "42";
  if (fault == 2) args = array({scalar("1")});
  if (fault == 3) args = object({});
  if (fault == 4) args = object({{"params", quoted("x")}});
  if (fault == 5) args = scalar("null");

  std::string line;
  // Drawn for every line, even one a later fault discards, so the draws before the fault switch do
  // not depend on it.
  const std::string_view comma = random.chance(20) ? ", " : ",";
  if (fault == 6) {
    line = "{\"args\":";
    write(args, line, comma);
    line += "}";
  } else {
    line = "{\"command\":" + command + std::string(comma) + "\"args\":";
    write(args, line, comma);
    line += "}";
  }
  switch (fault) {
    // Cuts at a length from 0 to size-1, so the line may come out empty and always loses its
    // closing brace.
    case 7: return line.substr(0, random.below(line.size()));
    case 8: return line + " x";
    // 600 levels of nesting around 1 and 300 around nothing reach the depth check the answers test
    // looks for; these lines ignore the built args and the comma choice.
    case 9: return "{\"command\":" + command + ",\"args\":{\"params\":" + nested(600, "1") + "}}";
    case 10: return "{\"command\":" + command + ",\"args\":{\"params\":" + nested(300, "") + "}}";
    case 11: return random.pick<std::string_view>({"[]", "42", "", "   ", "null", "\"calculate_box\""}).data();
    // An escaped lone surrogate, and in the next case a raw byte that is not valid UTF-8 inside a
    // string.
    case 12: return "{\"command\":" + command + ",\"args\":{\"params\":{\"id\":\"\\ud800\"}}}";
    case 13: return "{\"command\":" + command + ",\"args\":{\"params\":{\"l_in\":\"\xff\"}}}";
    // Valid line padded with a tab before and two spaces after.
    case 14: return "\t" + line + "  ";
    default: return line;
  }
}

}  // namespace

// Lines depend only on count and seed, and a shorter run is a prefix of a longer one, since each
// line starts from the draws the previous one left.
std::vector<std::string> generated_engine_requests(std::size_t count, std::uint64_t seed) {
  Random random(seed);
  std::vector<std::string> lines;
  lines.reserve(count);
  for (std::size_t i = 0; i < count; ++i) lines.push_back(request_line(random));
  return lines;
}

// 64-bit FNV-1a: each byte is XORed in and the hash is then multiplied by the prime; an empty
// string returns the offset basis unchanged.
std::uint64_t text_fingerprint(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (unsigned char byte : text) {
    hash ^= byte;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

}  // namespace dovrin::testing
