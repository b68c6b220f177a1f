#pragma once
// Paths are kept as UTF-8 text from the Setup edits through the settings file to the file functions, so
// that every character a file system allows survives ("/home/łukasz/uo" included). The rest of the
// tool's text stays 8-bit; only paths take this route.
#include <QString>
#include <string>
#include <string_view>

namespace qmk {

bool IsValidUtf8(std::string_view bytes);

// A path as the settings file holds it. Files written by older versions of the tool hold single-byte
// (Latin-1) paths: those bytes are not valid UTF-8, and are taken character for character.
std::string PathFromFileText(std::string_view bytes);
// The same for a value whose line was cut at the reader's limit: a UTF-8 character cut in two at the
// end is dropped, rather than the whole path being taken for single-byte text.
std::string PathFromCutFileText(std::string_view bytes);

// The path for Qt's file functions, on every platform (the local 8-bit encoding is not UTF-8 on
// Windows, so QFile::decodeName would not do).
QString PathToQString(std::string_view utf8Path);
std::string PathFromQString(const QString& path);

}  // namespace qmk
