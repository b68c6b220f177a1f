#pragma once
// What the account file was when it was read, to refuse a save over a file another program (the server)
// has rewritten since. Size, modification time at full resolution and a hash of the bytes: a rewrite
// within the same second, or at the same size, still shows.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qmk {

struct FileFingerprint {
    bool exists = false;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::string digest;  // BLAKE2b of the bytes (several times faster here than SHA-256); empty when unread

    bool operator==(const FileFingerprint&) const = default;
};

struct FileSnapshot {
    FileFingerprint fingerprint;
    std::string bytes;
};

// The file's bytes and fingerprint. A missing file gives a snapshot with exists false and no bytes;
// std::nullopt, with the reason in *error, when the file exists but cannot be read.
std::optional<FileSnapshot> SnapshotFile(const std::string& path, std::string* error = nullptr);
// The size and time the file has now, with the hash of bytes the caller knows it holds.
FileFingerprint FingerprintWithBytes(const std::string& path, std::string_view bytes);
std::string DigestOf(std::string_view bytes);

}  // namespace qmk
