#pragma once
// Item pictures and map blocks out of the .uop containers of current clients. The payloads are the same
// bytes as the .mul records, so the decoders draw the same pixels from either.
#include <memory>
#include <vector>

#include "clientfiles/ArtSource.h"
#include "clientfiles/MapSource.h"
#include "clientfiles/UopContainer.h"

namespace qmk {

// artLegacyMUL.uop: art entry i is "build/artlegacymul/%08u.tga".
class UopArtSource final : public ArtSource {
public:
    explicit UopArtSource(std::unique_ptr<UopContainer> container) : container_(std::move(container)) {}
    std::optional<std::vector<std::uint8_t>> record(std::int64_t entry) override;

private:
    std::unique_ptr<UopContainer> container_;
};

// mapNLegacyMUL.uop: chunk k ("build/mapNlegacymul/%08u.dat") holds blocks k * 4096 ... k * 4096 + 4095
// of mapN.mul.
class UopMapSource final : public MapSource {
public:
    // nullptr with `error` set when the chunks add up to no map size of the facet.
    static std::unique_ptr<UopMapSource> open(std::unique_ptr<UopContainer> container, int mapNumber,
                                              std::string* error);
    MapGeometry geometry() const override { return geometry_; }
    bool block(int bx, int by, MapBlock& out) override;
    bool column(int bx, int by, std::span<MapBlock> out) override;

private:
    std::unique_ptr<UopContainer> container_;
    std::vector<const UopEntry*> chunks_;
    MapGeometry geometry_;
};

inline constexpr std::uint64_t kBlocksPerMapChunk = 4096;

}  // namespace qmk
