#pragma once
// The one place where 8-bit text meets widget text: Latin-1 maps every byte to one character and back.
// Paths are the exception: they are UTF-8 and cross with files/PathText.h.
#include <QString>
#include <string>
#include <string_view>

namespace qmk {

inline QString ToQString(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string ToBytes(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace qmk
