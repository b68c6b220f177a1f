// How fast the shared line reader gets through a big server file. Every reader of the tool goes
// through it, and account and template files of a large shard run to tens of megabytes.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <string>

#include "text/LineReader.h"

namespace {

enum class Ends { Lf, CrLf, Mixed };

// About 20 MB shaped like a server file: mostly short "key value" lines, empty lines between records,
// and now and then a line far past the 80-byte cut.
std::string MakeServerLikeText(Ends ends) {
    constexpr std::size_t kTarget = 20u << 20;
    std::mt19937 random(7);
    std::string text;
    text.reserve(kTarget + 512);
    while (text.size() < kTarget) {
        const unsigned pick = random() % 100;
        std::size_t length = 0;
        if (pick < 10) {
            length = 0;
        } else if (pick < 85) {
            length = 8 + random() % 40;
        } else if (pick < 97) {
            length = 48 + random() % 40;
        } else {
            length = 100 + random() % 400;
        }
        for (std::size_t i = 0; i < length; ++i)
            text += static_cast<char>(i % 7 == 3 ? ' ' : 'a' + random() % 26);
        switch (ends) {
            case Ends::Lf:
                text += '\n';
                break;
            case Ends::CrLf:
                text += "\r\n";
                break;
            case Ends::Mixed:
                text += (pick % 3 == 0 ? "\n" : pick % 3 == 1 ? "\r\n" : "\r");
                break;
        }
    }
    return text;
}

const std::string& Text(Ends ends) {
    static const std::string lf = MakeServerLikeText(Ends::Lf);
    static const std::string crlf = MakeServerLikeText(Ends::CrLf);
    static const std::string mixed = MakeServerLikeText(Ends::Mixed);
    return ends == Ends::Lf ? lf : ends == Ends::CrLf ? crlf : mixed;
}

std::string FileWith(Ends ends) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("server-%1.txt").arg(static_cast<int>(ends)));
    if (!QFile::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return {};
        const std::string& text = Text(ends);
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    return QFile::encodeName(path).toStdString();
}

std::size_t ReadEveryLine(qmk::LineReader& reader) {
    std::size_t bytes = 0;
    std::string_view line;
    while (reader.next(line)) bytes += line.size();
    return bytes;
}

// From the path to the last line: what a reader pays for a file, the read from disk included (the
// file sits in the page cache after the first round).
template <Ends ends>
void BM_OpenAndReadEveryLine(benchmark::State& state) {
    const std::string path = FileWith(ends);
    for (auto _ : state) {
        auto reader = qmk::LineReader::open(path);
        if (!reader) {
            state.SkipWithError("cannot open the generated file");
            return;
        }
        benchmark::DoNotOptimize(ReadEveryLine(*reader));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Text(ends).size()));
}
BENCHMARK_TEMPLATE(BM_OpenAndReadEveryLine, Ends::Lf)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OpenAndReadEveryLine, Ends::CrLf)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OpenAndReadEveryLine, Ends::Mixed)->Unit(benchmark::kMillisecond);

// Line splitting alone, on bytes already in memory.
template <Ends ends>
void BM_NextOverMemory(benchmark::State& state) {
    qmk::LineReader reader(Text(ends));
    for (auto _ : state) {
        reader.rewind();
        benchmark::DoNotOptimize(ReadEveryLine(reader));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Text(ends).size()));
}
BENCHMARK_TEMPLATE(BM_NextOverMemory, Ends::Lf)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_NextOverMemory, Ends::CrLf)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_NextOverMemory, Ends::Mixed)->Unit(benchmark::kMillisecond);

// The count that sizes the loading window's progress bar before every read.
template <Ends ends>
void BM_CountLines(benchmark::State& state) {
    const qmk::LineReader reader(Text(ends));
    for (auto _ : state) benchmark::DoNotOptimize(reader.countLines());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Text(ends).size()));
}
BENCHMARK_TEMPLATE(BM_CountLines, Ends::Lf)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CountLines, Ends::CrLf)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CountLines, Ends::Mixed)->Unit(benchmark::kMillisecond);

}  // namespace
