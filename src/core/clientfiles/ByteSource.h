#pragma once
// Read-only bytes of a client file, read by offset. Every read is checked against the size: a read that
// does not lie wholly inside the bytes fails and leaves nothing half-read, so a decoder never reads
// outside a file however its offsets were corrupted.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qmk {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t size() const = 0;
    // Fills `out` from `offset`; false (and nothing promised about `out`) when it would pass the end.
    virtual bool read(std::uint64_t offset, std::span<std::uint8_t> out) = 0;

    bool contains(std::uint64_t offset, std::uint64_t length) const { return RangeWithin(size(), offset, length); }

    // Whether `length` bytes from `offset` lie inside `size` bytes; no sum is formed, so corrupt offsets
    // near 2^64 cannot wrap round into range.
    static constexpr bool RangeWithin(std::uint64_t size, std::uint64_t offset, std::uint64_t length) {
        return offset <= size && length <= size - offset;
    }
};

// Bytes held in memory (tests, fuzzing, a payload already read).
class MemoryBytes final : public ByteSource {
public:
    explicit MemoryBytes(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    MemoryBytes(const std::uint8_t* data, std::size_t size) : bytes_(data, data + size) {}
    std::uint64_t size() const override { return bytes_.size(); }
    bool read(std::uint64_t offset, std::span<std::uint8_t> out) override;

private:
    std::vector<std::uint8_t> bytes_;
};

// A file opened read-only while other programs (the game client) keep reading and writing it. Closed
// when the object goes, so every path out of a decoder closes it.
class FileBytes final : public ByteSource {
public:
    ~FileBytes() override;
    // nullptr and `error` set to "Cannot open file <path>" when the file cannot be opened.
    static std::unique_ptr<FileBytes> open(const std::string& path, std::string* error);
    std::uint64_t size() const override { return size_; }
    bool read(std::uint64_t offset, std::span<std::uint8_t> out) override;

private:
    struct Handle;
    explicit FileBytes(std::unique_ptr<Handle> handle, std::uint64_t size);
    std::unique_ptr<Handle> handle_;
    std::uint64_t size_ = 0;
};

// Whether a client file is there at all (the item picture stays blank without a message when not).
bool ClientFileExists(const std::string& path);

// Little-endian values out of a byte span; the caller has checked the span's length.
inline std::uint16_t U16At(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
inline std::uint32_t U32At(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
inline std::uint64_t U64At(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint64_t>(U32At(b, at)) | (static_cast<std::uint64_t>(U32At(b, at + 4)) << 32);
}

}  // namespace qmk
