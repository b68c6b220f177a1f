#include "files/PathText.h"

namespace qmk {

namespace {

// The length of the sequence a lead byte starts: 2 to 4, 1 for any other byte.
std::size_t SequenceLength(unsigned char lead) {
    return (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    // The smallest code each length may carry: anything below is an overlong form.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = SequenceLength(lead);
        if (length == 1) return false;  // a continuation byte, or a byte no sequence starts with
        const char32_t smallest = kSmallest[length];
        if (i + length > bytes.size()) return false;
        char32_t code = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are not UTF-8 either.
        if (code < smallest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
        i += length;
    }
    return true;
}

std::string PathFromFileText(std::string_view bytes) {
    if (IsValidUtf8(bytes)) return std::string(bytes);
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())).toUtf8().toStdString();
}

std::string PathFromCutFileText(std::string_view bytes) {
    // A cut character leaves at most three bytes: a lead byte and up to two continuation bytes.
    for (std::size_t drop = 1; drop <= 3 && drop <= bytes.size(); ++drop) {
        const auto lead = static_cast<unsigned char>(bytes[bytes.size() - drop]);
        if ((lead & 0xC0) == 0x80) continue;  // a continuation byte: look one further back
        const std::size_t length = SequenceLength(lead);
        const std::string_view kept = bytes.substr(0, bytes.size() - drop);
        if (length > drop && IsValidUtf8(kept)) return std::string(kept);
        break;
    }
    return PathFromFileText(bytes);
}

QString PathToQString(std::string_view utf8Path) {
    return QString::fromUtf8(utf8Path.data(), static_cast<qsizetype>(utf8Path.size()));
}

std::string PathFromQString(const QString& path) { return path.toUtf8().toStdString(); }

}  // namespace qmk
