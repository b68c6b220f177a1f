/*
 * Writes a file atomically through QSaveFile and, before replacing an existing one, copies it to
 * the first free backup name.
 */
#include "files/ReplaceWithBackup.h"
#include "files/PathText.h"

#include <QFile>
#include <QSaveFile>

namespace qmk {

ReplaceResult WriteWholeFile(const std::string& path, const std::string& bytes) {
    ReplaceResult result;
    QSaveFile file(PathToQString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = file.errorString().toStdString();
        return result;
    }
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        result.error = file.errorString().toStdString();
        // Cancelling keeps commit from moving the partly written temporary file over the target.
        file.cancelWriting();
        return result;
    }
    // Until commit succeeds the target still holds its old content.
    if (!file.commit()) {
        result.error = file.errorString().toStdString();
        return result;
    }
    result.ok = true;
    return result;
}

ReplaceResult ReplaceKeepingBackup(const std::string& path, const std::string& bytes) {
    std::string backup;
    if (QFile::exists(PathToQString(path))) {
        backup = path + ".bak";
        // If path.bak is already there, path.bak2 is tried, then path.bak3, until a name is free.
        for (int n = 2; QFile::exists(PathToQString(backup)); ++n) backup = path + ".bak" + std::to_string(n);
        // Copied, not moved: if the new file cannot be written, the old one is still in its place.
        QFile old(PathToQString(path));
        if (!old.copy(PathToQString(backup))) {
            ReplaceResult failed;
            failed.error = "cannot keep a backup as " + backup + ": " + old.errorString().toStdString();
            return failed;
        }
    }
    ReplaceResult result = WriteWholeFile(path, bytes);
    // backupPath is reported only when the new file was written; otherwise it stays empty.
    if (result.ok) result.backupPath = backup;
    return result;
}

}  // namespace qmk
