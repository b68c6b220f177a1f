// quillmark-cli paths: where the settings file and the catalogues are for this copy of the tool.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "CliLocations.h"
#include "files/PathText.h"

namespace qmk::cli {

namespace {

QString Absolute(const std::string& path) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(PathToQString(path)));
}

}  // namespace

int RunPathsCommand(const Arguments& args, std::ostream& out, std::ostream&) {
    if (!args.empty()) return kExitUsage;
    const FileLocations files = CliFileLocations();
    QJsonArray catalogues;
    for (const std::string& dir : files.catalogueDirs) catalogues.append(Absolute(dir));
    QJsonObject paths;
    paths.insert(QStringLiteral("settings"), Absolute(files.settingsFile));
    paths.insert(QStringLiteral("catalogues"), catalogues);
    out << QJsonDocument(paths).toJson(QJsonDocument::Compact).toStdString() << '\n';
    return kExitOk;
}

}  // namespace qmk::cli
