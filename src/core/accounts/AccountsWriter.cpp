#include "accounts/AccountsWriter.h"

#include <QFile>
#include <QSaveFile>
#include <vector>

#include "accounts/PropertyLine.h"
#include "text/LineReader.h"
#include "text/Trim.h"
#include "files/PathText.h"

namespace qmk {

namespace {

constexpr std::size_t kCharacterLinesPerAccount = 5;

// The layout of lines the tool adds: the one the tool has always written, which the server reads too.
constexpr const char* kNameLine = "      Name\t\t";
constexpr const char* kPasswordLine = "      Password\t";
constexpr const char* kEmailLine = "//    Email\t\t";
constexpr const char* kIpLine = "//    IP\t\t";
constexpr const char* kCharacterLine = "//    Character\t";

class BlockWriter {
public:
    BlockWriter(std::string& out, std::string_view eol) : out_(out), eol_(eol) {}

    // A line of the file as it was, with its own line end.
    void raw(std::string_view text, std::string_view end) {
        startLine();
        out_ += text;
        out_ += end;
    }
    // A line the tool writes.
    void line(std::string_view a, std::string_view b = {}) {
        startLine();
        out_ += a;
        appendValue(b);
        out_ += eol_;
    }
    // A value line of the file with a new value, keeping its key and the blanks after it.
    void replaceValue(std::string_view line, std::size_t valueStart, std::string_view end, std::string_view value) {
        startLine();
        std::string_view prefix = line.substr(0, valueStart);
        out_ += prefix;
        if (valueStart == line.size()) out_ += '\t';  // a bare key: the value needs a separator
        appendValue(value);
        out_ += end.empty() ? eol_ : end;
    }

private:
    // A value stays on its line whatever it holds: a line break in it would add lines to the account.
    void appendValue(std::string_view value) {
        for (char c : value)
            if (c != '\r' && c != '\n') out_ += c;
    }
    // A block moved by a sort may have been the file's last, without a line end.
    void startLine() {
        if (!out_.empty() && out_.back() != '\n' && out_.back() != '\r') out_ += eol_;
    }
    std::string& out_;
    std::string_view eol_;
};

struct LineWithEnd {
    std::string_view text;
    std::string_view end;
};

// The bytes that ended the line the reader gave last: empty for a last line without an end.
std::string_view EndOfLine(const LineReader& reader, std::string_view line) {
    const std::size_t after = static_cast<std::size_t>(line.data() - reader.bytes().data()) + line.size();
    return std::string_view(reader.bytes()).substr(after, reader.offset() - after);
}

enum class Role { Name, Password, PasswordHash, Email, IP, Character, Other };

Role RoleOf(const PropertyLine& line) {
    if (line.comment) {
        if (EqualsIgnoringCase(line.key, "Email")) return Role::Email;
        if (EqualsIgnoringCase(line.key, "IP")) return Role::IP;
        if (EqualsIgnoringCase(line.key, "Character")) return Role::Character;
        return Role::Other;
    }
    if (EqualsIgnoringCase(line.key, "Name")) return Role::Name;
    if (EqualsIgnoringCase(line.key, "Password")) return Role::Password;
    if (EqualsIgnoringCase(line.key, "PasswordHash")) return Role::PasswordHash;
    return Role::Other;
}

void WriteNewBlock(BlockWriter& w, const std::string& name, const AccountRecord& record,
                   const std::vector<std::string>* characters) {
    w.line("Account");
    w.line("{");
    w.line(kNameLine, TrimBoth(name));
    w.line(kPasswordLine, TrimBoth(record.Password));
    w.line(kEmailLine, TrimBoth(record.Email));
    w.line(kIpLine, TrimBoth(record.IP));
    if (characters)
        for (const std::string& c : *characters) w.line(kCharacterLine, TrimBoth(c));
    w.line("}");
    w.line("");
}

// An edited value replaces the value of each of its lines, or removes them when it is empty. An edited
// password also removes the stored hash of the old one: the server would otherwise keep accepting the
// old password, whichever of the two it trusts.
void WriteFileBlock(BlockWriter& w, const AccountRecord& record, const std::vector<std::string>* characters) {
    const bool passwordEdited = record.Password != record.filePassword;
    const bool emailEdited = record.Email != record.fileEmail;
    const bool ipEdited = record.IP != record.fileIP;
    bool hasPassword = false, hasEmail = false, hasIp = false;

    auto addMissing = [&] {
        if (passwordEdited && !hasPassword && !record.Password.empty()) w.line(kPasswordLine, record.Password);
        if (emailEdited && !hasEmail && !record.Email.empty()) w.line(kEmailLine, record.Email);
        if (ipEdited && !hasIp && !record.IP.empty()) w.line(kIpLine, record.IP);
        if (characters)
            for (const std::string& c : *characters) w.line(kCharacterLine, TrimBoth(c));
    };
    auto edited = [&](const LineWithEnd& l, const PropertyLine& p, bool changed, const std::string& value) {
        if (!changed) w.raw(l.text, l.end);
        else if (!value.empty()) w.replaceValue(l.text, p.valueStart, l.end, value);
    };

    enum { Header, Inside, After } state = Header;
    LineReader lines(record.block);
    std::string_view text;
    while (lines.nextWhole(text)) {
        const LineWithEnd l{text, EndOfLine(lines, text)};
        if (state != Inside) {
            w.raw(l.text, l.end);
            if (state == Header) state = Inside;
            continue;
        }
        const PropertyLine p = ReadPropertyLine(l.text);
        if (p.closesBlock) {
            addMissing();
            w.raw(l.text, l.end);
            state = After;
            continue;
        }
        switch (RoleOf(p)) {
            case Role::Password:
                hasPassword = true;
                edited(l, p, passwordEdited, record.Password);
                break;
            case Role::PasswordHash:
                if (!(passwordEdited && !record.Password.empty())) w.raw(l.text, l.end);
                break;
            case Role::Email:
                hasEmail = true;
                edited(l, p, emailEdited, record.Email);
                break;
            case Role::IP:
                hasIp = true;
                edited(l, p, ipEdited, record.IP);
                break;
            case Role::Character:
                if (!characters) w.raw(l.text, l.end);
                break;
            default: w.raw(l.text, l.end);
        }
    }
    if (state == Inside) addMissing();  // a block the file never closed
}

}  // namespace

std::string RenderAccountsFile(const AccountsFile& data, const WriteOptions& options, Progress& progress) {
    std::string out;
    out.reserve(data.prologue.size() + data.epilogue.size() + 400 * data.accounts.size());
    out += data.prologue;
    BlockWriter w(out, data.lineEnd);
    const Tree& tree = data.tree;
    std::vector<std::string> characters;
    for (NodeId node : tree.children(Tree::kRoot)) {
        if (!tree.hasRecord(node)) continue;
        const AccountRecord& record = data.accounts[static_cast<std::size_t>(tree.record(node))];
        characters.clear();
        for (NodeId child : tree.children(node)) {
            if (characters.size() == kCharacterLinesPerAccount) break;
            characters.push_back(tree.text(child));
        }
        const std::vector<std::string>* list = options.characterLines ? &characters : nullptr;
        if (record.fromFile()) WriteFileBlock(w, record, list);
        else WriteNewBlock(w, tree.text(node), record, list);
        progress.step();
        for (std::size_t i = 0; i < tree.children(node).size(); ++i) progress.step();  // its characters
    }
    out += data.epilogue;
    return out;
}

std::string AccountsBackupPath(const std::string& path) { return path + ".qmk-backup"; }

namespace {

SaveResult Failed(std::string why) { return {SaveResult::Kind::Failed, std::move(why)}; }

bool WriteWhole(QSaveFile& file, std::string_view bytes) {
    return file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

bool StillAsRead(const std::string& path, const AccountsFile& data, std::string* error) {
    const auto now = SnapshotFile(path, error);
    return now && now->fingerprint == data.fingerprint;
}

}  // namespace

SaveResult SaveAccountsFile(const std::string& path, AccountsFile& data, const WriteOptions& options,
                            Progress& progress) {
    std::string error;
    if (data.unreadable) return Failed("The file could not be read when the accounts were loaded.");
    const auto before = SnapshotFile(path, &error);
    if (!before) return Failed(error);
    if (before->fingerprint != data.fingerprint) return {SaveResult::Kind::ChangedOnDisk, {}};

    progress.begin("Saving ACCOUNTS.TXT", static_cast<int>(data.tree.size()));
    const std::string content = RenderAccountsFile(data, options, progress);

    const QString target = PathToQString(path);
    if (before->fingerprint.exists) {
        // The backup holds passwords like the file itself: it gets the file's permissions before a
        // byte is written to it.
        QSaveFile backup(PathToQString(AccountsBackupPath(path)));
        if (!backup.open(QIODevice::WriteOnly) || !backup.setPermissions(QFile::permissions(target)) ||
            !WriteWhole(backup, before->bytes) || !backup.commit())
            return Failed("The copy of the previous file could not be written: " +
                          backup.errorString().toStdString());
    }

    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) return Failed(file.errorString().toStdString());
    if (!WriteWhole(file, content)) {
        const std::string why = file.errorString().toStdString();
        file.cancelWriting();
        return Failed(why);
    }
    // The last look before the new file takes the old one's place.
    if (!StillAsRead(path, data, &error)) {
        file.cancelWriting();
        if (!error.empty()) return Failed(error);
        return {SaveResult::Kind::ChangedOnDisk, {}};
    }
    if (!file.commit()) return Failed(file.errorString().toStdString());
    data.fingerprint = FingerprintWithBytes(path, content);
    return {SaveResult::Kind::Saved, {}};
}

}  // namespace qmk
