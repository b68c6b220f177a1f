// The .uop container reader on arbitrary bytes: tables, chains and entries must be checked against the
// file, and every entry it keeps must lie inside it. The entries are then read as art and map chunks.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "clientfiles/UopContainer.h"
#include "clientfiles/UopSources.h"
#include "clientfiles/ItemPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto container = qmk::UopContainer::open(std::make_unique<qmk::MemoryBytes>(data, size), nullptr);
    if (!container) return 0;
    qmk::UopArtSource art(std::move(container));
    qmk::Canvas canvas(qmk::kItemPictureWidth, qmk::kItemPictureHeight, 0);
    for (std::int64_t entry : {0x4000, 0x4001, 0}) {
        if (const auto record = art.record(entry)) {
            if (record->size() > size) std::abort();
            qmk::DrawArtRecord(canvas, *record);
        }
    }
    auto again = qmk::UopContainer::open(std::make_unique<qmk::MemoryBytes>(data, size), nullptr);
    if (auto map = qmk::UopMapSource::open(std::move(again), 0, nullptr)) {
        qmk::MapBlock block{};
        map->block(0, 0, block);
        map->block(map->geometry().blockColumns() - 1, map->geometry().blockRows() - 1, block);
    }
    return 0;
}
