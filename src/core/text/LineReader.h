#pragma once
// The one line reader behind every text file of the tool. A line ends at LF, CRLF or a lone CR (files
// written on Windows are read on Linux too, and a CR must never reach a typed command); byte 26 ends the
// file; a last line without an end counts. Each line yields at most its first kLineLimit bytes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qmk {

class LineReader {
public:
    static constexpr std::size_t kLineLimit = 80;

    explicit LineReader(std::string bytes);
    // Reads the whole file; std::nullopt when it cannot be opened or read.
    static std::optional<LineReader> open(const std::string& path);

    // The next line, cut to kLineLimit bytes; false at the end. The view stays valid as long as the
    // reader lives.
    bool next(std::string_view& line);
    void rewind() { pos_ = 0; }
    // Number of lines from the start to the end, independent of the current position.
    std::size_t countLines() const;

private:
    std::string bytes_;
    std::size_t end_;  // first byte 26, or the size
    std::size_t pos_ = 0;
};

}  // namespace qmk
