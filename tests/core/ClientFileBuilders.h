#pragma once
// Small client files written by the tests: art records and their index, maps, colour tables, statics.
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qmk::testing {

using Bytes = std::vector<std::uint8_t>;

inline void PutU16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void PutU32(Bytes& b, std::uint32_t v) {
    PutU16(b, v & 0xFFFF);
    PutU16(b, v >> 16);
}
inline void PutU64(Bytes& b, std::uint64_t v) {
    PutU32(b, static_cast<std::uint32_t>(v));
    PutU32(b, static_cast<std::uint32_t>(v >> 32));
}

inline QString In(const QDir& dir, const char* name) { return dir.filePath(QString::fromLatin1(name)); }

inline void WriteFile(const QString& path, const Bytes& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// One run of a picture row: skip `offset` pixels, then draw `pixels`.
struct ArtRun {
    std::uint16_t offset;
    std::vector<std::uint16_t> pixels;
};
using ArtRow = std::vector<ArtRun>;

// An art record: header {A, B}, width, height, line table, run data with (0,0) closing each row.
inline Bytes ArtRecord(std::uint16_t width, const std::vector<ArtRow>& rows, std::uint16_t a = 1, std::uint16_t b = 0) {
    Bytes runs;
    std::vector<std::uint16_t> starts;
    for (const ArtRow& row : rows) {
        starts.push_back(static_cast<std::uint16_t>(runs.size() / 2));
        for (const ArtRun& run : row) {
            PutU16(runs, run.offset);
            PutU16(runs, static_cast<std::uint32_t>(run.pixels.size()));
            for (std::uint16_t p : run.pixels) PutU16(runs, p);
        }
        PutU16(runs, 0);
        PutU16(runs, 0);
    }
    Bytes record;
    PutU16(record, a);
    PutU16(record, b);
    PutU16(record, width);
    PutU16(record, static_cast<std::uint32_t>(rows.size()));
    for (std::uint16_t s : starts) PutU16(record, s);
    record.insert(record.end(), runs.begin(), runs.end());
    return record;
}

// A rectangle of one colour, every row one run.
inline Bytes SolidArt(int width, int height, std::uint16_t colour) {
    std::vector<ArtRow> rows(static_cast<std::size_t>(height),
                          ArtRow{ArtRun{0, std::vector<std::uint16_t>(static_cast<std::size_t>(width), colour)}});
    return ArtRecord(static_cast<std::uint16_t>(width), rows);
}

// artidx.mul and art.mul holding `records` under item numbers; entries not given are -1. The index
// ends right after the highest item given.
struct ArtFiles {
    std::vector<std::pair<int, Bytes>> records;
    Bytes index;
    Bytes data;
    void build() {
        int highest = 0;
        for (const auto& r : records) highest = std::max(highest, r.first);
        index.clear();
        data.clear();
        std::vector<std::pair<std::int32_t, std::int32_t>> entries(static_cast<std::size_t>(0x4000 + highest + 1), {-1, -1});
        for (const auto& [item, bytes] : records) {
            entries[static_cast<std::size_t>(0x4000 + item)] = {static_cast<std::int32_t>(data.size()),
                                                                static_cast<std::int32_t>(bytes.size())};
            data.insert(data.end(), bytes.begin(), bytes.end());
        }
        for (const auto& [lookup, length] : entries) {
            PutU32(index, static_cast<std::uint32_t>(lookup));
            PutU32(index, static_cast<std::uint32_t>(length));
            PutU32(index, 0);
        }
    }
    void write(const QDir& dir) {
        build();
        WriteFile(dir.filePath(QStringLiteral("artidx.mul")), index);
        WriteFile(dir.filePath(QStringLiteral("art.mul")), data);
    }
};

struct TestCell {
    std::uint16_t tile;
    std::int8_t z;
};

// A map of `columns` x `rows` blocks, column-major, each cell from `cell(x, y)` in world tiles.
inline Bytes MapBytes(int columns, int rows, const std::function<TestCell(int, int)>& cell) {
    Bytes map;
    map.reserve(static_cast<std::size_t>(columns) * rows * 196);
    for (int bx = 0; bx < columns; ++bx) {
        for (int by = 0; by < rows; ++by) {
            PutU32(map, 0);
            for (int cy = 0; cy < 8; ++cy) {
                for (int cx = 0; cx < 8; ++cx) {
                    const TestCell c = cell(bx * 8 + cx, by * 8 + cy);
                    PutU16(map, c.tile);
                    map.push_back(static_cast<std::uint8_t>(c.z));
                }
            }
        }
    }
    return map;
}

// A .uop container. Entries go into tables of `perTable` slotBase, in the order given; a slot can be a hole.
struct UopFile {
    struct Entry {
        std::uint64_t hash = 0;
        Bytes payload;
        std::uint16_t compression = 0;
        bool hole = false;
    };
    std::vector<Entry> entries;
    std::size_t perTable = 100;
    std::uint32_t magic = 0x0050594D;

    Bytes build() const {
        Bytes out;
        PutU32(out, magic);
        PutU32(out, 5);
        PutU32(out, 0xFD23EC43);
        PutU64(out, 40);  // the first table right after the header
        PutU32(out, static_cast<std::uint32_t>(perTable));
        PutU32(out, static_cast<std::uint32_t>(entries.size()));
        while (out.size() < 40) out.push_back(0);
        // Tables first, each followed by its payloads; the offsets are patched once known.
        for (std::size_t first = 0; first < entries.size(); first += perTable) {
            const std::size_t count = std::min(perTable, entries.size() - first);
            const std::size_t table = out.size();
            PutU32(out, static_cast<std::uint32_t>(count));
            PutU64(out, 0);
            const std::size_t slotBase = out.size();
            out.resize(out.size() + count * 34, 0);
            for (std::size_t i = 0; i < count; ++i) {
                const Entry& e = entries[first + i];
                if (e.hole) continue;
                const std::size_t at = out.size();
                out.insert(out.end(), e.payload.begin(), e.payload.end());
                Bytes slot;
                PutU64(slot, at);
                PutU32(slot, 0);
                PutU32(slot, static_cast<std::uint32_t>(e.payload.size()));
                PutU32(slot, static_cast<std::uint32_t>(e.payload.size()));
                PutU64(slot, e.hash);
                PutU32(slot, 0);
                PutU16(slot, e.compression);
                std::copy(slot.begin(), slot.end(), out.begin() + static_cast<std::ptrdiff_t>(slotBase + i * 34));
            }
            if (first + perTable < entries.size()) {
                const std::uint64_t next = out.size();
                for (int b = 0; b < 8; ++b) out[table + 4 + b] = static_cast<std::uint8_t>(next >> (8 * b));
            }
        }
        return out;
    }
};

inline std::string UopName(const char* pattern, unsigned index) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, index);
    return name;
}

