/*
 * Opens a .uop container. After checking the magic in the 28-byte header, it follows the chain of
 * tables from the offset at header byte 12; each table holds a count, the next table's offset and
 * 34-byte entries. Usable entries go into a map from name hash to payload location, which find
 * serves from. payload and readPayload then read uncompressed bytes through the ByteSource that
 * the container takes over at the end of open.
 */
#include "clientfiles/UopContainer.h"

#include <array>
#include <unordered_set>

#include "clientfiles/UopHash.h"

namespace qmk {

namespace {

constexpr std::uint32_t kMagic = 0x0050594D;  // "MYP\0"
constexpr std::size_t kHeaderBytes = 28;
constexpr std::size_t kTableHeaderBytes = 12;
constexpr std::size_t kEntryBytes = 34;

}  // namespace

std::unique_ptr<UopContainer> UopContainer::open(std::unique_ptr<ByteSource> bytes, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return nullptr;
    };
    std::array<std::uint8_t, kHeaderBytes> header{};
    if (!bytes->read(0, header)) return fail("too short for a .uop header");
    if (U32At(header, 0) != kMagic) return fail("not a .uop container (wrong magic)");

    auto container = std::unique_ptr<UopContainer>(new UopContainer);
    std::unordered_set<std::uint64_t> duplicates;
    std::unordered_set<std::uint64_t> visited;
    std::uint64_t tableOffset = U64At(header, 12);
    std::vector<std::uint8_t> table;
    while (tableOffset != 0) {
        // A revisited offset means a cycle, which would otherwise be followed forever.
        if (!visited.insert(tableOffset).second) return fail("the chain of tables loops");
        std::array<std::uint8_t, kTableHeaderBytes> head{};
        if (!bytes->read(tableOffset, head)) return fail("a table lies past the end of the file");
        const auto count = static_cast<std::int32_t>(U32At(head, 0));
        const std::uint64_t next = U64At(head, 4);
        if (count < 0) return fail("a table with a negative entry count");
        // Checked before allocating: a corrupt count must not ask for gigabytes.
        const std::uint64_t tableBytes = static_cast<std::uint64_t>(count) * kEntryBytes;
        // count * 34 cannot overflow 64 bits, since count is below 2^31.
        if (!bytes->contains(tableOffset + kTableHeaderBytes, tableBytes)) return fail("a table lies past the end of the file");
        // One buffer serves every table in the chain.
        table.resize(static_cast<std::size_t>(tableBytes));
        if (!bytes->read(tableOffset + kTableHeaderBytes, table)) return fail("a table lies past the end of the file");
        for (std::size_t at = 0; at < table.size(); at += kEntryBytes) {
            const std::span<const std::uint8_t> e(table.data() + at, kEntryBytes);
            const std::uint64_t offset = U64At(e, 0);
            if (offset == 0) continue;  // a hole: later entries still count
            const std::uint32_t headerLength = U32At(e, 8);
            UopEntry entry;
            // The payload starts after the entry's own header.
            entry.payloadOffset = offset + headerLength;
            entry.storedSize = U32At(e, 12);
            entry.size = U32At(e, 16);
            entry.compression = U16At(e, 32);
            const std::uint64_t hash = U64At(e, 20);
            // An entry whose bytes lie past the end is dropped on its own; the rest of the table
            // still loads.
            if (offset > bytes->size() || !bytes->contains(entry.payloadOffset, entry.storedSize)) continue;
            // Remembering removed hashes drops a third copy as well; without this, it would be
            // inserted again after the erase.
            if (duplicates.contains(hash)) continue;
            if (!container->entries_.emplace(hash, entry).second) {
                // Two entries under one name: neither can be trusted to be the one meant.
                container->entries_.erase(hash);
                duplicates.insert(hash);
            }
        }
        tableOffset = next;
    }
    // Kept only on success: every fail path returns before this line, and the ByteSource is
    // destroyed with the function's argument.
    container->bytes_ = std::move(bytes);
    return container;
}

const UopEntry* UopContainer::find(std::uint64_t hash) const {
    const auto found = entries_.find(hash);
    return found == entries_.end() ? nullptr : &found->second;
}

const UopEntry* UopContainer::find(std::string_view name) const { return find(UopNameHash(name)); }

std::optional<std::vector<std::uint8_t>> UopContainer::payload(const UopEntry& entry, std::uint64_t limit) {
    if (entry.compression != 0) return std::nullopt;
    // The read is capped, so a 5,000-byte entry with a limit of 4,096 yields its first 4,096
    // bytes.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min<std::uint64_t>(entry.storedSize, limit)));
    if (!bytes_->read(entry.payloadOffset, bytes)) return std::nullopt;
    return bytes;
}

bool UopContainer::readPayload(const UopEntry& entry, std::uint64_t offset, std::span<std::uint8_t> out) {
    // The requested range is checked against storedSize before the file offset is formed.
    if (entry.compression != 0 || !ByteSource::RangeWithin(entry.storedSize, offset, out.size())) return false;
    return bytes_->read(entry.payloadOffset + offset, out);
}

}  // namespace qmk
