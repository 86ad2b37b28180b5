/*
 * Registers the commands that need a desktop session on the command registry: file dialogs,
 * opening the download page in a browser, and showing or closing the main window.
 * register_desktop_commands hands each platform service to its own registration step. When a
 * service pointer is null, the same command names are registered with a handler that answers an
 * error, so callers see the same set of names either way. Dialog commands answer the chosen path
 * as text, or null when the user cancels. Handlers hold the raw service pointers, so each service
 * has to live as long as the registry can call them.
 */
#include "core/desktop_commands.h"

#include <optional>
#include <string>

#include "core/atomic_file.h"
#include "core/path_text.h"
#include "core/unicode_text.h"
#include "core/vendor_site.h"

namespace dovrin {

namespace {

using Kind = FileDialogRequest::Kind;

// Each filter pairs a dialog label with an extension written without its dot. The import dialog
// offers both profile filters, so files of either extension can be picked.
const FileFilter kProfileFilter{"Calculator Profile", "calc"};
const FileFilter kLegacyProfileFilter{"Legacy JSON Profile", "json"};
const FileFilter kPipeFilter{"Pipe Files", "csv"};
const FileFilter kPdfFilter{"PDF Report", "pdf"};
const FileFilter kDxfFilter{"DXF Drawing", "dxf"};

// The handler for every command whose service is absent. It echoes the called name, e.g.
// "`cmd_exit_app` needs the … desktop app.".
CommandResult needs_desktop(const CommandArgs& args) {
  return CommandResult::error("`" + args.command() + "` needs the Dovrin desktop app.");
}

// Turns a dialog's answer into a result value: the path as text, or JSON null when the dialog was
// cancelled.
Json path_or_null(const std::optional<std::filesystem::path>& path) {
  return path ? Json(path_text(*path)) : Json(nullptr);
}

// A save dialog followed by an atomic write of `bytes`; null when cancelled. A chosen name
// without an extension gets `missing_extension` (none when empty).
CommandResult save_through_dialog(FileDialogs& dialogs, FileDialogRequest request, std::string_view bytes,
                                  std::string_view missing_extension, std::string_view failure_prefix) {
  std::optional<std::filesystem::path> chosen = dialogs.ask(request);
  if (!chosen) return CommandResult::ok(nullptr);
  // Only a bare name gets the extension: "pipes" becomes "pipes.csv", while "pipes.txt" stays as
  // chosen. The change is made before the write, so the returned path is the one written.
  if (!missing_extension.empty() && !chosen->has_extension()) chosen->replace_extension(missing_extension);
  // The write answers an error text on failure and nothing on success, so this branch runs only
  // when the write failed.
  if (auto error = write_file_atomically(*chosen, bytes)) {
    return CommandResult::error(std::string(failure_prefix) + *error);
  }
  return CommandResult::ok(path_text(*chosen));
}

void register_dialog_commands(CommandRegistry& registry, FileDialogs* dialogs) {
  // Without a dialog service, the six dialog commands still exist but all answer the needs-desktop
  // error. This list has to name the same commands as those registered below.
  if (!dialogs) {
    for (const char* name : {"cmd_pick_export_profile_file", "cmd_pick_import_profile_file",
                             "cmd_save_pipe_takeoff_csv", "cmd_load_pipe_takeoff_csv",
                             "cmd_save_buoyancy_report_pdf", "cmd_save_top_drawing_dxf"}) {
      registry.add(name, needs_desktop);
    }
    return;
  }
  registry.add("cmd_pick_export_profile_file", [dialogs](const CommandArgs& args) {
    // The suggested name pre-fills the save dialog. Nothing is written here; only the chosen path
    // is returned.
    const std::string default_name = args.string("defaultFileName");
    return CommandResult::ok(path_or_null(
        dialogs->ask({Kind::Save, "Export Calculator Profile", {kProfileFilter}, default_name})));
  });
  registry.add("cmd_pick_import_profile_file", [dialogs](const CommandArgs&) {
    return CommandResult::ok(path_or_null(
        dialogs->ask({Kind::Open, "Import Calculator Profile", {kProfileFilter, kLegacyProfileFilter}, {}})));
  });
  registry.add("cmd_save_pipe_takeoff_csv", [dialogs](const CommandArgs& args) {
    const std::string default_name = args.string("defaultFileName");
    const std::string csv = args.string("csvText");
    return save_through_dialog(*dialogs, {Kind::Save, "Export Pipes", {kPipeFilter}, default_name}, csv, ".csv",
                               "Failed to save pipe takeoff CSV: ");
  });
  registry.add("cmd_load_pipe_takeoff_csv", [dialogs](const CommandArgs&) {
    const auto chosen = dialogs->ask({Kind::Open, "Import Pipes", {kPipeFilter}, {}});
    // A cancelled dialog is not an error: the command answers null.
    if (!chosen) return CommandResult::ok(nullptr);
    std::string error;
    // A failed read leaves the optional empty and its reason in `error`.
    const auto text = read_whole_file(*chosen, &error);
    if (!text) return CommandResult::error("Failed to load pipe takeoff CSV: " + error);
    // The bridge would carry other encodings with their letters replaced; refuse them instead.
    if (!is_utf8(*text)) return CommandResult::error("Failed to load pipe takeoff CSV: the file is not UTF-8 text");
    // Json keeps insertion order, so the answer always lists file_path before csv_text.
    Json answer = Json::object();
    answer["file_path"] = path_text(*chosen);
    answer["csv_text"] = *text;
    return CommandResult::ok(std::move(answer));
  });
  registry.add("cmd_save_buoyancy_report_pdf", [dialogs](const CommandArgs& args) {
    const std::string default_name = args.string("defaultFileName");
    const std::vector<std::uint8_t> pdf = args.bytes("pdfBytes");
    // Views the decoded bytes as chars without copying. `pdf` outlives the write because both
    // belong to this call.
    const std::string_view bytes(reinterpret_cast<const char*>(pdf.data()), pdf.size());
    return save_through_dialog(*dialogs, {Kind::Save, "Save Buoyancy Report", {kPdfFilter}, default_name}, bytes,
                               "", "Failed to save buoyancy report: ");
  });
  registry.add("cmd_save_top_drawing_dxf", [dialogs](const CommandArgs& args) {
    const std::string default_name = args.string("defaultFileName");
    const std::string dxf = args.string("dxfText");
    return save_through_dialog(*dialogs, {Kind::Save, "Export Top Drawing", {kDxfFilter}, default_name}, dxf, ".dxf",
                               "Failed to save top drawing: ");
  });
}

void register_window_commands(CommandRegistry& registry, AppWindow* window, Browser* browser) {
  // The download page needs only the browser and the window commands need only the window, so
  // either service can be missing on its own.
  if (browser) {
    registry.add("cmd_open_download_page", [browser](const CommandArgs&) {
      if (auto error = browser->open_url(vendor_site::download_page_url())) {
        return CommandResult::error("Failed to open browser: " + *error);
      }
      return CommandResult::ok(nullptr);
    });
  } else {
    registry.add("cmd_open_download_page", needs_desktop);
  }
  if (!window) {
    registry.add("cmd_show_main_window", needs_desktop);
    registry.add("cmd_exit_app", needs_desktop);
    return;
  }
  registry.add("cmd_show_main_window", [window](const CommandArgs&) {
    // The window service may exist while the window itself is gone; that case answers an error
    // without calling show.
    if (!window->exists()) return CommandResult::error("Dovrin main window was not found.");
    if (auto error = window->show()) return CommandResult::error("Failed to show Dovrin: " + *error);
    // The deferred focus request is always made; the immediate one only when is_visible reports
    // the window shown.
    window->focus_after_alt_release();
    if (window->is_visible()) window->focus();
    return CommandResult::ok(nullptr);
  });
  registry.add("cmd_exit_app", [window](const CommandArgs&) {
    // The handler answers ok with null after asking the window to exit.
    window->exit_app();
    return CommandResult::ok(nullptr);
  });
}

}  // namespace

// Dialog commands are registered first, then the window and browser ones; each step checks its own
// service pointers from `platform`.
void register_desktop_commands(CommandRegistry& registry, const Platform& platform) {
  register_dialog_commands(registry, platform.dialogs);
  register_window_commands(registry, platform.window, platform.browser);
}

}  // namespace dovrin
