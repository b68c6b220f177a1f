#pragma once
// Opening the client's files from its directory: the file names, the form the client ships (.mul or
// .uop) and the messages when a file is there but cannot be opened.
#include <memory>
#include <string>

#include "clientfiles/ArtSource.h"
#include "clientfiles/MapSource.h"
#include "clientfiles/RadarColors.h"
#include "clientfiles/StaticsSource.h"

namespace qmk {

// `directory` + "/" + `name`; when no file has exactly that name, one whose name differs only in case
// (a client copied from Windows onto a case-sensitive file system).
std::string ClientFilePath(const std::string& directory, const std::string& name);
// That path when the file is there, empty when it is not: one look, where ClientFilePath followed by
// ClientFileExists would look twice.
std::string FindClientFile(const std::string& directory, const std::string& name);

// nullptr with `error` empty when there is nothing to draw from (no directory, no art files); nullptr
// with "Cannot open file <path>" when a file is there but cannot be opened.
std::unique_ptr<ArtSource> OpenArtSource(const std::string& directory, std::string* error);

struct RadarSources {
    std::unique_ptr<MapSource> map;          // nullptr: `error` of OpenRadarSources says why
    RadarColors colours;
    std::unique_ptr<StaticsSource> statics;  // nullptr when the client has no statics for the facet
};

// The map, colour table and statics of a facet (0 Felucca ... 5 Ter Mur).
RadarSources OpenRadarSources(const std::string& directory, int facet, std::string* error);

}  // namespace qmk
