// The item picture and the radar map as the window draws them: files opened, read and decoded on each
// call, as happens on every click in the catalogues.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "clientfiles/ItemPicture.h"
#include "clientfiles/RadarMap.h"
#include "clientfiles/UopContainer.h"
#include "clientfiles/UopHash.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Values are written little-endian, low byte first. Put16 keeps only the low 16 bits, and Put32
// writes the low half, then the high half, so 0x12345678 becomes 78 56 34 12.
void Put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// Writes `bytes` at `offset` of a file of `size` bytes (the rest left as a sparse run of zeros).
void WriteAt(const QString& path, std::uint64_t size, std::uint64_t offset, const Bytes& bytes) {
    QFile file(path);
    // If the file cannot be opened, it is left untouched and nothing reports the failure.
    if (!file.open(QIODevice::ReadWrite)) return;
    // The file is resized only when its size differs, so later calls to the same file keep the
    // bytes already written. Growing the file fills the new part with zeros.
    if (static_cast<std::uint64_t>(file.size()) != size) file.resize(static_cast<qint64>(size));
    file.seek(static_cast<qint64>(offset));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// The header and both tables must fit below this offset. For 112 chunks they take 40 + (12 + 100 *
// 34) + (12 + 12 * 34) = 3872 bytes.
constexpr std::uint64_t kUopDataStart = 4096;
// One chunk is 4096 blocks of 196 bytes each: a 4-byte header plus 64 cells of 3 bytes, as built
// in Clients().
constexpr std::uint64_t kChunkBytes = 4096 * 196;

// map0LegacyMUL.uop holding `mapSize` bytes of map in chunks laid end to end from kUopDataStart, so a
// byte at offset o of map0.mul sits at kUopDataStart + o. Two tables, as the client's has.
void WriteUopFrame(const QString& path, std::uint64_t mapSize) {
    // This rounds up. For the 89,915,392-byte map it gives exactly 112 chunks, the count
    // BM_OpenMapContainerTablesOnly checks.
    const std::uint64_t chunks = (mapSize + kChunkBytes - 1) / kChunkBytes;
    Bytes head;
    Put32(head, 0x0050594D);
    Put32(head, 5);
    Put32(head, 0xFD23EC43);
    // 40 is where the loop below starts the first table, right after the padding to 40 bytes.
    Put32(head, 40);
    Put32(head, 0);
    Put32(head, 100);
    Put32(head, static_cast<std::uint32_t>(chunks));
    while (head.size() < 40) head.push_back(0);
    for (std::uint64_t first = 0; first < chunks; first += 100) {
        const std::uint64_t count = std::min<std::uint64_t>(100, chunks - first);
        // The next table's offset is the current header size, plus this table's 12-byte head, plus
        // 34 bytes per entry. The first table, at 40, points to 3452, and the last table stores 0.
        const std::uint64_t next = first + 100 < chunks ? head.size() + 12 + count * 34 : 0;
        Put32(head, static_cast<std::uint32_t>(count));
        Put32(head, static_cast<std::uint32_t>(next));
        Put32(head, 0);
        // Each entry is 34 bytes: the 64-bit data offset, a zero, the size twice, the 64-bit name
        // hash, then four and two zero bytes.
        for (std::uint64_t k = first; k < first + count; ++k) {
            // Since the map size is a whole number of chunks here, every chunk, the last one
            // included, is full.
            const std::uint64_t size = std::min(kChunkBytes, mapSize - k * kChunkBytes);
            const std::uint64_t offset = kUopDataStart + k * kChunkBytes;
            Put32(head, static_cast<std::uint32_t>(offset));
            Put32(head, static_cast<std::uint32_t>(offset >> 32));
            Put32(head, 0);
            Put32(head, static_cast<std::uint32_t>(size));
            Put32(head, static_cast<std::uint32_t>(size));
            char name[64];
            // An entry holds the hash of its chunk's name, not the name itself. The names number
            // chunks from 0, zero-padded to eight digits.
            std::snprintf(name, sizeof name, "build/map0legacymul/%08u.dat", static_cast<unsigned>(k));
            const std::uint64_t hash = qmk::UopNameHash(name);
            Put32(head, static_cast<std::uint32_t>(hash));
            Put32(head, static_cast<std::uint32_t>(hash >> 32));
            Put32(head, 0);
            Put16(head, 0);
        }
    }
    // Only the header and tables are written. The file is sized for all the map data, which stays
    // zero apart from the town columns written later.
    WriteAt(path, kUopDataStart + mapSize, 0, head);
}

// Both directories are deleted when the statics are destroyed at program exit.
struct ClientDirs {
    QTemporaryDir mul;  // map0.mul
    QTemporaryDir uop;  // map0LegacyMUL.uop
};

// A current client's Felucca (7168 x 4096) whose area around (1500, 1600) is a dense town: varied land
// and about 40 statics per block (walls, floors, roofs at several heights), in both file forms.
const ClientDirs& Clients() {
    static ClientDirs dirs;
    // The flag makes every call after the first return the directories already built.
    static bool built = false;
    if (built) return dirs;
    built = true;
    const QDir d(dirs.mul.path());
    const QDir u(dirs.uop.path());
    // A fixed seed gives the same town, statics and picture on every run.
    std::mt19937 random(11);
    constexpr int kBlockRows = 512;
    // That is 896 block columns by 512 rows of 8 x 8 tiles (7168 x 4096), at 196 bytes per block.
    const std::uint64_t mapSize = 896ull * kBlockRows * 196;
    WriteUopFrame(u.filePath(QStringLiteral("map0LegacyMUL.uop")), mapSize);
    Bytes index, statics;
    index.resize(896ull * kBlockRows * 12, 0);
    // The town covers columns 162 to 212 and rows 184 to 216 around block (187, 200). That is 51
    // columns of 33 blocks, or 1683 blocks in all.
    for (int bx = 1500 / 8 - 25; bx <= 1500 / 8 + 25; ++bx) {
        Bytes column;
        for (int by = 1600 / 8 - 16; by <= 1600 / 8 + 16; ++by) {
            Put32(column, 0);
            for (int c = 0; c < 64; ++c) {
                Put16(column, random() % 0x4000);
                column.push_back(static_cast<std::uint8_t>(random() % 20));
            }
            // Blocks are ordered column by column, at bx * 512 + by. Block (187, 200) therefore
            // has its 12-byte index entry at 95,944 * 12 = 1,151,328.
            const std::size_t at = (static_cast<std::size_t>(bx) * kBlockRows + by) * 12;
            const std::uint32_t offset = static_cast<std::uint32_t>(statics.size());
            // Each static takes 7 bytes: a 16-bit id, x and y within the block (0 to 7), a height
            // below 40, and two zero bytes.
            for (int s = 0; s < 40; ++s) {
                Put16(statics, random() % 0x4000);
                statics.push_back(static_cast<std::uint8_t>(random() % 8));
                statics.push_back(static_cast<std::uint8_t>(random() % 8));
                statics.push_back(static_cast<std::uint8_t>(random() % 40));
                Put16(statics, 0);
            }
            // The entry stores the statics offset in bytes 0 to 3 and the length 280 (40 statics
            // of 7 bytes) in bytes 4 and 5. Its other bytes stay zero.
            for (int i = 0; i < 4; ++i) index[at + i] = static_cast<std::uint8_t>(offset >> (8 * i));
            index[at + 4] = static_cast<std::uint8_t>(40 * 7);
            index[at + 5] = static_cast<std::uint8_t>((40 * 7) >> 8);
        }
        // Within a column, the rows follow each other in the file. The 33 blocks therefore form
        // one run of 6468 bytes, starting at the first row's offset.
        const std::uint64_t at = (static_cast<std::uint64_t>(bx) * kBlockRows + (1600 / 8 - 16)) * 196;
        WriteAt(d.filePath(QStringLiteral("map0.mul")), mapSize, at, column);
        // The same run goes into the container at kUopDataStart plus the same offset, because its
        // chunks lie end to end from there.
        WriteAt(u.filePath(QStringLiteral("map0LegacyMUL.uop")), kUopDataStart + mapSize, kUopDataStart + at, column);
    }
    Bytes colours;
    for (std::uint32_t t = 0; t < 0x14000; ++t) Put16(colours, t * 37 % 0x8000);
    // The index, statics and colour files are identical in both directories. Only the form of the
    // map differs.
    for (const QDir* dir : {&d, &u}) {
        WriteAt(dir->filePath(QStringLiteral("staidx0.mul")), index.size(), 0, index);
        WriteAt(dir->filePath(QStringLiteral("statics0.mul")), statics.size(), 0, statics);
        WriteAt(dir->filePath(QStringLiteral("radarcol.mul")), colours.size(), 0, colours);
    }

    // One 44 x 88 item picture with a few runs per row, the shape of a typical wall or tree.
    Bytes record;
    Put32(record, 1);
    Put16(record, 44);
    Put16(record, 88);
    Bytes runs;
    for (int row = 0; row < 88; ++row) {
        // Each row's start is stored as an offset into the run data, counted in 16-bit words.
        Put16(record, static_cast<std::uint32_t>(runs.size() / 2));
        for (int r = 0; r < 3; ++r) {
            // Each run is a pair, 2 and 10, followed by ten 15-bit colours. The 10 matches the
            // number of colours that follow.
            Put16(runs, 2);
            Put16(runs, 10);
            for (int p = 0; p < 10; ++p) Put16(runs, random() % 0x8000);
        }
        // A zero pair closes each row.
        Put16(runs, 0);
        Put16(runs, 0);
    }
    record.insert(record.end(), runs.begin(), runs.end());
    // Every entry before index 0x4000 + 3821 is all 0xFF bytes. The one appended entry points at
    // offset 0 of art.mul with the record's full length. BM_ItemPictureFromMul asks for item 3821.
    Bytes artIndex(static_cast<std::size_t>(0x4000 + 3821) * 12, 0xFF);
    Put32(artIndex, 0);
    Put32(artIndex, static_cast<std::uint32_t>(record.size()));
    Put32(artIndex, 0);
    WriteAt(d.filePath(QStringLiteral("artidx.mul")), artIndex.size(), 0, artIndex);
    WriteAt(d.filePath(QStringLiteral("art.mul")), record.size(), 0, record);
    return dirs;
}

template <bool fromUop>
void BM_RadarMapWithStatics(benchmark::State& state) {
    const std::string directory = (fromUop ? Clients().uop : Clients().mul).path().toStdString();
    // The canvas is created once and redrawn on every iteration.
    qmk::Canvas canvas(qmk::kRadarWidth, qmk::kRadarHeight, 0);
    for (auto _ : state) {
        const qmk::RadarResult result = qmk::RenderRadarMap(directory, 0, "1500", "1600", canvas);
        if (result.outcome != qmk::RadarResult::Outcome::Drawn) {
            state.SkipWithError(result.message.c_str());
            // SkipWithError does not leave the loop, so the return is needed to stop after the
            // first failure.
            return;
        }
        benchmark::DoNotOptimize(canvas.rgb.data());
    }
}
// Name replaces the template argument with a readable /mul or /uop suffix.
BENCHMARK_TEMPLATE(BM_RadarMapWithStatics, false)->Name("BM_RadarMapWithStatics/mul")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_RadarMapWithStatics, true)->Name("BM_RadarMapWithStatics/uop")->Unit(benchmark::kMillisecond);

