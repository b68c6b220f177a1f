#pragma once
// A .uop container (artLegacyMUL.uop, map0LegacyMUL.uop, ...): its chain of entry tables read once, the
// entries kept by the hash of their names. Only the tables are read here, never the payloads.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "clientfiles/ByteSource.h"

namespace qmk {

struct UopEntry {
    std::uint64_t payloadOffset = 0;  // the entry's offset plus its header length
    std::uint32_t storedSize = 0;     // bytes in the file
    std::uint32_t size = 0;           // bytes once decompressed
    std::uint16_t compression = 0;    // 0 none, 1 zlib, 3 another scheme
};

class UopContainer {
public:
    // nullptr with `error` set when the header or the table chain is unusable (wrong magic, a table past
    // the end, a chain that loops). Entries whose payload lies past the end, and hashes found twice,
    // are left out: they read as absent.
    static std::unique_ptr<UopContainer> open(std::unique_ptr<ByteSource> bytes, std::string* error);

    const UopEntry* find(std::uint64_t hash) const;
    const UopEntry* find(std::string_view name) const;
    std::size_t entryCount() const { return entries_.size(); }
    // The stored bytes of an uncompressed entry, at most `limit` of them; std::nullopt for a compressed
    // entry or a failed read.
    std::optional<std::vector<std::uint8_t>> payload(const UopEntry& entry, std::uint64_t limit);
    // Reads `out.size()` bytes at `offset` inside an uncompressed entry's payload.
    bool readPayload(const UopEntry& entry, std::uint64_t offset, std::span<std::uint8_t> out);

private:
    std::unique_ptr<ByteSource> bytes_;
    std::unordered_map<std::uint64_t, UopEntry> entries_;
};

}  // namespace qmk
