#pragma once
// Shared by the catalogue reader tests: a progress display that remembers what it was told, and a tree
// written out as indented lines, one node a line with its record, so a failing case shows the whole tree.
#include <functional>
#include <string>
#include <vector>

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

}  // namespace qmk::testing
