/*
 * Shows Qt's open or save dialog for a request and turns the chosen name into a filesystem path;
 * the empty name Qt returns on cancel becomes no path.
 */
#include "app/qt_file_dialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace dovrin::app {

namespace {

// "Text"/"txt" and "Image"/"png" give "Text (*.txt);;Image (*.png)"; no filters give an empty
// string.
QString filter_text(const std::vector<FileFilter>& filters) {
  QStringList parts;
  for (const FileFilter& filter : filters) {
    parts << QStringLiteral("%1 (*.%2)").arg(QString::fromStdString(filter.label),
                                            QString::fromStdString(filter.extension));
  }
  return parts.join(QStringLiteral(";;"));
}

}  // namespace

std::optional<std::filesystem::path> QtFileDialogs::ask(const FileDialogRequest& request) {
  const QString title = QString::fromStdString(request.title);
  const QString filters = filter_text(request.filters);
  const QString chosen =
      request.kind == FileDialogRequest::Kind::Save
          ? QFileDialog::getSaveFileName(parent_, title, QString::fromStdString(request.default_file_name), filters)
          : QFileDialog::getOpenFileName(parent_, title, QString(), filters);
  if (chosen.isEmpty()) return std::nullopt;
  // The path is built from UTF-8 bytes as char8_t, so non-ASCII names keep their characters.
  const QByteArray utf8 = chosen.toUtf8();
  return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.constData()),
                                             static_cast<size_t>(utf8.size())));
}

}  // namespace dovrin::app
