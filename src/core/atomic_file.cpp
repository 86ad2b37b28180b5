#include "core/atomic_file.h"

#include <algorithm>
#include <system_error>

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace dovrin {

namespace {

QString to_qstring(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()), static_cast<qsizetype>(utf8.size()));
}

// QSaveFile writes beside its target under the target's name and six letters or digits.
bool is_save_temporary_name(const std::string& name) {
  constexpr std::string_view kStoreSuffix = ".json.";
  constexpr std::size_t kRandomLength = 6;
  if (name.size() <= kStoreSuffix.size() + kRandomLength) return false;
  const std::size_t random_start = name.size() - kRandomLength;
  if (name.compare(random_start - kStoreSuffix.size(), kStoreSuffix.size(), kStoreSuffix) != 0) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(random_start), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
}

// All of the file, or its first `max_bytes`.
std::optional<std::string> read_file(const std::filesystem::path& source, std::optional<std::size_t> max_bytes,
                                     std::string* error) {
  QFile file(to_qstring(source));
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString().toStdString();
    return std::nullopt;
  }
  const QByteArray content = max_bytes ? file.read(static_cast<qint64>(*max_bytes)) : file.readAll();
  if (file.error() != QFileDevice::NoError) {
    if (error) *error = file.errorString().toStdString();
    return std::nullopt;
  }
  return std::string(content.constData(), static_cast<size_t>(content.size()));
}

}  // namespace

void remove_stale_save_temporaries(const std::filesystem::path& folder, std::chrono::seconds min_age) {
  std::error_code error;
  const auto now = std::filesystem::file_time_type::clock::now();
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error) || !is_save_temporary_name(entry.path().filename().string())) continue;
    const auto written = entry.last_write_time(error);
    if (!error && now - written >= min_age) std::filesystem::remove(entry.path(), error);
  }
}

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
  return read_file(source, std::nullopt, error);
}

std::optional<std::string> read_file_start(const std::filesystem::path& source, std::size_t max_bytes,
                                           std::string* error) {
  return read_file(source, max_bytes, error);
}

}  // namespace dovrin
