#pragma once
// What both template reader fuzzers demand of any input: one top-level node per record, in order, naming
// it; every value a short text without tabs or line ends and without blanks at its ends; the bar stepped
// once per template.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tree/Tree.h"
#include "ui/Progress.h"

namespace qmk::fuzzing {

struct StepCounter final : Progress {
    int steps = 0;
    void begin(const std::string&, int) override {}
    void step() override { ++steps; }
    void setCaption(const std::string&) override {}
};

inline void CheckValue(const std::string& value) {
    if (value.size() > 80) std::abort();
    if (value.find_first_of("\t\r\n") != std::string::npos) std::abort();
    if (!value.empty() && (value.front() == ' ' || value.back() == ' ')) std::abort();
}

// Checks the tree and the bar, then hands each record to checkRecord; nameOf gives the text its node shows.
template <typename Templates, typename NameOf, typename CheckRecord>
void CheckTemplates(const Templates& templates, const StepCounter& progress, NameOf nameOf,
                    CheckRecord checkRecord) {
    const auto& top = templates.tree.children(Tree::kRoot);
    if (top.size() != templates.records.size() || templates.tree.size() != top.size()) std::abort();
    if (progress.steps != static_cast<int>(top.size())) std::abort();
    for (std::size_t i = 0; i < top.size(); ++i) {
        const auto& record = templates.records[i];
        if (templates.tree.record(top[i]) != static_cast<std::int32_t>(i)) std::abort();
        if (templates.tree.text(top[i]) != nameOf(record)) std::abort();
        checkRecord(record);
    }
}

}  // namespace qmk::fuzzing
