#pragma once
// A core Tree as JSON: a list of nodes {"text": ..., "record": null or {...}, "children": [...]}. Written
// straight to the stream, so a million-node catalogue never sits in memory twice.
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tree/Tree.h"

namespace qmk::cli {

// One record as a JSON object: each field by its name with its value already written as JSON
// (JsonStringFromLatin1 for text, a number, a list).
using JsonFields = std::vector<std::pair<std::string_view, std::string>>;
using RecordJson = std::function<JsonFields(std::int32_t record)>;

void WriteTreeJson(std::ostream& out, const Tree& tree, const RecordJson& record, int indent = 0);

// {"nodes": N, "records": R} for the count subcommand, with any further fields after them.
void WriteCountJson(std::ostream& out, const Tree& tree, const JsonFields& more = {});

// A list of texts as JSON.
std::string JsonStringList(const std::vector<std::string>& texts);

}  // namespace qmk::cli
