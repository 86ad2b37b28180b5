/*
 * Answers file dialogs from a script file for end-to-end tests. Each request is first appended to
 * the log as one JSON line. Then the script's first line becomes the answer and the remaining
 * lines are written back atomically, so the next dialog reads the next line.
 */
#include "app/scripted_file_dialogs.h"

#include <QFile>

#include "core/atomic_file.h"
#include "core/json.h"

namespace dovrin::app {

namespace {

void log_request(const QString& log_path, const FileDialogRequest& request) {
  Json filters = Json::array();
  for (const FileFilter& filter : request.filters) filters.push_back({{"label", filter.label}, {"extension", filter.extension}});
  const Json entry = {{"kind", request.kind == FileDialogRequest::Kind::Save ? "save" : "open"},
                      {"title", request.title},
                      {"filters", filters},
                      {"default_file_name", request.default_file_name}};
  QFile log(log_path);
  if (log.open(QIODevice::Append)) log.write(QByteArray::fromStdString(entry.dump() + "\n"));
}

}  // namespace

// A script "a.txt\n\nb.txt" answers a.txt and leaves "\nb.txt", then cancels and leaves "b.txt",
// then answers b.txt and leaves an empty file. A missing or empty script cancels and is not
// rewritten.
std::optional<std::filesystem::path> ScriptedFileDialogs::ask(const FileDialogRequest& request) {
  // Logged before the script is read, so cancelled requests are recorded too.
  log_request(script_path_ + QStringLiteral(".log"), request);
  const std::filesystem::path script = script_path_.toStdString();
  const std::string lines = read_whole_file(script).value_or("");
  if (lines.empty()) return std::nullopt;
  const size_t end = lines.find('\n');
  const std::string answer = lines.substr(0, end);
  write_file_atomically(script, end == std::string::npos ? std::string() : lines.substr(end + 1));
  if (answer.empty()) return std::nullopt;
  return std::filesystem::path(answer);
}

}  // namespace dovrin::app
