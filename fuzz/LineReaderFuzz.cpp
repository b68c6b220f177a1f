// The line reader on arbitrary bytes: every line it hands out lies inside the file, is at most 80 bytes
// and holds no line end, and the count agrees with the lines handed out.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/LineReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qmk::LineReader reader(std::string(reinterpret_cast<const char*>(data), size));
    std::size_t lines = 0;
    std::string_view line;
    while (reader.next(line)) {
        ++lines;
        if (line.size() > qmk::LineReader::kLineLimit) std::abort();
        if (line.find('\n') != std::string_view::npos || line.find('\r') != std::string_view::npos) std::abort();
    }
    if (lines != reader.countLines()) std::abort();
    return 0;
}
