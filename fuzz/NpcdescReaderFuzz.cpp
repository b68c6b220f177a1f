// The NPC template reader on arbitrary bytes: one record per node, in order, named after its template;
// every value a short text without tabs or line ends and without blanks at its ends; spell flags 0 or 1;
// the bar stepped once per template.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "TemplateReaderFuzzChecks.h"
#include "templates/NpcdescReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qmk::fuzzing;
    qmk::LineReader lines(std::string(reinterpret_cast<const char*>(data), size));
    qmk::NpcTemplates templates;
    StepCounter progress;
    qmk::ReadNpcTemplates(lines, progress, templates);
    CheckTemplates(
        templates, progress,
        [](const qmk::NpcTemplateRecord& record) -> const std::string& { return record.TemplateName; },
        [](const qmk::NpcTemplateRecord& record) {
            for (const qmk::NpcNamedField& field : qmk::kNpcNamedFields) CheckValue(record.*field.member);
            for (const std::string& skill : record.Skills) CheckValue(skill);
            for (std::uint8_t flag : record.Spells)
                if (flag > 1) std::abort();
        });
    return 0;
}
