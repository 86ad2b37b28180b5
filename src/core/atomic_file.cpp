#include "core/atomic_file.h"

#include <algorithm>
#include <csignal>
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

// A path the system would cut short at its NUL, so that it names another file.
std::optional<std::string> nul_in_path(const std::filesystem::path& path) {
  if (path.native().find(std::filesystem::path::value_type{}) == std::filesystem::path::string_type::npos) {
    return std::nullopt;
  }
  return "the path contains a NUL character";
}

std::string too_large_text() {
  return "the file is larger than " + std::to_string(kMaxReadFileBytes / (1024 * 1024)) + " MB";
}

// All of the file, or its first `max_bytes`. Looked at before it is opened: opening a pipe
// waits for a writer, and a device can answer without end.
std::optional<std::string> read_file(const std::filesystem::path& source, std::optional<std::size_t> max_bytes,
                                     std::string* error) {
  const auto fail = [error](std::string reason) -> std::optional<std::string> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  if (auto reason = nul_in_path(source)) return fail(*reason);
  std::error_code status_error;
  const std::filesystem::file_status status = std::filesystem::status(source, status_error);
  if (status_error) return fail(status_error.message());
  if (!std::filesystem::is_regular_file(status)) return fail("not a regular file");
  const std::uintmax_t size = std::filesystem::file_size(source, status_error);
  if (status_error) return fail(status_error.message());
  if (!max_bytes && size > kMaxReadFileBytes) return fail(too_large_text());

  QFile file(to_qstring(source));
  if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString().toStdString());
  // Read in pieces up to one byte past the cap, which tells a file that grew since it was
  // looked at; never a buffer of the cap's size up front.
  constexpr std::uintmax_t kPiece = 1024 * 1024;
  const std::uintmax_t limit = max_bytes ? *max_bytes : kMaxReadFileBytes + 1;
  std::string content;
  content.reserve(static_cast<std::size_t>(std::min(size, limit)));
  while (content.size() < limit) {
    const QByteArray piece = file.read(static_cast<qint64>(std::min(kPiece, limit - content.size())));
    if (piece.isEmpty()) break;
    content.append(piece.constData(), static_cast<std::size_t>(piece.size()));
  }
  if (file.error() != QFileDevice::NoError) return fail(file.errorString().toStdString());
  if (!max_bytes && content.size() > kMaxReadFileBytes) return fail(too_large_text());
  return content;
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
  if (auto reason = nul_in_path(target)) return reason;
  std::error_code ignored;
  const std::filesystem::file_status status = std::filesystem::status(target, ignored);
  // The rename would put a file where the device or pipe was.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return "not a regular file";
  QSaveFile file(to_qstring(target));
  // Unbuffered: each write reaches the system at once, so its failure carries the system's
  // reason ("No space left on device").
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString().toStdString();
  // A short write (a disk filling up) is followed by another, whose failure names the cause.
  for (std::size_t written = 0; written < bytes.size();) {
    const qint64 count = file.write(bytes.data() + written, static_cast<qint64>(bytes.size() - written));
    if (count <= 0) {
      const std::string error = file.errorString().toStdString();
      file.cancelWriting();
      return error;
    }
    written += static_cast<std::size_t>(count);
  }
  if (!file.commit()) return file.errorString().toStdString();
  return std::nullopt;
}

void let_oversized_writes_fail() {
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

std::optional<std::string> read_whole_file(const std::filesystem::path& source, std::string* error) {
  return read_file(source, std::nullopt, error);
}

std::optional<std::string> read_file_start(const std::filesystem::path& source, std::size_t max_bytes,
                                           std::string* error) {
  return read_file(source, max_bytes, error);
}

}  // namespace dovrin
