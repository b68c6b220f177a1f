#include "clientfiles/ByteSource.h"
#include "files/PathText.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace qmk {

bool MemoryBytes::read(std::uint64_t offset, std::span<std::uint8_t> out) {
    if (!contains(offset, out.size())) return false;
    if (!out.empty()) std::memcpy(out.data(), bytes_.data() + offset, out.size());
    return true;
}

struct FileBytes::Handle {
    QFile file;
};

FileBytes::FileBytes(std::unique_ptr<Handle> handle, std::uint64_t size) : handle_(std::move(handle)), size_(size) {}

FileBytes::~FileBytes() = default;

std::unique_ptr<FileBytes> FileBytes::open(const std::string& path, std::string* error) {
    auto handle = std::make_unique<Handle>();
    handle->file.setFileName(PathToQString(path));
    // QFile shares the file for reading and writing on Windows too, so a running client is not disturbed.
    // Unbuffered: reads are scattered small records, and a buffer would refill 16 KB for each.
    if (!handle->file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (error) *error = "Cannot open file " + path;
        return nullptr;
    }
    const qint64 size = handle->file.size();
    return std::unique_ptr<FileBytes>(new FileBytes(std::move(handle), size > 0 ? static_cast<std::uint64_t>(size) : 0));
}

bool FileBytes::read(std::uint64_t offset, std::span<std::uint8_t> out) {
    if (!contains(offset, out.size())) return false;
    if (out.empty()) return true;
    QFile& file = handle_->file;
    if (!file.seek(static_cast<qint64>(offset))) return false;
    // The file can shrink under us while the client patches it: a short read is a failed read.
    const qint64 got = file.read(reinterpret_cast<char*>(out.data()), static_cast<qint64>(out.size()));
    return got == static_cast<qint64>(out.size());
}

bool ClientFileExists(const std::string& path) {
    const QFileInfo info(PathToQString(path));
    return info.exists() && !info.isDir();
}

}  // namespace qmk
