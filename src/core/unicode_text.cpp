/*
 * Sends all text through Qt's UTF-8 decoding, so trimming and repair use the same conversion,
 * while the validity check looks at the raw bytes.
 */
#include "core/unicode_text.h"

#include <QByteArrayView>
#include <QString>

namespace dovrin {

namespace {

QString from_utf8(std::string_view bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

std::string trim_white_space(std::string_view text) { return from_utf8(text).trimmed().toStdString(); }

// The replacement of malformed sequences comes from the decode into QString; encoding it back
// gives valid UTF-8.
std::string to_valid_utf8(std::string_view bytes) { return from_utf8(bytes).toStdString(); }

bool is_utf8(std::string_view bytes) {
  return QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8();
}

}  // namespace dovrin
