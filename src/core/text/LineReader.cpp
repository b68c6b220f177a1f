/*
 * Holds a whole file in memory and gives out its lines as views into that buffer. The text ends at
 * the first byte 26 (Ctrl-Z) or at the end of the bytes. A line ends at LF, at CR or at CR LF.
 * next cuts each line to kLineLimit bytes and nextWhole does not. Both share the cached positions
 * of the next LF and the next CR, so each search runs again only after the position passes its
 * hit.
 */
#include "text/LineReader.h"

#include <QFile>
#include <algorithm>
#include <cstring>

#include "files/PathText.h"

namespace qmk {

namespace {
// Byte 26 is ASCII Ctrl-Z, the end-of-file mark.
constexpr char kEndOfFile = 26;
}  // namespace

LineReader::LineReader(std::string bytes) : bytes_(std::move(bytes)) {
    // Nothing after the first byte 26 is ever returned. With no such byte, end_ is the full size.
    const void* eof = std::memchr(bytes_.data(), kEndOfFile, bytes_.size());
    end_ = eof ? static_cast<std::size_t>(static_cast<const char*>(eof) - bytes_.data()) : bytes_.size();
}

std::optional<LineReader> LineReader::open(const std::string& path, std::string* error) {
    QFile file(PathToQString(path));
    // Copies the device's error text when error is not null, then gives an empty optional.
    auto failed = [&file, error]() -> std::optional<LineReader> {
        if (error) *error = file.errorString().toStdString();
        return std::nullopt;
    };
    if (!file.open(QIODevice::ReadOnly)) return failed();
    std::string bytes;
    // Sequential devices report no size, so readAll collects whatever arrives.
    if (file.isSequential()) {
        // Pipes and similar report no size; read them as they come.
        const QByteArray all = file.readAll();
        if (file.error() != QFileDevice::NoError) return failed();
        bytes.assign(all.constData(), static_cast<std::size_t>(all.size()));
    } else {
        // One read straight into the string: server files run to tens of megabytes.
        bytes.resize(static_cast<std::size_t>(file.size()));
        const qint64 got = file.read(bytes.data(), static_cast<qint64>(bytes.size()));
        if (got < 0) return failed();
        bytes.resize(static_cast<std::size_t>(got));
    }
    return LineReader(std::move(bytes));
}

// from must not be past end_. A miss returns end_, so a line with no end runs to the end of the
// text.
std::size_t LineReader::find(std::size_t from, char c) const {
    const void* hit = std::memchr(bytes_.data() + from, c, end_ - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - bytes_.data()) : end_;
}

std::size_t LineReader::lineEnd(std::size_t from, std::size_t& lf, std::size_t& cr) const {
    // A cached hit is kept while it still lies at or after from. Example: in a file with only LF
    // line ends, the first CR search returns end_, and that search is never repeated. Without the
    // cache, each line would search for CR to the end of the file.
    if (lf == kNotSearched || lf < from) lf = find(from, '\n');
    if (cr == kNotSearched || cr < from) cr = find(from, '\r');
    return std::min(lf, cr);
}

std::size_t LineReader::nextLineStart(std::size_t lineEnd) const {
    if (lineEnd >= end_) return end_;
    // CR LF is skipped as one line end, and a lone CR or LF as one byte. Example: for "a\r\nb",
    // stop is 1 and the next line starts at 3.
    if (bytes_[lineEnd] == '\r' && lineEnd + 1 < end_ && bytes_[lineEnd + 1] == '\n') return lineEnd + 2;
    return lineEnd + 1;
}

bool LineReader::next(std::string_view& line) {
    // A last line with no line end is still returned. A line end at the very end of the text adds
    // no empty line after it.
    if (pos_ >= end_) return false;
    const std::size_t stop = lineEnd(pos_, nextLf_, nextCr_);
    // Bytes beyond kLineLimit are dropped, because pos_ still jumps to the start of the next line.
    line = std::string_view(bytes_).substr(pos_, std::min(stop - pos_, kLineLimit));
    pos_ = nextLineStart(stop);
    return true;
}

bool LineReader::nextWhole(std::string_view& line) {
    if (pos_ >= end_) return false;
    const std::size_t stop = lineEnd(pos_, nextLf_, nextCr_);
    line = std::string_view(bytes_).substr(pos_, stop - pos_);
    pos_ = nextLineStart(stop);
    return true;
}

std::size_t LineReader::countLines() const {
    std::size_t lines = 0;
    std::size_t lf = kNotSearched;
    std::size_t cr = kNotSearched;
    // Uses its own local cache and never touches pos_, so counting does not disturb reading. The
    // line rule is the same one next uses.
    for (std::size_t pos = 0; pos < end_; pos = nextLineStart(lineEnd(pos, lf, cr))) ++lines;
    return lines;
}

}  // namespace qmk
