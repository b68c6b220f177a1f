/*
 * Finds and opens the client's files from its directory. Each name is looked up exactly first and
 * then case-insensitively, and the art and map openers prefer the .uop container over the .mul
 * files when both are present. Every opener passes ownership of its open file into the source it
 * builds, so a failure partway through closes whatever was already opened. Failures become a
 * nullptr source, with a message only when a file was found but could not be opened or decoded.
 */
#include "clientfiles/ClientDirectory.h"

#include <QDir>
#include <QFile>

#include "clientfiles/UopSources.h"
#include "files/PathText.h"

namespace qmk {

// With an empty directory the exact try looks at "/" + name; if that is absent the function
// returns empty rather than listing a directory.
std::string FindClientFile(const std::string& directory, const std::string& name) {
    const std::string exact = directory + "/" + name;
    if (ClientFileExists(exact)) return exact;
    if (directory.empty()) return {};
    const QDir dir(PathToQString(directory));
    // The scan compares names case-insensitively and returns the directory entry's own spelling,
    // so a Windows copy with "ARTIDX.MUL" is found when asked for "artidx.mul".
    const QString wanted = QString::fromLatin1(name.c_str());
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0) return directory + "/" + PathFromQString(entry);
    }
    return {};
}

// Falling back to the unfound path lets FileBytes::open report "Cannot open file <expected path>"
// instead of getting an empty name.
std::string ClientFilePath(const std::string& directory, const std::string& name) {
    std::string found = FindClientFile(directory, name);
    return found.empty() ? directory + "/" + name : found;
}

// An empty directory returns nullptr without touching `error`, which RenderItemPicture treats as
// "no picture" rather than an open error.
std::unique_ptr<ArtSource> OpenArtSource(const std::string& directory, std::string* error) {
    if (directory.empty()) return nullptr;
    // Current clients ship the container instead of the two .mul files.
    if (const std::string uopPath = FindClientFile(directory, "artLegacyMUL.uop"); !uopPath.empty()) {
        auto bytes = FileBytes::open(uopPath, error);
        if (!bytes) return nullptr;
        // The container's reason is dropped here, so `error` stays empty and the caller shows a
        // blank picture.
        std::string why;
        auto container = UopContainer::open(std::move(bytes), &why);
        // A damaged container is "no picture", as a damaged index is.
        if (!container) return nullptr;
        return std::make_unique<UopArtSource>(std::move(container));
    }
    const std::string indexPath = FindClientFile(directory, "artidx.mul");
    const std::string dataPath = FindClientFile(directory, "art.mul");
    // Both .mul files are needed; with either one absent there is nothing to draw and no message.
    if (indexPath.empty() || dataPath.empty()) return nullptr;
    auto index = FileBytes::open(indexPath, error);
    if (!index) return nullptr;
    auto data = FileBytes::open(dataPath, error);
    if (!data) return nullptr;
    return std::make_unique<MulArtSource>(std::move(index), std::move(data));
}

namespace {

std::string MapFileName(const char* stem, int number) { return stem + std::to_string(number) + ".mul"; }
std::string MapUopName(int number) { return "map" + std::to_string(number) + "LegacyMUL.uop"; }

// True for either file form, so a facet's fallback is taken only when neither map file is there.
bool HasMap(const std::string& directory, int number) {
    return !FindClientFile(directory, MapUopName(number)).empty() ||
           !FindClientFile(directory, MapFileName("map", number)).empty();
}

// Tries the container first, then mapN.mul. The .mul size must match a geometry for the facet, or
// the message gives the byte count and the facet name.
std::unique_ptr<MapSource> OpenMap(const std::string& directory, int number, const char* facetName, std::string* error) {
    if (const std::string uopPath = FindClientFile(directory, MapUopName(number)); !uopPath.empty()) {
        auto bytes = FileBytes::open(uopPath, error);
        if (!bytes) return nullptr;
        std::string why;
        auto container = UopContainer::open(std::move(bytes), &why);
        if (!container) {
            *error = uopPath + ": " + why + ".";
            return nullptr;
        }
        auto map = UopMapSource::open(std::move(container), number, &why);
        if (!map) *error = uopPath + ": " + why + " of " + facetName + ".";
        return map;
    }
    // ClientFilePath is used here, not FindClientFile, so a missing mapN.mul reaches
    // FileBytes::open and yields "Cannot open file <path>".
    const std::string mapPath = ClientFilePath(directory, MapFileName("map", number));
    auto mapBytes = FileBytes::open(mapPath, error);
    if (!mapBytes) return nullptr;
    const auto geometry = MapGeometryFor(number, mapBytes->size());
    if (!geometry) {
        *error = mapPath + ": " + std::to_string(mapBytes->size()) + " bytes fit no map size of " + facetName + ".";
        return nullptr;
    }
    return std::make_unique<MulMapSource>(std::move(mapBytes), *geometry);
}

}  // namespace

// Example: Trammel (facet 1) has fallbackMap 0, so with neither map1 file present, number becomes
// 0 and map0 plus staidx0/statics0 are read. Every failure returns `sources` with `map` still
// nullptr, which is how callers detect it.
RadarSources OpenRadarSources(const std::string& directory, int facet, std::string* error) {
    RadarSources sources;
    const Facet& chosen = FacetAt(facet);
    int number = chosen.mapNumber;
    if (chosen.fallbackMap >= 0 && !HasMap(directory, number)) number = chosen.fallbackMap;

    std::unique_ptr<MapSource> map = OpenMap(directory, number, chosen.name, error);
    if (!map) return sources;

    const std::string colourPath = ClientFilePath(directory, "radarcol.mul");
    auto colourBytes = FileBytes::open(colourPath, error);
    if (!colourBytes) return sources;  // the map's file closes with `map`
    if (!sources.colours.load(*colourBytes)) {
        *error = "Stream read error";
        return sources;
    }

    // Without statics the radar still shows the land.
    auto index = FileBytes::open(ClientFilePath(directory, MapFileName("staidx", number)), nullptr);
    auto data = index ? FileBytes::open(ClientFilePath(directory, MapFileName("statics", number)), nullptr) : nullptr;
    if (index && data)
        sources.statics = std::make_unique<StaticsSource>(std::move(index), std::move(data), map->geometry());
    sources.map = std::move(map);
    return sources;
}

}  // namespace qmk
