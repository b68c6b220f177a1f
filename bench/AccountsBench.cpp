// The account editor on a big shard: accounts.txt with 50,000 accounts and pcs.txt with 150,000
// characters and their item blocks, laid out as the server writes them. Read, merge and save times;
// the merge that walks the tree once per character, on a slice, for comparison with the linear one.
//
// The files are generated once into <temp>/quillmark-accounts-bench/data/ and left there, so the whole
// processes can be timed against them too:
//   /usr/bin/time -v build/src/cli/quillmark-cli count accounts <temp>/quillmark-accounts-bench --with-characters
//   time wc -l <temp>/quillmark-accounts-bench/data/accounts.txt <temp>/quillmark-accounts-bench/data/pcs.txt
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <string>

#include "accounts/AccountsReader.h"
#include "accounts/AccountsWriter.h"
#include "accounts/CharacterMerge.h"
#include "text/StreamLineReader.h"
#include "text/TextHelpers.h"
#include "text/Trim.h"

namespace qmk {
namespace {

constexpr int kAccounts = 50'000;
constexpr int kCharacters = 150'000;

// Every seventh name starts with a capital, so 7 gives "Player7" and 8 gives "player8". The
// per-character merge upper-cases and trims both sides, so case alone never stops a match.
std::string AccountName(int i) { return (i % 7 == 0 ? "Player" : "player") + std::to_string(i); }

// Fields vary with the index: Password is left out when i % 3 == 0, Banned is 1 when i % 97 == 0,
// and DefaultCmdLevel appears when i % 50 == 0. So account 0 has no password, is banned and has a
// command level.
std::string AccountBlock(int i) {
    const std::string name = AccountName(i);
    std::string b = "Account\n{\n\tName\t" + name + "\n";
    // The largest value, 49,999 * 7919 (about 396 million), still fits in an int.
    if (i % 3 != 0) b += "\tPassword\tpw" + std::to_string(i * 7919) + "\n";
    b += "\tPasswordHash\t0507d5020320b90b8eaf2889f6" + std::to_string(100000 + i) + "\n";
    b += "\tEnabled\t1\n\tBanned\t" + std::string(i % 97 == 0 ? "1" : "0") + "\n";
    if (i % 50 == 0) b += "\tDefaultCmdLevel\tcoun\n";
    b += "\tUOExpansion\tTOL\n";
    b += "\tCProp\tLastIP s10." + std::to_string(i % 250) + ".0." + std::to_string(i % 200) + "\n";
    b += "\tCProp\tLastLogin i17712" + std::to_string(10000 + i) + "\n";
    return b + "}\n\n";
}

// Serial and container are both printed as lowercase hex with a 0x prefix. The 16-byte buffers
// hold "0x", up to eight hex digits and the terminator.
std::string Item(unsigned serial, unsigned container, int layer, const char* objtype) {
    const std::string hex = [&] {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "0x%x", serial);
        return std::string(buffer);
    }();
    char c[16];
    std::snprintf(c, sizeof c, "0x%x", container);
    return "Item\n{\n\tSerial\t" + hex + "\n\tObjType\t" + objtype + "\n\tGraphic\t" + objtype +
           "\n\tColor\t0x3b2\n\tX\t0\n\tY\t0\n\tZ\t0\n\tFacing\t" + std::to_string(layer) +
           "\n\tRevision\t3\n\tRealm\tbritannia\n\tLayer\t" + std::to_string(layer) + "\n\tContainer\t" + c +
           "\n\tDecayAt\t1012\n}\n\n";
}

// Character serials start at 0x21 and rise by one per index. The two item serials step by 3 per
// character, so one character's items never overlap the next one's.
std::string CharacterBlock(int i) {
    const unsigned serial = 0x21u + static_cast<unsigned>(i);
    char s[16];
    std::snprintf(s, sizeof s, "0x%x", serial);
    // Three characters per account on average, in serial order as the server writes them.
    const int account = (i * 7 + i / 3) % kAccounts;
    // The account index is always below kAccounts, so every character names an existing account.
    // For example, i = 3 gives (21 + 1) % 50000 = 22, which is "player22".
    std::string b = "Character\n{\n\tAccount\t" + AccountName(account) + "\n\tCharIdx\t" + std::to_string(i % 5) +
                    "\n\tName\tHero " + std::to_string(i) + "\n\tSerial\t" + s +
                    "\n\tObjType\t0x190\n\tGraphic\t0x190\n\tColor\t0x8405\n\tX\t1603\n\tY\t1581\n\tZ\t20\n"
                    "\tFacing\t6\n\tRevision\t612004\n\tRealm\tbritannia\n"
                    "\tCProp\tFame i15000\n\tCProp\tKarma i15000\n\tCProp\tLastMeditation i31488113\n"
                    "\tTrueColor\t0x8405\n\tTrueObjtype\t0x190\n\tGender\t0\n\tRace\t0\n\tMountedSteps\t23017\n"
                    "\tStrength\t100\n\tIntelligence\t75\n\tDexterity\t75\n\tAnatomy\t100\n\tParry\t100\n"
                    "\tHealing\t100\n\tResistingSpells\t100\n\tTactics\t100\n\tSwordsmanship\t100\n\tFocus\t1.2\n"
                    "\tLife\t100\n\tMana\t75\n\tStamina\t71\n\tHunger\t10\n\tStatcap\t250\n\tSkillcap\t720\n"
                    "\tCreatedAt\t412\n\tTitlePrefix\t\"Sir \"\n\tTitleRace\t\"Britannian\"\n}\n\n";
    // The character's serial becomes the Container of both items, which ties each item block to
    // the character just written.
    b += Item(0x40000000u + 3u * static_cast<unsigned>(i), serial, 11, "0x203c");
    b += Item(0x40000001u + 3u * static_cast<unsigned>(i), serial, 21, "0xe75");
    return b;
}

// Generation happens only when a file is missing. A file left by an earlier run is reused byte for
// byte, whatever it holds.
struct BenchFiles {
    std::string dir, accounts, pcs;
    BenchFiles() {
        dir = QDir::temp().filePath(QStringLiteral("quillmark-accounts-bench")).toStdString();
        QDir().mkpath(QString::fromStdString(dir + "/data"));
        accounts = dir + "/data/accounts.txt";
        pcs = dir + "/data/pcs.txt";
        if (!QFile::exists(QString::fromStdString(accounts))) {
            std::string bytes;
            for (int i = 0; i < kAccounts; ++i) bytes += AccountBlock(i);
            Write(accounts, bytes);
        }
        if (!QFile::exists(QString::fromStdString(pcs))) {
            // A comment header comes before the first Character block.
            std::string bytes = "# \n#  PCS.TXT: Player-Character Data\n# \n\n";
            for (int i = 0; i < kCharacters; ++i) bytes += CharacterBlock(i);
            Write(pcs, bytes);
        }
    }
    static void Write(const std::string& path, const std::string& bytes) {
        QFile file(QString::fromStdString(path));
        if (file.open(QIODevice::WriteOnly)) file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
};

// The function-local static builds the files once, on the first call. Each benchmark calls Files()
// before its timed loop, so generation never lands inside a measured iteration.
const BenchFiles& Files() {
    static const BenchFiles files;
    return files;
}

// The error text is collected but never read. Callers judge the read only by the account counts
// they check afterwards.
AccountsFile ReadAccounts() {
    AccountsFile data;
    NoProgress progress;
    std::string error;
    ReadAccountsFile(Files().accounts, data, progress, &error);
    return data;
}

void BM_ReadAccounts(benchmark::State& state) {
    Files();
    for (auto _ : state) {
        AccountsFile data = ReadAccounts();
        benchmark::DoNotOptimize(data.accounts.data());
        // Any count other than 50,000 means the read lost or invented accounts.
        if (data.accounts.size() != kAccounts) state.SkipWithError("wrong account count");
    }
}
BENCHMARK(BM_ReadAccounts)->Unit(benchmark::kMillisecond);

void BM_MergeCharacters(benchmark::State& state) {
    Files();
    for (auto _ : state) {
        // Only the accounts read is paused. Opening pcs.txt, parsing it and the merge are all
        // timed together.
        state.PauseTiming();
        AccountsFile data = ReadAccounts();
        state.ResumeTiming();
        auto reader = StreamLineReader::open(Files().pcs);
        NoProgress progress;
        const MergeResult result = MergeCharacters(data, ParseCharacters(*reader), progress);
        // This holds only because every generated character names an account in range, as
        // CharacterBlock ensures.
        if (result.attached != kCharacters) state.SkipWithError("not every character attached");
    }
}
BENCHMARK(BM_MergeCharacters)->Unit(benchmark::kMillisecond);

void BM_SaveAccounts(benchmark::State& state) {
    Files();
    // Saving goes to a copy, so accounts.txt stays unchanged for the other benchmarks and the
    // command-line timings.
    const std::string path = Files().dir + "/data/accounts-save.txt";
    // QFile::copy fails when the destination already exists, so the copy left by an earlier run is
    // removed first.
    QFile::remove(QString::fromStdString(path));
    QFile::copy(QString::fromStdString(Files().accounts), QString::fromStdString(path));
    AccountsFile data;
    NoProgress progress;
    ReadAccountsFile(path, data, progress, nullptr);
    for (auto _ : state) {
        // Account 0 gets a different password on each iteration, so every save writes a changed
        // account. This line needs the read above to have produced at least one account.
        data.accounts[0].Password = std::to_string(state.iterations());
        const SaveResult result = SaveAccountsFile(path, data, {}, progress);
        if (result.kind != SaveResult::Kind::Saved) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveAccounts)->Unit(benchmark::kMillisecond);

// The merge the tool started from: for each character, walk the whole tree in tree order from its first
// node to the first top-level node of the name.
void QuadraticMerge(AccountsFile& data, std::vector<CharacterRecord> characters) {
    for (CharacterRecord& character : characters) {
        // The wanted name is computed once per character. The tree side is trimmed and upper-cased
        // again at every node visited.
        const std::string wanted = ToUpperAscii(TrimBoth(character.AccountName));
        NodeId found = kNoNode;
        // The walk stops at the first match by returning false. A character whose account lies
        // late in tree order, or is absent, walks most or all of the tree. Characters attached
        // earlier add nodes that later walks also pass.
        data.tree.walk([&](NodeId node) {
            // Only direct children of the root count as accounts. Character nodes hung under
            // accounts fail the parent test, even if their text matched.
            if (data.tree.parent(node) == Tree::kRoot && ToUpperAscii(TrimBoth(data.tree.text(node))) == wanted) {
                found = node;
                return false;
            }
            return true;
        });
        // A character with no matching account is dropped and never reaches data.characters.
        if (found == kNoNode) continue;
        // The stored number is the index the character will take in data.characters. That is why
        // add must come before push_back.
        data.tree.add(found, character.CharacterName, static_cast<std::int32_t>(data.characters.size()));
        data.characters.push_back(std::move(character));
    }
}

// A slice of the big files: the first state.range(0) characters against all 50,000 accounts.
void MergeSlice(benchmark::State& state, bool quadratic) {
    Files();
    // All 150,000 characters are parsed once, outside the timing. resize then keeps only the first
    // state.range(0) of them.
    auto reader = StreamLineReader::open(Files().pcs);
    std::vector<CharacterRecord> all = ParseCharacters(*reader);
    all.resize(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        AccountsFile data = ReadAccounts();
        // Both merges consume their input by move, so each iteration gets a fresh copy.
        std::vector<CharacterRecord> slice = all;
        state.ResumeTiming();
        NoProgress progress;
        if (quadratic) QuadraticMerge(data, std::move(slice));
        else MergeCharacters(data, std::move(slice), progress);
    }
    // Items processed count characters merged, so the two variants can be compared per character.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_MergeSliceLinear(benchmark::State& state) { MergeSlice(state, false); }
void BM_MergeSliceTreeWalkPerCharacter(benchmark::State& state) { MergeSlice(state, true); }
BENCHMARK(BM_MergeSliceLinear)->Arg(1500)->Arg(15000)->Unit(benchmark::kMillisecond);
// Iterations(1) runs the per-character tree walk only once. At 15,000 characters, each walk can
// cover all 50,000 accounts plus the characters already attached.
BENCHMARK(BM_MergeSliceTreeWalkPerCharacter)->Arg(1500)->Arg(15000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace qmk
