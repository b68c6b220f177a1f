#pragma once
// Where item pictures come from: the bytes of one art record, whichever file form the client ships.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "clientfiles/ByteSource.h"

namespace qmk {

// Item number n is art entry n + 0x4000; the entries below are land tiles.
inline constexpr std::int64_t kFirstItemArtEntry = 0x4000;

// A bogus length in an index must not make us read a whole file: the largest real record (1024 rows of
// 2048 pixels) is a few megabytes.
inline constexpr std::uint64_t kArtRecordLimit = 16u << 20;

class ArtSource {
public:
    virtual ~ArtSource() = default;
    // The record's bytes, or std::nullopt when the client has no picture under that entry (an entry
    // marked empty, one beyond the index, one pointing past the data, one we cannot decompress).
    virtual std::optional<std::vector<std::uint8_t>> record(std::int64_t entry) = 0;
};

// artidx.mul (12-byte entries {i32 offset, i32 length, i32 unused}) and art.mul.
class MulArtSource final : public ArtSource {
public:
    MulArtSource(std::unique_ptr<ByteSource> index, std::unique_ptr<ByteSource> data)
        : index_(std::move(index)), data_(std::move(data)) {}
    std::optional<std::vector<std::uint8_t>> record(std::int64_t entry) override;

private:
    std::unique_ptr<ByteSource> index_;
    std::unique_ptr<ByteSource> data_;
};

}  // namespace qmk
