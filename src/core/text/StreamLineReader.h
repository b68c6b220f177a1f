#pragma once
// Whole lines of a file read a few megabytes at a time, for files too big to hold at once (a shard's
// pcs.txt runs to hundreds of megabytes, and only a few of its lines matter). The line rules are
// LineReader's: a line ends at LF, CRLF or a lone CR, byte 26 ends the file, a last line without an end
// counts.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QFile;

namespace qmk {

class StreamLineReader {
public:
    static constexpr std::size_t kDefaultBlock = 4 << 20;

    // std::nullopt, with the reason in *error, when the file cannot be opened.
    static std::optional<StreamLineReader> open(const std::string& path, std::string* error = nullptr,
                                                std::size_t block = kDefaultBlock);
    StreamLineReader(StreamLineReader&&) noexcept;
    StreamLineReader& operator=(StreamLineReader&&) noexcept;
    ~StreamLineReader();

    // The next line, whole; false at the end or after a read error. The view lasts until the next call.
    bool next(std::string_view& line);
    // The reason when reading stopped on an error; empty otherwise.
    const std::string& error() const { return error_; }

private:
    StreamLineReader(std::unique_ptr<QFile> file, std::size_t block);
    // Keeps the unread bytes, reads more after them; false when nothing more came.
    bool refill();

    std::unique_ptr<QFile> file_;
    std::string buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    static constexpr std::size_t kNotSearched = static_cast<std::size_t>(-1);
    std::size_t nextCr_ = kNotSearched;  // the next CR at or after pos_, or end_ when there is none
    bool atEnd_ = false;
    std::string error_;
};

}  // namespace qmk
