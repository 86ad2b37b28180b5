#pragma once

// The factory contents answered when a store file is missing, and the object of
// `cmd_load_first_run_defaults`. Each is parsed from its compiled-in document
// (src/core/first_run_defaults) on every call, so callers may change what they get.

#include "core/json.h"

namespace dovrin {

Json builtin_opening_presets();
Json builtin_manhole_sizes();
Json builtin_pipe_catalog();
Json builtin_custom_form_state();
// As shipped, before the store's correction of the first riser (core/stores.h).
Json builtin_manhole_form_state();

// {manhole_size_presets, opening_presets, pipe_takeoff_settings}; never reads the folder.
Json first_run_defaults();

}  // namespace dovrin
