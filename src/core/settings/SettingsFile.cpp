/*
 * Moves a Settings to and from its file on disk. Reading hands the path to LineReader::open and
 * feeds its lines to ApplySettingsLines. Writing joins the default or saved lines with CR LF and
 * passes them to WriteAtomically, which goes through QSaveFile. LoadSettingsFile checks whether
 * the file exists first: if it does not, it writes the default file and leaves the settings
 * untouched. Errors come back as UTF-8 text in the result rather than as exceptions.
 */
#include "settings/SettingsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "files/PathText.h"
#include "text/LineReader.h"

namespace qmk {

namespace {

// Sets ok to false and stores the Qt reason as UTF-8. A result built with {} keeps the defaults,
// which means success.
SettingsFileResult Failure(const QString& reason) {
    SettingsFileResult result;
    result.ok = false;
    result.error = reason.toStdString();
    return result;
}

// QSaveFile writes to a temporary file and replaces the target only at commit(). A short write or
// a failed commit therefore leaves any earlier file whole.
SettingsFileResult WriteAtomically(const std::string& path, const std::string& bytes) {
    QSaveFile file(PathToQString(path));
    if (!file.open(QIODevice::WriteOnly)) return Failure(file.errorString());
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        const QString reason = file.errorString();
        // The reason is copied first. cancelWriting() then throws the temporary file away, so the
        // target keeps its old content.
        file.cancelWriting();
        return Failure(reason);
    }
    if (!file.commit()) return Failure(file.errorString());
    return {};
}

}  // namespace

SettingsFileResult ReadSettingsFile(const std::string& path, Settings& settings) {
    // The reader takes in the whole file before the first line is applied, so a read that fails
    // halfway changes nothing.
    std::string error;
    std::optional<LineReader> reader = LineReader::open(path, &error);
    if (!reader) return Failure(QString::fromStdString(error));
    ApplySettingsLines(settings, *reader);
    return {};
}

SettingsFileResult LoadSettingsFile(const std::string& path, Settings& settings) {
    if (!QFileInfo::exists(PathToQString(path))) {
        SettingsFileResult result = WriteAtomically(path, JoinCrLf(DefaultSettingsLines()));
        // createdDefault is set only when the default file really got written. On this path no
        // line is applied, so the settings keep their control values.
        result.createdDefault = result.ok;
        return result;
    }
    return ReadSettingsFile(path, settings);
}

SettingsFileResult SaveSettingsFile(const std::string& path, const Settings& settings) {
    return WriteAtomically(path, JoinCrLf(SavedSettingsLines(settings)));
}

}  // namespace qmk
