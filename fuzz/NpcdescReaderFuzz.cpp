// The NPC template reader on arbitrary bytes: one record per node, in order, named after its template;
// every value a short text without tabs or line ends and without blanks at its ends; spell flags 0 or 1;
// the bar stepped once per template.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "templates/NpcdescReader.h"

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
    qmk::NpcTemplates templates;
    StepCounter progress;
    qmk::ReadNpcTemplates(lines, progress, templates);
    const auto& top = templates.tree.children(qmk::Tree::kRoot);
    if (top.size() != templates.records.size() || templates.tree.size() != top.size()) std::abort();
    if (progress.steps != static_cast<int>(top.size())) std::abort();
    for (std::size_t i = 0; i < top.size(); ++i) {
        const qmk::NpcTemplateRecord& record = templates.records[i];
        if (templates.tree.record(top[i]) != static_cast<std::int32_t>(i)) std::abort();
        if (templates.tree.text(top[i]) != record.TemplateName) std::abort();
        for (const qmk::NpcNamedField& field : qmk::kNpcNamedFields) CheckValue(record.*field.member);
        for (const std::string& skill : record.Skills) CheckValue(skill);
        for (std::uint8_t flag : record.Spells)
            if (flag > 1) std::abort();
    }
    return 0;
}
