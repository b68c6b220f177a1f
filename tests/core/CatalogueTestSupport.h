#pragma once
// Shared by the catalogue reader tests: a progress display that remembers what it was told, text parsed
// as a file read parses it, and a tree written out as indented lines, one node a line with its record, so
// a failing case shows the whole tree.
#include <functional>
#include <string>
#include <vector>

#include "catalogues/CatalogueRead.h"
#include "text/LineReader.h"
#include "tree/Tree.h"
#include "ui/Progress.h"

namespace qmk::testing {

class RecordingProgress final : public Progress {
public:
    int begins = 0;
    int maximum = -1;
    int steps = 0;
    std::vector<std::string> captions;
    void begin(const std::string& caption, int max) override {
        ++begins;
        maximum = max;
        captions.push_back(caption);
    }
    void step() override { ++steps; }
    void setCaption(const std::string& caption) override { captions.push_back(caption); }
};

// "text" for a node without a record, "text [fields]" for one with, two blanks of indent per level.
inline std::string Outline(const Tree& tree, const std::function<std::string(std::int32_t)>& record) {
    std::string out;
    tree.walk([&](NodeId node) {
        out += std::string(static_cast<std::size_t>(tree.level(node)) * 2, ' ') + tree.text(node);
        if (tree.hasRecord(node)) out += " [" + record(tree.record(node)) + "]";
        out += '\n';
        return true;
    });
    return out;
}

// The same for a catalogue, each record written by `recordText`.
template <class Catalogue, class RecordText>
std::string CatalogueOutline(const Catalogue& catalogue, RecordText recordText) {
    return Outline(catalogue.tree, [&](std::int32_t index) {
        return recordText(catalogue.records[static_cast<std::size_t>(index)]);
    });
}

// Parses `text` as a file read does once the file is open: the loading window begun with the line count,
// then `parse` (a catalogue's Parse... function), whose result is returned.
template <class Parse, class Catalogue>
auto ParseText(const std::string& text, const char* caption, Parse parse, RecordingProgress& progress,
               Catalogue& into) {
    LineReader reader(text);
    BeginCatalogue(reader, caption, progress);
    return parse(reader, progress, into);
}

}  // namespace qmk::testing
