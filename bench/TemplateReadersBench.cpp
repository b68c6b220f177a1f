// The NPC and item template readers on a file of ten copies of the real distribution files: from the path
// to the last template, the counting pass included, as the tab and `quillmark-cli count` run them.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "templates/ItemdescReader.h"
#include "templates/NpcdescReader.h"

namespace {

// Ten copies of the fixture in a scratch file; empty when the fixture is missing.
std::string TenCopiesOf(const char* name) {
    static QTemporaryDir dir;
    QFile fixture(QStringLiteral(QMK_FIXTURES_DIR "/pol/config/") + QString::fromLatin1(name));
    if (!fixture.open(QIODevice::ReadOnly)) return {};
    const QByteArray once = fixture.readAll();
    const QString path = dir.filePath(QStringLiteral("ten-") + QString::fromLatin1(name));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return {};
    for (int i = 0; i < 10; ++i) out.write(once);
    return QFile::encodeName(path).toStdString();
}

template <typename Templates, void (*Read)(qmk::LineReader&, qmk::Progress&, Templates&)>
void ReadFile(benchmark::State& state, const char* fixture) {
    const std::string path = TenCopiesOf(fixture);
    if (path.empty()) {
        state.SkipWithError("fixture missing");
        return;
    }
    std::size_t templates = 0;
    const std::int64_t bytes = QFile(QString::fromStdString(path)).size();
    for (auto _ : state) {
        auto lines = qmk::LineReader::open(path);
        if (!lines) {
            state.SkipWithError("cannot open the scratch file");
            return;
        }
        Templates read;
        qmk::NoProgress progress;
        Read(*lines, progress, read);
        templates = read.records.size();
        benchmark::DoNotOptimize(read.tree.size());
    }
    state.counters["templates"] = static_cast<double>(templates);
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_ReadNpcdescTenCopies(benchmark::State& state) {
    ReadFile<qmk::NpcTemplates, &qmk::ReadNpcTemplates>(state, "npcdesc.cfg");
}
BENCHMARK(BM_ReadNpcdescTenCopies)->Unit(benchmark::kMillisecond);

void BM_ReadItemdescTenCopies(benchmark::State& state) {
    ReadFile<qmk::ItemTemplates, &qmk::ReadItemTemplates>(state, "itemdesc.cfg");
}
BENCHMARK(BM_ReadItemdescTenCopies)->Unit(benchmark::kMillisecond);

}  // namespace
