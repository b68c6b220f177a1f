/*
 * Reads the Character blocks of the characters file and attaches each one as a child node of the
 * account it names. ParseCharacterLines parses for both LineReader and StreamLineReader through a
 * member-function pointer to their next-line method. MergeCharacters looks each character's
 * account up in a map keyed by trimmed upper-case name, then adds a tree node and record or counts
 * a skip. SkippedCharactersMessage turns those counts into the user's message.
 */
#include "accounts/CharacterMerge.h"

#include <algorithm>
#include <unordered_map>

#include "accounts/PropertyLine.h"
#include "text/LineReader.h"
#include "text/StreamLineReader.h"
#include "text/TextHelpers.h"
#include "text/Trim.h"

namespace qmk {

namespace {

constexpr std::size_t kSkippedNamesShown = 5;

// " Bob " and "BOB" both give "BOB", so lookups ignore surrounding blanks and ASCII case.
std::string AccountKey(std::string_view name) { return ToUpperAscii(TrimBoth(name)); }

template <typename Reader>
std::vector<CharacterRecord> ParseCharacterLines(Reader& reader, bool (Reader::*next)(std::string_view&)) {
    std::vector<CharacterRecord> characters;
    bool inBlock = false;
    std::string_view line;
    while ((reader.*next)(line)) {
        // inBlock is set only right after emplace_back, so back() below always has a record. The
        // "{" line after a header reads as an unknown key and is ignored.
        if (!inBlock) {
            if (!IsCommentLine(line) && IsElementHeader(line, "Character")) {
                characters.emplace_back();
                inBlock = true;
            }
            continue;
        }
        const PropertyLine property = ReadPropertyLine(line);
        if (property.closesBlock) {
            inBlock = false;
        } else if (!property.comment) {
            if (EqualsIgnoringCase(property.key, "Account")) characters.back().AccountName = property.value;
            else if (EqualsIgnoringCase(property.key, "Name")) characters.back().CharacterName = property.value;
        }
    }
    return characters;
}

}  // namespace

std::vector<CharacterRecord> ParseCharacters(std::string bytes) {
    LineReader reader(std::move(bytes));
    return ParseCharacterLines(reader, &LineReader::nextWhole);
}

std::vector<CharacterRecord> ParseCharacters(StreamLineReader& reader) {
    return ParseCharacterLines(reader, &StreamLineReader::next);
}

MergeResult MergeCharacters(AccountsFile& data, std::vector<CharacterRecord> characters, Progress& progress) {
    std::unordered_map<std::string, NodeId> accountByName;
    const auto& accounts = data.tree.children(Tree::kRoot);
    accountByName.reserve(accounts.size());
    // emplace keeps the first node for a key, so a later account with the same name gets no
    // characters.
    for (NodeId node : accounts) accountByName.emplace(AccountKey(data.tree.text(node)), node);

    MergeResult result;
    progress.begin("Loading PCS.TXT", static_cast<int>(characters.size()));
    data.characters.reserve(data.characters.size() + characters.size());
    for (CharacterRecord& character : characters) {
        const auto found = accountByName.find(AccountKey(character.AccountName));
        if (found == accountByName.end()) {
            ++result.skipped;
            auto& names = result.firstSkippedAccounts;
            // Names are compared as written, so "bob" and "BOB" take two of the five places. A new
            // name that no longer fits sets moreSkippedAccounts instead.
            if (std::find(names.begin(), names.end(), character.AccountName) == names.end()) {
                if (names.size() < kSkippedNamesShown) names.push_back(character.AccountName);
                else result.moreSkippedAccounts = true;
            }
            continue;
        }
        // The record's place in data.characters, stored in the new node so it can be found again.
        const auto index = static_cast<std::int32_t>(data.characters.size());
        data.tree.add(found->second, character.CharacterName, index);
        data.characters.push_back(std::move(character));
        ++result.attached;
        progress.step();
    }
    return result;
}

std::string SkippedCharactersMessage(const MergeResult& result) {
    if (result.skipped == 0) return {};
    // With skipped 3 and names "a" and "b", the message reads: 3 characters of PCS.TXT not
    // attached: the account is not in ACCOUNTS.TXT ("a", "b").
    std::string message = std::to_string(result.skipped) +
                          (result.skipped == 1 ? " character" : " characters") +
                          " of PCS.TXT not attached: the account is not in ACCOUNTS.TXT (";
    for (std::size_t i = 0; i < result.firstSkippedAccounts.size(); ++i) {
        if (i) message += ", ";
        message += '"' + result.firstSkippedAccounts[i] + '"';
    }
    if (result.moreSkippedAccounts) message += ", ...";
    return message + ").";
}

}  // namespace qmk
