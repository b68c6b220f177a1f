/*
 * Turns the bytes of the accounts file into account records and top-level tree nodes, keeping
 * every byte so the file can be written back. ParseAccounts splits the text into three parts: a
 * prologue before the first Account header, one verbatim block per account, and an epilogue from
 * textEnd on. The values read in each block are also copied into the file* fields.
 * ReadAccountsFile snapshots the file and hands its bytes on, or marks the data unreadable.
 */
#include "accounts/AccountsReader.h"

#include "accounts/PropertyLine.h"
#include "text/LineReader.h"

namespace qmk {

namespace {

constexpr const char* kCaption = "Loading ACCOUNT.TXT";

// Takes the first line end before end as the one added lines will use, or "\r\n" when there is
// none. For "Account\r\n{" the '\r' at 7 is followed by '\n', giving "\r\n"; a '\r' that is the
// last byte before end gives "\r".
std::string LineEndOf(const std::string& bytes, std::size_t end) {
    for (std::size_t i = 0; i < end; ++i) {
        if (bytes[i] == '\n') return "\n";
        if (bytes[i] == '\r') return (i + 1 < end && bytes[i + 1] == '\n') ? "\r\n" : "\r";
    }
    return "\r\n";
}

// Only "//" lines supply Email and IP, and only plain lines supply Name and Password. Any other
// key is ignored, and a key seen twice keeps its last value.
void TakeValue(const PropertyLine& line, AccountRecord& record) {
    const std::string_view key = line.key;
    if (line.comment) {
        if (EqualsIgnoringCase(key, "Email")) record.Email = line.value;
        else if (EqualsIgnoringCase(key, "IP")) record.IP = line.value;
        return;
    }
    if (EqualsIgnoringCase(key, "Name")) record.Name = line.value;
    else if (EqualsIgnoringCase(key, "Password")) record.Password = line.value;
}

}  // namespace

void ParseAccounts(std::string bytes, AccountsFile& data, Progress& progress) {
    LineReader reader(std::move(bytes));
    const std::string& all = reader.bytes();
    data.lineEnd = LineEndOf(all, reader.textEnd());

    std::vector<AccountRecord> read;
    std::size_t blockStart = 0;
    bool inBlock = false;
    bool any = false;
    // A block runs from its header to the next header's start, so comments and blank lines after
    // its closing brace stay with it. The file* copies are what the writer compares values against
    // to tell which were edited.
    auto finish = [&](std::size_t end) {
        AccountRecord& record = read.back();
        record.block.assign(all, blockStart, end - blockStart);
        record.filePassword = record.Password;
        record.fileEmail = record.Email;
        record.fileIP = record.IP;
    };

    std::string_view line;
    for (std::size_t start = reader.offset(); reader.nextWhole(line); start = reader.offset()) {
        if (inBlock) {
            const PropertyLine property = ReadPropertyLine(line);
            if (property.closesBlock) inBlock = false;
            else TakeValue(property, read.back());
            continue;
        }
        if (IsCommentLine(line) || !IsElementHeader(line, "Account")) continue;
        // The first header ends the prologue, which is everything before it.
        if (any) finish(start);
        else data.prologue.assign(all, 0, start);
        read.emplace_back();
        blockStart = start;
        inBlock = true;
        any = true;
        ++data.headersRead;
    }
    // A block still open at the end of the file is kept as an account: its lines are data all the same.
    if (any) finish(reader.textEnd());
    else data.prologue.assign(all, 0, reader.textEnd());
    data.epilogue.assign(all, reader.textEnd());

    progress.begin(kCaption, static_cast<int>(read.size()));
    data.accounts.reserve(read.size());
    for (AccountRecord& record : read) {
        // The record's place in data.accounts, which its tree node keeps so the writer can find
        // the record again.
        const auto index = static_cast<std::int32_t>(data.accounts.size());
        data.tree.add(Tree::kRoot, record.Name, index);
        data.accounts.push_back(std::move(record));
        progress.step();
    }
}

bool ReadAccountsFile(const std::string& path, AccountsFile& data, Progress& progress, std::string* error) {
    auto snapshot = SnapshotFile(path, error);
    if (!snapshot) {
        // SaveAccountsFile refuses when unreadable is set, so a file whose bytes were never read
        // is not overwritten.
        data.fingerprint.exists = true;
        data.unreadable = true;
        progress.begin(kCaption, 0);
        return false;
    }
    data.fingerprint = snapshot->fingerprint;
    ParseAccounts(std::move(snapshot->bytes), data, progress);
    return true;
}

}  // namespace qmk
