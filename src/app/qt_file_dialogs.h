#pragma once

#include "core/platform.h"

class QWidget;

namespace dovrin::app {

// Qt's file dialogs, modal to the main window.
class QtFileDialogs : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* parent) : parent_(parent) {}
  std::optional<std::filesystem::path> ask(const FileDialogRequest& request) override;

 private:
  QWidget* parent_;
};

}  // namespace dovrin::app
