/*
 * Reads the item half of tiledata.mul. The file length picks one of two layouts, the land half is
 * skipped whole, and the item groups after it are walked entry by entry into TileItems in id
 * order. SingularName works separately on the names this yields.
 */
#include "clientfiles/TileData.h"

#include "clientfiles/ByteSource.h"

namespace qmk {

namespace {

struct Layout {
    std::size_t landEntry;
    std::size_t itemEntry;
    std::size_t flagBytes;
};
constexpr Layout kOlder{26, 37, 4};
constexpr Layout kCurrent{30, 41, 8};
constexpr std::size_t kLandGroups = 512;
constexpr std::size_t kGroupHeader = 4;
constexpr std::size_t kEntriesPerGroup = 32;
constexpr std::size_t kNameBytes = 20;
constexpr std::uint64_t kCurrentFromLength = 3188736;

std::size_t LandBytes(const Layout& layout) { return kLandGroups * (kGroupHeader + kEntriesPerGroup * layout.landEntry); }
std::size_t ItemGroupBytes(const Layout& layout) { return kGroupHeader + kEntriesPerGroup * layout.itemEntry; }

bool Fits(const Layout& layout, std::size_t length) {
    return length > LandBytes(layout) && (length - LandBytes(layout)) % ItemGroupBytes(layout) == 0;
}

}  // namespace

TileDataItems ReadTileDataItems(std::span<const std::uint8_t> bytes) {
    TileDataItems result;
    const Layout* layout = nullptr;
    // The length threshold keeps the two layouts apart. At exactly 3,188,736 bytes, the current
    // layout leaves 3,188,736 - 512 * 964 = 2,695,168 bytes, which is 2048 groups of 1316 bytes,
    // or 65,536 items.
    if (bytes.size() >= kCurrentFromLength && Fits(kCurrent, bytes.size()))
        layout = &kCurrent;
    else if (bytes.size() < kCurrentFromLength && Fits(kOlder, bytes.size()))
        layout = &kOlder;
    if (!layout) {
        result.error = "tiledata.mul: " + std::to_string(bytes.size()) + " bytes fit neither known layout";
        return result;
    }
    const std::size_t groups = (bytes.size() - LandBytes(*layout)) / ItemGroupBytes(*layout);
    result.items.reserve(groups * kEntriesPerGroup);
    std::size_t at = LandBytes(*layout);
    std::uint32_t id = 0;
    for (std::size_t g = 0; g < groups; ++g) {
        at += kGroupHeader;
        // id runs on across groups, so entry e of group g is item g * 32 + e.
        for (std::size_t e = 0; e < kEntriesPerGroup; ++e, ++id, at += layout->itemEntry) {
            TileItem item;
            item.id = id;
            item.flags = U32At(bytes, at);
            // The quality byte comes one byte after the flags: offset 9 in the current layout and
            // offset 5 in the older one.
            item.layer = bytes[at + layout->flagBytes + 1];
            // The name fills the entry's last 20 bytes, for example from offset 21 of a 41-byte
            // entry.
            const std::size_t nameAt = at + layout->itemEntry - kNameBytes;
            std::size_t length = 0;
            while (length < kNameBytes && bytes[nameAt + length] != 0) ++length;
            // A name that uses all 20 bytes has no NUL and is kept whole.
            item.name.assign(reinterpret_cast<const char*>(bytes.data() + nameAt), length);
            result.items.push_back(std::move(item));
        }
    }
    return result;
}

std::string SingularName(std::string_view name) {
    std::string out;
    std::size_t i = 0;
    while (i < name.size()) {
        // A '%' without a closing '%' is copied as plain text.
        const std::size_t close = name[i] == '%' ? name.find('%', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += name[i++];
            continue;
        }
        const std::string_view marker = name.substr(i + 1, close - i - 1);
        // Only the part after the slash is kept, so "loa%ves/f%" gives "loaf"; a marker with no
        // slash adds nothing.
        if (const std::size_t slash = marker.find('/'); slash != std::string_view::npos) out += marker.substr(slash + 1);
        i = close + 1;
    }
    return out;
}

}  // namespace qmk
