/*
 * Builds fingerprints of a file from its existence, size, modification time and a BLAKE2b-256
 * hash, and snapshots that pair a fingerprint with the bytes. StatOnly gathers the metadata
 * through std::filesystem. SnapshotFile adds the bytes read through QFile and their hash.
 * FingerprintWithBytes pairs fresh metadata with the hash of bytes the caller supplies, without
 * reading the file.
 */
#include "accounts/FileFingerprint.h"
#include "files/PathText.h"

#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace qmk {

namespace {

// Building from a u8string makes the path's bytes read as UTF-8 whatever the locale.
std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// Size and modification time, without the hash. exists is false for a missing file.
FileFingerprint StatOnly(const std::string& path) {
    FileFingerprint fp;
    std::error_code ec;
    const auto p = PathOf(path);
    const auto status = std::filesystem::status(p, ec);
    // A failed status gives the default fingerprint, as for a missing file. A failed size or time
    // query leaves only that field at 0.
    if (ec || !std::filesystem::exists(status)) return fp;
    fp.exists = true;
    const auto size = std::filesystem::file_size(p, ec);
    if (!ec) fp.size = size;
    const auto time = std::filesystem::last_write_time(p, ec);
    if (!ec)
        fp.modifiedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
    return fp;
}

}  // namespace

// The 32-byte digest as 64 lowercase hex characters.
std::string DigestOf(std::string_view bytes) {
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Blake2b_256)
        .toHex()
        .toStdString();
}

std::optional<FileSnapshot> SnapshotFile(const std::string& path, std::string* error) {
    FileSnapshot snap;
    snap.fingerprint = StatOnly(path);
    if (!snap.fingerprint.exists) return snap;
    QFile file(PathToQString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString().toStdString();
        return std::nullopt;
    }
    // Straight into the string, one read for the size known now and more while the file grows.
    std::size_t got = 0;
    snap.bytes.resize(std::max<std::size_t>(static_cast<std::size_t>(file.size()), 4096));
    for (;;) {
        const qint64 n = file.read(snap.bytes.data() + got, static_cast<qint64>(snap.bytes.size() - got));
        if (n < 0) {
            if (error) *error = file.errorString().toStdString();
            return std::nullopt;
        }
        got += static_cast<std::size_t>(n);
        // A read that fills the buffer may not have reached the end, so the buffer doubles and
        // reading goes on until a short or empty read. For a 10000-byte file: the buffer starts at
        // 10000 and is filled, it grows to 20000, the next read gives 0, and the string is cut
        // back to 10000.
        if (n == 0 || got < snap.bytes.size()) break;
        snap.bytes.resize(snap.bytes.size() * 2);
    }
    snap.bytes.resize(got);
    // The hash covers the bytes actually read, while size and time were taken before the read.
    snap.fingerprint.digest = DigestOf(snap.bytes);
    return snap;
}

FileFingerprint FingerprintWithBytes(const std::string& path, std::string_view bytes) {
    FileFingerprint fp = StatOnly(path);
    fp.digest = DigestOf(bytes);
    return fp;
}

}  // namespace qmk
