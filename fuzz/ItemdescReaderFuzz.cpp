// The item template reader on arbitrary bytes: one record per node, in order, named after its Name; every
// value and every unknown line a short text without tabs or line ends and without blanks at its ends; the
// bar stepped once per template.
#include <cstdint>
#include <string>

#include "TemplateReaderFuzzChecks.h"
#include "templates/ItemdescReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qmk::fuzzing;
    qmk::LineReader lines(std::string(reinterpret_cast<const char*>(data), size));
    qmk::ItemTemplates templates;
    StepCounter progress;
    qmk::ReadItemTemplates(lines, progress, templates);
    CheckTemplates(
        templates, progress,
        [](const qmk::ItemTemplateRecord& record) -> const std::string& { return record.Name; },
        [](const qmk::ItemTemplateRecord& record) {
            for (const qmk::ItemTemplateField& field : qmk::kItemTemplateFields)
                CheckValue(record.*field.member);
        });
    for (const std::string& line : templates.unknownLines) CheckValue(line);
    return 0;
}
