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
    // Reads the whole file; std::nullopt when it cannot be opened or read, with the reason in *error
    // when error is given.
    static std::optional<LineReader> open(const std::string& path, std::string* error = nullptr);

    // The next line, cut to kLineLimit bytes; false at the end. The view stays valid as long as the
    // reader lives.
    bool next(std::string_view& line);
    // The next line whole, however long: for readers that write their lines back and must never cut one.
    bool nextWhole(std::string_view& line);
    void rewind() {
        pos_ = 0;
        nextLf_ = nextCr_ = kNotSearched;
    }
    // Number of lines from the start to the end, independent of the current position.
    std::size_t countLines() const;

    // Where the next line starts, as a byte offset into bytes(): lets a reader keep a stretch of lines
    // exactly as the file holds them, line ends included.
    std::size_t offset() const { return pos_; }
    const std::string& bytes() const { return bytes_; }
    // Where the text ends: the first byte 26, or the size. What follows is not read as lines.
    std::size_t textEnd() const { return end_; }

private:
    static constexpr std::size_t kNotSearched = static_cast<std::size_t>(-1);

    // Where the line starting at from ends (its first CR or LF, or end_). lf and cr remember the next
    // LF and CR found so far, so a file with only one kind of line end is not searched to its end for
    // the other kind on every line.
    std::size_t lineEnd(std::size_t from, std::size_t& lf, std::size_t& cr) const;
    std::size_t nextLineStart(std::size_t lineEnd) const;
    std::size_t find(std::size_t from, char c) const;

    std::string bytes_;
    std::size_t end_ = 0;  // first byte 26, or the size
    std::size_t pos_ = 0;
    std::size_t nextLf_ = kNotSearched;
    std::size_t nextCr_ = kNotSearched;
};

}  // namespace qmk
