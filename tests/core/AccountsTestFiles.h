#pragma once
// Small helpers for the account tests: files in a scratch directory laid out as a server's data folder,
// the real fixture pair, and the tree as an outline.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "accounts/AccountRecords.h"

namespace qmk::testing {

inline std::string ReadBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path;
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

inline std::string FixtureFile(const char* name) { return std::string(QMK_FIXTURES_DIR) + "/pol/data/" + name; }

// A POL directory in a scratch folder: <dir>/data/accounts.txt and pcs.txt.
struct PolDir {
    QTemporaryDir dir;
    PolDir() { QDir(dir.path()).mkpath(QStringLiteral("data")); }
    std::string root() const { return dir.path().toStdString(); }
    std::string accounts() const { return root() + "/data/accounts.txt"; }
    std::string pcs() const { return root() + "/data/pcs.txt"; }
};

// Texts in tree order, characters indented under their account.
inline std::string Outline(const AccountsFile& data) {
    std::string out;
    data.tree.walk([&](NodeId id) {
        out += std::string(data.tree.level(id) * 2, ' ') + data.tree.text(id) + '\n';
        return true;
    });
    return out;
}

}  // namespace qmk::testing
