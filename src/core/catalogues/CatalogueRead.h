#pragma once
// How a catalogue read ended, and the open / count / show steps every catalogue reader takes before it
// parses: the loading window's maximum is the number of lines, comments and blank lines included.
#include <cstddef>
#include <optional>
#include <string>

#include "text/LineReader.h"
#include "ui/Progress.h"

namespace qmk {

struct CatalogueReadResult {
    enum class Status {
        Read,        // the whole file
        CannotOpen,  // nothing read; the tool says "File access error."
        BadLine,     // reading stopped at `line`; the nodes before it stay
    };
    Status status = Status::Read;
    std::string error;     // why: the system's reason, or the conversion error of the bad line
    std::size_t line = 0;  // the bad line's number, counted from 1

    bool ok() const { return status == Status::Read; }
};

struct OpenedCatalogue {
    LineReader reader;
    std::size_t lines;  // every line, comments and blank lines included
};

// Opens the file for a catalogue reader. On success the loading window has been shown with `caption`
// and the file's line count; on failure `failure` holds the result to return and nothing was shown.
std::optional<OpenedCatalogue> OpenCatalogue(const std::string& path, const std::string& caption, Progress& progress,
                                             CatalogueReadResult& failure);

// Starts the loading window for bytes already in memory; returns the line count it shows.
std::size_t BeginCatalogue(const LineReader& reader, const std::string& caption, Progress& progress);

}  // namespace qmk
