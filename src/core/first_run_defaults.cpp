/*
 * Builds the factory JSON documents from compiled-in texts, parsing each anew on every call, with
 * a fixed fallback shape for each. first_run_defaults gathers three of them into one object with a
 * fixed key order.
 */
#include "core/first_run_defaults.h"

#include <string_view>

#include "core/first_run_defaults/embedded_documents.h"
#include "core/json_file.h"

namespace dovrin {

namespace {

// When the embedded text is absent or not valid JSON, the caller's fallback is returned instead;
// e.g. opening presets then become {"round":[],"rect":[]}.
Json builtin_document(std::string_view file_name, Json fallback) {
  std::optional<Json> document = parse_json(embedded_document(file_name));
  return document ? std::move(*document) : std::move(fallback);
}

}  // namespace

Json builtin_opening_presets() {
  return builtin_document("opening_presets.json", Json{{"round", Json::array()}, {"rect", Json::array()}});
}

Json builtin_manhole_sizes() { return builtin_document("manhole_size_presets.json", Json::array()); }

Json builtin_pipe_catalog() { return builtin_document("pipe_takeoff_settings.json", Json::object()); }

Json builtin_custom_form_state() { return builtin_document("custom_form_state.json", Json::object()); }

Json builtin_manhole_form_state() { return builtin_document("manhole_form_state.json", Json::object()); }

Json first_run_defaults() {
  // Json keeps insertion order, so the keys appear in this order. The two form states are not part
  // of this object.
  Json defaults = Json::object();
  defaults["manhole_size_presets"] = builtin_manhole_sizes();
  defaults["opening_presets"] = builtin_opening_presets();
  defaults["pipe_takeoff_settings"] = builtin_pipe_catalog();
  return defaults;
}

}  // namespace dovrin