// tiledata.mul of either layout with the given items (everything else zero).
struct TileLayout {
    std::size_t land, entry, flagBytes, groups;
};
inline constexpr TileLayout kOlder{26, 37, 4, 512};      // 0x4000 items
inline constexpr TileLayout kCurrent{30, 41, 8, 2048};   // 0x10000 items, 3,188,736 bytes

struct TestItem {
    std::uint32_t id;
    std::uint32_t flags;
    std::uint8_t layer;
    std::string name;  // up to 20 bytes
};

inline std::vector<std::uint8_t> TileData(const TileLayout& layout, const std::vector<TestItem>& items) {
    const std::size_t landBytes = 512 * (4 + 32 * layout.land);
    const std::size_t groupBytes = 4 + 32 * layout.entry;
    std::vector<std::uint8_t> bytes(landBytes + layout.groups * groupBytes, 0);
    for (const TestItem& item : items) {
        const std::size_t at = landBytes + (item.id / 32) * groupBytes + 4 + (item.id % 32) * layout.entry;
        for (int b = 0; b < 4; ++b) bytes[at + b] = static_cast<std::uint8_t>(item.flags >> (8 * b));
        if (layout.flagBytes == 8) bytes[at + 4] = 0xFF;  // high flag bits the reader must not mistake for the layer
        bytes[at + layout.flagBytes + 1] = item.layer;
        std::copy(item.name.begin(), item.name.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at + layout.entry - 20));
    }
    return bytes;
}

}  // namespace qmk::testing
