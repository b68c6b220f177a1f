#include "clientfiles/ClientDirectory.h"

#include <QDir>
#include <QFile>

namespace qmk {

std::string ClientFilePath(const std::string& directory, const std::string& name) {
    const std::string exact = directory + "/" + name;
    if (directory.empty() || ClientFileExists(exact)) return exact;
    const QDir dir(QFile::decodeName(directory.c_str()));
    const QString wanted = QString::fromLatin1(name.c_str());
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0) return directory + "/" + entry.toStdString();
    }
    return exact;
}

std::unique_ptr<ArtSource> OpenArtSource(const std::string& directory, std::string* error) {
    if (directory.empty()) return nullptr;
    const std::string indexPath = ClientFilePath(directory, "artidx.mul");
    const std::string dataPath = ClientFilePath(directory, "art.mul");
    if (!ClientFileExists(indexPath) || !ClientFileExists(dataPath)) return nullptr;
    auto index = FileBytes::open(indexPath, error);
    if (!index) return nullptr;
    auto data = FileBytes::open(dataPath, error);
    if (!data) return nullptr;
    return std::make_unique<MulArtSource>(std::move(index), std::move(data));
}

namespace {

std::string MapFileName(const char* stem, int number) { return stem + std::to_string(number) + ".mul"; }

}  // namespace

RadarSources OpenRadarSources(const std::string& directory, int facet, std::string* error) {
    RadarSources sources;
    const Facet& chosen = FacetAt(facet);
    int number = chosen.mapNumber;
    if (chosen.fallbackMap >= 0 && !ClientFileExists(ClientFilePath(directory, MapFileName("map", number))))
        number = chosen.fallbackMap;

    const std::string mapPath = ClientFilePath(directory, MapFileName("map", number));
    auto mapBytes = FileBytes::open(mapPath, error);
    if (!mapBytes) return sources;
    const auto geometry = MapGeometryFor(number, mapBytes->size());
    if (!geometry) {
        *error = mapPath + ": " + std::to_string(mapBytes->size()) + " bytes fit no map size of " + chosen.name + ".";
        return sources;
    }

    const std::string colourPath = ClientFilePath(directory, "radarcol.mul");
    auto colourBytes = FileBytes::open(colourPath, error);
    if (!colourBytes) return sources;  // the map file closes with mapBytes
    if (!sources.colours.load(*colourBytes)) {
        *error = "Stream read error";
        return sources;
    }

    // Without statics the radar still shows the land.
    auto index = FileBytes::open(ClientFilePath(directory, MapFileName("staidx", number)), nullptr);
    auto data = index ? FileBytes::open(ClientFilePath(directory, MapFileName("statics", number)), nullptr) : nullptr;
    if (index && data) sources.statics = std::make_unique<StaticsSource>(std::move(index), std::move(data), *geometry);

    sources.map = std::make_unique<MulMapSource>(std::move(mapBytes), *geometry);
    return sources;
}

}  // namespace qmk
