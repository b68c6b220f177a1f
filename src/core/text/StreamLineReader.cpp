#include "text/StreamLineReader.h"
#include "files/PathText.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace qmk {

namespace {
constexpr char kEndOfFile = 26;

// The first c in [from, to), or to.
std::size_t Find(const char* data, std::size_t from, std::size_t to, char c) {
    if (from >= to) return to;
    const void* hit = std::memchr(data + from, c, to - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - data) : to;
}
}  // namespace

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
    : file_(std::move(file)), buffer_(std::max<std::size_t>(block, 16), '\0') {}
StreamLineReader::StreamLineReader(StreamLineReader&&) noexcept = default;
StreamLineReader& StreamLineReader::operator=(StreamLineReader&&) noexcept = default;
StreamLineReader::~StreamLineReader() = default;

bool StreamLineReader::refill() {
    if (atEnd_) return false;
    const std::size_t kept = end_ - pos_;
    if (kept > 0 && pos_ > 0) std::memmove(buffer_.data(), buffer_.data() + pos_, kept);
    pos_ = 0;
    end_ = kept;
    nextCr_ = kNotSearched;
    if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);  // one line longer than the block
    const qint64 got = file_->read(buffer_.data() + end_, static_cast<qint64>(buffer_.size() - end_));
    if (got <= 0) {
        if (got < 0) error_ = file_->errorString().toStdString();
        atEnd_ = true;
        return false;
    }
    const char* fresh = buffer_.data() + end_;
    if (const void* eof = std::memchr(fresh, kEndOfFile, static_cast<std::size_t>(got))) {
        end_ += static_cast<std::size_t>(static_cast<const char*>(eof) - fresh);
        atEnd_ = true;
        return true;
    }
    end_ += static_cast<std::size_t>(got);
    return true;
}

bool StreamLineReader::next(std::string_view& line) {
    for (;;) {
        const char* data = buffer_.data();
        // The next CR is looked up once and remembered: files with LF ends have none, and a search per
        // line would cross the whole block every time.
        if (nextCr_ < pos_ || nextCr_ > end_) nextCr_ = Find(data, pos_, end_, '\r');
        const std::size_t i = std::min(Find(data, pos_, nextCr_, '\n'), nextCr_);
        // A CR as the last byte read so far may be the first half of a CR LF.
        const bool complete = i < end_ && !(data[i] == '\r' && i + 1 == end_ && !atEnd_);
        if (complete) {
            line = std::string_view(data + pos_, i - pos_);
            pos_ = i + 1;
            if (data[i] == '\r' && pos_ < end_ && data[pos_] == '\n') ++pos_;
            return true;
        }
        if (refill()) continue;
        if (pos_ >= end_) return false;
        // Nothing more will come, so a CR at the very end is a whole line end now.
        const std::string_view rest(buffer_.data() + pos_, end_ - pos_);
        if (rest.find_first_of("\r\n") != std::string_view::npos) continue;
        line = rest;  // the last line, without an end
        pos_ = end_;
        return true;
    }
}

}  // namespace qmk
