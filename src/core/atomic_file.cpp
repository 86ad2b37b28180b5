#include "core/atomic_file.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace dovrin {

namespace {

QString to_qstring(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

std::optional<std::string> write_file_atomically(const std::filesystem::path& target, std::string_view bytes) {
  QSaveFile file(to_qstring(target));
  if (!file.open(QIODevice::WriteOnly)) return file.errorString().toStdString();
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
    const std::string error = file.errorString().toStdString();
    file.cancelWriting();
    return error;
  }
  if (!file.commit()) return file.errorString().toStdString();
  return std::nullopt;
}

std::optional<std::string> read_whole_file(const std::filesystem::path& source, std::string* error) {
  QFile file(to_qstring(source));
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString().toStdString();
    return std::nullopt;
  }
  const QByteArray content = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    if (error) *error = file.errorString().toStdString();
    return std::nullopt;
  }
  return std::string(content.constData(), static_cast<size_t>(content.size()));
}

}  // namespace dovrin
