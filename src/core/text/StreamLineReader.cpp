#include "text/StreamLineReader.h"
#include "files/PathText.h"

#include <QFile>
#include <algorithm>

namespace qmk {

std::optional<StreamLineReader> StreamLineReader::open(const std::string& path, std::string* error,
                                                       std::size_t block) {
    auto file = std::make_unique<QFile>(PathToQString(path));
    if (!file->open(QIODevice::ReadOnly)) {
        if (error) *error = file->errorString().toStdString();
        return std::nullopt;
    }
    return StreamLineReader(std::move(file), block);
}

StreamLineReader::StreamLineReader(std::unique_ptr<QFile> file, std::size_t block)
    : file_(std::move(file)), block_(std::max<std::size_t>(block, 16)) {}
StreamLineReader::StreamLineReader(StreamLineReader&&) noexcept = default;
StreamLineReader& StreamLineReader::operator=(StreamLineReader&&) noexcept = default;
StreamLineReader::~StreamLineReader() = default;

bool StreamLineReader::refill(std::string carried) {
    lines_.reset();
    if (atEnd_) return false;
    // At least as much again as is carried: a line longer than a block is read in growing steps, not
    // searched from its start once per block.
    const std::size_t kept = carried.size();
    carried.resize(kept + std::max(block_, kept));
    const qint64 got = file_->read(carried.data() + kept, static_cast<qint64>(carried.size() - kept));
    if (got <= 0) {
        if (got < 0) error_ = file_->errorString().toStdString();
        atEnd_ = true;
    }
    carried.resize(kept + static_cast<std::size_t>(std::max<qint64>(got, 0)));
    if (carried.empty()) return false;
    lines_.emplace(std::move(carried));
    if (lines_->textEnd() < lines_->bytes().size()) atEnd_ = true;  // byte 26: nothing after it is read
    return true;
}

bool StreamLineReader::next(std::string_view& line) {
    for (;;) {
        if (lines_) {
            const std::size_t start = lines_->offset();
            if (lines_->nextWhole(line)) {
                const std::size_t after = lines_->offset();
                // A line that ends in an LF is whole. One that runs to the end of what was read so far
                // without one may go on in the next block, a CR there may be the first half of a CR LF.
                if (atEnd_ || after < lines_->textEnd() || lines_->bytes()[after - 1] == '\n') return true;
                if (!refill(lines_->bytes().substr(start))) return false;
                continue;
            }
        }
        if (!refill({})) return false;
    }
}

}  // namespace qmk
