// The item template reader on arbitrary bytes: one record per node, in order, named after its Name; every
// value and every unknown line a short text without tabs or line ends and without blanks at its ends; the
// bar stepped once per template.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "templates/ItemdescReader.h"

namespace {

struct StepCounter final : qmk::Progress {
    int steps = 0;
    void begin(const std::string&, int) override {}
    void step() override { ++steps; }
    void setCaption(const std::string&) override {}
};

void CheckValue(const std::string& value) {
    if (value.size() > 80) std::abort();
    if (value.find_first_of("\t\r\n") != std::string::npos) std::abort();
    if (!value.empty() && (value.front() == ' ' || value.back() == ' ')) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qmk::LineReader lines(std::string(reinterpret_cast<const char*>(data), size));
    qmk::ItemTemplates templates;
    StepCounter progress;
    qmk::ReadItemTemplates(lines, progress, templates);
    const auto& top = templates.tree.children(qmk::Tree::kRoot);
    if (top.size() != templates.records.size() || templates.tree.size() != top.size()) std::abort();
    if (progress.steps != static_cast<int>(top.size())) std::abort();
    for (std::size_t i = 0; i < top.size(); ++i) {
        const qmk::ItemTemplateRecord& record = templates.records[i];
        if (templates.tree.record(top[i]) != static_cast<std::int32_t>(i)) std::abort();
        if (templates.tree.text(top[i]) != record.Name) std::abort();
        for (const qmk::ItemTemplateField& field : qmk::kItemTemplateFields) CheckValue(record.*field.member);
    }
    for (const std::string& line : templates.unknownLines) CheckValue(line);
    return 0;
}
