/*
 * Builds a quoted JSON string byte by byte. Quote, backslash and control bytes become escapes, and
 * in Latin-1 mode each byte from 0x80 up is re-encoded as two UTF-8 bytes.
 */
#include "Json.h"

#include <cstdio>

namespace qmk::cli {

namespace {

std::string JsonString(std::string_view text, bool latin1) {
    std::string json = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
            case '"':
                json += "\\\"";
                break;
            case '\\':
                json += "\\\\";
                break;
            case '\b':
                json += "\\b";
                break;
            case '\f':
                json += "\\f";
                break;
            case '\n':
                json += "\\n";
                break;
            case '\r':
                json += "\\r";
                break;
            case '\t':
                json += "\\t";
                break;
            default:
                if (byte < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                    json += escaped;
                } else if (byte >= 0x80 && latin1) {
                    json += static_cast<char>(0xC0 | (byte >> 6));
                    json += static_cast<char>(0x80 | (byte & 0x3F));
                } else {
                    json += c;
                }
        }
    }
    json += '"';
    return json;
}

}  // namespace

std::string JsonStringFromLatin1(std::string_view text) { return JsonString(text, true); }

std::string JsonStringFromUtf8(std::string_view text) { return JsonString(text, false); }

}  // namespace qmk::cli
