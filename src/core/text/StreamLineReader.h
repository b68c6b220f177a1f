#pragma once
// Whole lines of a file read a few megabytes at a time, for files too big to hold at once (a shard's
// pcs.txt runs to hundreds of megabytes, and only a few of its lines matter). The line rules are
// LineReader's: a line ends at LF, CRLF or a lone CR, byte 26 ends the file, a last line without an end
// counts. Each block is handed to a LineReader, so the rules live in one place; this reader only decides
// which line of a block may go on in the next one.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "text/LineReader.h"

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
    // The next block: the carried bytes and what the file gives after them. false when there is none.
    bool refill(std::string carried);

    std::unique_ptr<QFile> file_;
    std::size_t block_;
    std::optional<LineReader> lines_;  // the current block
    bool atEnd_ = false;               // the file gave all it has (or ended at byte 26, or failed)
    std::string error_;
};

}  // namespace qmk