// Opening the 90 MB map container: the header and its two tables, no payload.
void BM_OpenMapContainerTablesOnly(benchmark::State& state) {
    const std::string path = Clients().uop.filePath(QStringLiteral("map0LegacyMUL.uop")).toStdString();
    for (auto _ : state) {
        auto bytes = qmk::FileBytes::open(path, nullptr);
        // If the file does not open, the container is never attempted and the null check below
        // reports it.
        auto container = bytes ? qmk::UopContainer::open(std::move(bytes), nullptr) : nullptr;
        if (!container || container->entryCount() != 112) {
            state.SkipWithError("the container did not open with its 112 chunks");
            return;
        }
        benchmark::DoNotOptimize(container.get());
    }
}
BENCHMARK(BM_OpenMapContainerTablesOnly)->Unit(benchmark::kMicrosecond);

void BM_ItemPictureFromMul(benchmark::State& state) {
    // Only the mul directory holds artidx.mul and art.mul.
    const std::string directory = Clients().mul.path().toStdString();
    qmk::Canvas canvas;
    for (auto _ : state) {
        const qmk::PictureResult result = qmk::RenderItemPicture(directory, 3821, 0xF0F0F0, canvas);
        if (result.outcome != qmk::PictureOutcome::Drawn) {
            state.SkipWithError("the picture was not drawn");
            return;
        }
        benchmark::DoNotOptimize(canvas.rgb.data());
    }
}
BENCHMARK(BM_ItemPictureFromMul)->Unit(benchmark::kMicrosecond);

}  // namespace
