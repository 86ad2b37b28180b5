#pragma once

#include <QString>

#include "core/platform.h"

namespace dovrin::app {

// End-to-end tests answer dialogs from a script file instead of a person: each dialog
// takes the first line (a path; an empty line cancels; no line left cancels too) and
// appends what it was asked, as one JSON line, to the file + ".log".
// Switched on only by the environment variable DOVRIN_SCRIPTED_DIALOGS=<file>.
class ScriptedFileDialogs : public FileDialogs {
 public:
  explicit ScriptedFileDialogs(QString script_path) : script_path_(std::move(script_path)) {}
  std::optional<std::filesystem::path> ask(const FileDialogRequest& request) override;

 private:
  QString script_path_;
};

}  // namespace dovrin::app
