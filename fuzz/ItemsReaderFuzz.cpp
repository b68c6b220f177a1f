// The item catalogue reader on arbitrary bytes: it never reads out of bounds, every node sits at most
// four levels deep, every record index is valid, and the bar never steps past its maximum.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "catalogues/ItemCatalogue.h"

namespace {

class CheckedProgress final : public qmk::Progress {
public:
    void begin(const std::string&, int maximum) override { maximum_ = maximum; }
    void step() override {
        if (++steps_ > maximum_) std::abort();
    }
    void setCaption(const std::string&) override {}

private:
    int maximum_ = 0;
    int steps_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qmk::LineReader reader(std::string(reinterpret_cast<const char*>(data), size));
    const std::size_t lines = reader.countLines();
    CheckedProgress progress;
    progress.begin(qmk::kItemsCaption, static_cast<int>(lines));
    qmk::ItemCatalogue catalogue;
    qmk::ParseItemCatalogue(reader, progress, catalogue);
    if (catalogue.tree.size() > lines) std::abort();
    catalogue.tree.walk([&](qmk::NodeId node) {
        const std::string& text = catalogue.tree.text(node);
        if (text.size() > qmk::LineReader::kLineLimit || catalogue.tree.level(node) > 3) std::abort();
        if (text.find('\0') != std::string::npos || text.find('\n') != std::string::npos) std::abort();
        if (catalogue.tree.hasRecord(node) &&
            static_cast<std::size_t>(catalogue.tree.record(node)) >= catalogue.records.size())
            std::abort();
        return true;
    });
    return 0;
}
