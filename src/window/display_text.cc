#include "window/display_text.h"

#include <QStringDecoder>

namespace vorerudiv {
namespace {

bool isAscii(std::string_view bytes) {
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

QString displayText(std::string_view bytes) {
  const auto size = static_cast<qsizetype>(bytes.size());
  // Nearly every LDraw text is ASCII, and Latin-1 is the cheapest exact decoding of it.
  if (isAscii(bytes)) return QString::fromLatin1(bytes.data(), size);
  // A byte-order mark stays a character of the text, as it stays a byte of the line.
  QStringDecoder utf8(QStringConverter::Utf8,
                      QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
  QString decoded = utf8(QByteArrayView(bytes.data(), size));
  if (!utf8.hasError()) return decoded;
  return QString::fromLatin1(bytes.data(), size);
}

}  // namespace vorerudiv
