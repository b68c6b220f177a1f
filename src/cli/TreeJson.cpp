/*
 * Writes a Tree as indented JSON straight to a stream, and builds the small count object and
 * string lists the subcommands print. WriteTreeJson starts the recursive WriteNodes at the root.
 * Each node's record is turned into fields by the caller's RecordJson callback, whose values must
 * already be JSON text. Node texts and list items are escaped as Latin-1 strings.
 */
#include "TreeJson.h"

#include "Json.h"

namespace qmk::cli {

namespace {

// A children list is indented two spaces past indent and closed at indent: from indent 0 a root
// child starts at column 2, and its own children sit at column 4 with their closing bracket at 2.
// A node without children prints an inline [] instead.
void WriteNodes(std::ostream& out, const Tree& tree, NodeId parent, const RecordJson& record, int indent) {
    const auto& kids = tree.children(parent);
    if (kids.empty()) {
        out << "[]";
        return;
    }
    const std::string pad(static_cast<std::size_t>(indent) + 2, ' ');
    out << "[\n";
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const NodeId id = kids[i];
        out << pad << "{\"text\": " << JsonStringFromLatin1(tree.text(id)) << ", \"record\": ";
        if (!tree.hasRecord(id)) {
            out << "null";
        } else {
            out << '{';
            const JsonFields fields = record(tree.record(id));
            for (std::size_t f = 0; f < fields.size(); ++f)
                out << (f ? ", " : "") << '"' << fields[f].first << "\": " << fields[f].second;
            out << '}';
        }
        out << ", \"children\": ";
        // Deep trees (a fuzzed file) are not a concern here: every reader builds at most four levels.
        WriteNodes(out, tree, id, record, indent + 2);
        out << '}' << (i + 1 < kids.size() ? ",\n" : "\n");
    }
    out << std::string(static_cast<std::size_t>(indent), ' ') << ']';
}

}  // namespace

void WriteTreeJson(std::ostream& out, const Tree& tree, const RecordJson& record, int indent) {
    WriteNodes(out, tree, Tree::kRoot, record, indent);
}

void WriteCountJson(std::ostream& out, const Tree& tree, const JsonFields& more) {
    std::size_t records = 0;
    tree.walk([&](NodeId id) {
        records += tree.hasRecord(id) ? 1 : 0;
        return true;
    });
    out << "{\"nodes\": " << tree.size() << ", \"records\": " << records;
    for (const auto& [name, value] : more) out << ", \"" << name << "\": " << value;
    out << "}\n";
}

std::string JsonStringList(const std::vector<std::string>& texts) {
    std::string json = "[";
    // Two texts give ["a", "b"]; an empty vector gives [].
    for (std::size_t i = 0; i < texts.size(); ++i) json += (i ? ", " : "") + JsonStringFromLatin1(texts[i]);
    return json + "]";
}

}  // namespace qmk::cli
