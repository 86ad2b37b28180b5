#pragma once

// Native services the commands need, as small interfaces: the desktop app supplies Qt
// implementations, tests supply scripted ones, and the CLI leaves the GUI ones empty.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dovrin {

struct FileFilter {
  std::string label;
  std::string extension;  // without the dot
};

struct FileDialogRequest {
  enum class Kind { Save, Open };
  Kind kind = Kind::Open;
  std::string title;
  std::vector<FileFilter> filters;
  std::string default_file_name;  // save dialogs only
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // Blocks until the user answers; nullopt when the dialog was cancelled.
  virtual std::optional<std::filesystem::path> ask(const FileDialogRequest& request) = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;
  // Opens the URL in the user's default browser; the error text when it cannot.
  virtual std::optional<std::string> open_url(const std::string& url) = 0;
};

class AppWindow {
 public:
  virtual ~AppWindow() = default;
  virtual bool exists() const = 0;
  // Shows the window; the error text when it cannot.
  virtual std::optional<std::string> show() = 0;
  virtual bool is_visible() const = 0;
  virtual void focus() = 0;
  // Focuses once the Alt key is up (at most 1 s of waiting, then 75 ms more), without
  // blocking the caller; Alt held while the window takes focus would open a menu.
  virtual void focus_after_alt_release() = 0;
  virtual void exit_app() = 0;
};

class HttpClient;  // core/http_client.h

struct Platform {
  FileDialogs* dialogs = nullptr;
  Browser* browser = nullptr;
  AppWindow* window = nullptr;
  HttpClient* http = nullptr;
  // The per-user folder of the stores and profiles (core/data_folder.h).
  std::filesystem::path data_dir;
};

}  // namespace dovrin
