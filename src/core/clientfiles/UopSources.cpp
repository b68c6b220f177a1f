/*
 * Serves art records and map blocks from .uop containers by entry name. UopArtSource turns an art
 * number into its zero-padded name and returns that entry's payload. UopMapSource::open collects
 * the map's chunks in order and sizes the map from their total length. After that, block and
 * column turn a block position into a linear index and copy raw block bytes from the chunk, or two
 * chunks, that hold it.
 */
#include "clientfiles/UopSources.h"

#include <algorithm>
#include <cstdio>

namespace qmk {

namespace {

std::string EntryName(const char* pattern, std::uint64_t index) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, static_cast<unsigned long long>(index));
    return name;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> UopArtSource::record(std::int64_t entry) {
    // Eight digits at most, so the name never outgrows the %08llu field.
    if (entry < 0 || entry > 99999999) return std::nullopt;
    const UopEntry* found = container_->find(EntryName("build/artlegacymul/%08llu.tga", static_cast<std::uint64_t>(entry)));
    // A compressed entry gives "no picture", never bytes we cannot decode.
    if (!found || found->storedSize == 0) return std::nullopt;
    return container_->payload(*found, kArtRecordLimit);
}

std::unique_ptr<UopMapSource> UopMapSource::open(std::unique_ptr<UopContainer> container, int mapNumber,
                                                 std::string* error) {
    auto source = std::unique_ptr<UopMapSource>(new UopMapSource);
    const std::string pattern = "build/map" + std::to_string(mapNumber) + "legacymul/%08llu.dat";
    std::uint64_t length = 0;
    for (std::uint64_t k = 0; k < 100000; ++k) {
        const UopEntry* chunk = container->find(EntryName(pattern.c_str(), k));
        // Chunks are numbered without gaps, so the first missing number ends the list.
        if (!chunk) break;
        source->chunks_.push_back(chunk);
        length += chunk->size;
    }
    const auto geometry = MapGeometryFor(mapNumber, length);
    if (!geometry) {
        if (error) *error = std::to_string(length) + " bytes of map fit no map size";
        return nullptr;
    }
    source->geometry_ = *geometry;
    source->container_ = std::move(container);
    return source;
}

bool UopMapSource::block(int bx, int by, MapBlock& out) { return column(bx, by, std::span(&out, 1)); }

bool UopMapSource::column(int bx, int by, std::span<MapBlock> out) {
    const auto first = geometry_.blockIndex(bx, by, static_cast<std::int64_t>(out.size()));
    if (!first) return false;
    // A column lies together inside a chunk, or in two when it crosses a chunk's end.
    std::uint64_t index = *first;
    std::size_t done = 0;
    while (done < out.size()) {
        // With index 4090 and 25 blocks, 6 come from chunk 0 starting at block 4090 and the other
        // 19 from chunk 1 starting at block 0.
        const std::uint64_t chunk = index / kBlocksPerMapChunk;
        // Blocks read before a missing chunk stay filled in out.
        if (chunk >= chunks_.size()) return false;
        const std::size_t inChunk = static_cast<std::size_t>(
            std::min<std::uint64_t>(out.size() - done, kBlocksPerMapChunk - index % kBlocksPerMapChunk));
        // The bytes go straight into the MapBlocks' storage, kMapBlockBytes per block.
        const std::span bytes(reinterpret_cast<std::uint8_t*>(out.data() + done), inChunk * kMapBlockBytes);
        if (!container_->readPayload(*chunks_[chunk], (index % kBlocksPerMapChunk) * kMapBlockBytes, bytes)) return false;
        done += inChunk;
        index += inChunk;
    }
    return true;
}

}  // namespace qmk
