#include "clientfiles/StaticsSource.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace qmk {

namespace {

constexpr std::uint64_t kEntryBytes = 7;  // {u16 id, u8 x, u8 y, i8 z, u16 hue}
// A block holds at most a few hundred statics; a length beyond this is a damaged index.
constexpr std::uint64_t kLargestBlockBytes = 64u << 10;


// Where a block's statics are in staticsN.mul; empty (length 0) for none or a damaged entry.
struct Span {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

Span SpanOf(std::span<const std::uint8_t> entry, const ByteSource& data) {
    const std::uint32_t offset = U32At(entry, 0);
    const auto length = static_cast<std::int32_t>(U32At(entry, 4));
    if (offset == 0xFFFFFFFFu || length <= 0) return {};
    const std::uint64_t bytes = static_cast<std::uint64_t>(length) / kEntryBytes * kEntryBytes;
    if (bytes == 0 || bytes > kLargestBlockBytes || !data.contains(offset, bytes)) return {};
    return {offset, bytes};
}

std::vector<StaticTile> Decode(std::span<const std::uint8_t> raw) {
    std::vector<StaticTile> tiles;
    tiles.reserve(raw.size() / kEntryBytes);
    for (std::size_t at = 0; at + kEntryBytes <= raw.size(); at += kEntryBytes)
        tiles.push_back({U16At(raw, at), raw[at + 2], raw[at + 3], static_cast<std::int8_t>(raw[at + 4])});
    return tiles;
}

// Reading the statics of a column's blocks at once pays when they lie within this many bytes.
constexpr std::uint64_t kLargestColumnSpan = 1u << 20;

}  // namespace

std::vector<StaticTile> StaticsSource::block(int bx, int by) {
    auto one = column(bx, by, 1);
    return std::move(one.front());
}

std::vector<std::vector<StaticTile>> StaticsSource::column(int bx, int by, int count) {
    std::vector<std::vector<StaticTile>> blocks(static_cast<std::size_t>(std::max(count, 0)));
    const auto first = count > 0 ? geometry_.blockIndex(bx, by, count) : std::nullopt;
    if (!first) return blocks;
    std::vector<std::uint8_t> entries(static_cast<std::size_t>(count) * 12);
    if (!index_->read(*first * 12, entries)) {
        // A short index (a damaged one) still gives the blocks it holds.
        if (count == 1) return blocks;
        for (int j = 0; j < count; ++j) blocks[static_cast<std::size_t>(j)] = block(bx, by + j);
        return blocks;
    }
    std::vector<Span> spans(blocks.size());
    std::uint64_t low = UINT64_MAX, high = 0;
    for (std::size_t j = 0; j < spans.size(); ++j) {
        spans[j] = SpanOf(std::span(entries.data() + j * 12, 12), *data_);
        if (spans[j].length == 0) continue;
        low = std::min(low, spans[j].offset);
        high = std::max(high, spans[j].offset + spans[j].length);
    }
    if (high == 0) return blocks;
    std::vector<std::uint8_t> raw;
    if (high - low <= kLargestColumnSpan) {
        raw.resize(static_cast<std::size_t>(high - low));
        if (!data_->read(low, raw)) raw.clear();
    }
    for (std::size_t j = 0; j < spans.size(); ++j) {
        const Span& span = spans[j];
        if (span.length == 0) continue;
        if (!raw.empty()) {
            blocks[j] = Decode(std::span(raw.data() + (span.offset - low), static_cast<std::size_t>(span.length)));
        } else {
            std::vector<std::uint8_t> own(static_cast<std::size_t>(span.length));
            if (data_->read(span.offset, own)) blocks[j] = Decode(own);
        }
    }
    return blocks;
}

const StaticTile* TopStaticAt(const std::vector<StaticTile>& statics, int cx, int cy, int landZ) {
    const StaticTile* top = nullptr;
    for (const StaticTile& tile : statics) {
        if (tile.x != cx || tile.y != cy || tile.z < landZ) continue;
        if (!top || tile.z >= top->z) top = &tile;
    }
    return top;
}

std::array<const StaticTile*, 64> HighestStatics(const std::vector<StaticTile>& statics) {
    std::array<const StaticTile*, 64> top{};
    for (const StaticTile& tile : statics) {
        if (tile.x > 7 || tile.y > 7) continue;
        const StaticTile*& cell = top[static_cast<std::size_t>(tile.y) * 8 + tile.x];
        if (!cell || tile.z >= cell->z) cell = &tile;
    }
    return top;
}

}  // namespace qmk
