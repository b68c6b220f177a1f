// The item catalogue at a size no shard reaches: 100,000 lines read, searched and sorted. Search and
// sort run on a click and should finish within one frame (16 ms).
#include <benchmark/benchmark.h>

#include "GeneratedCatalogue.h"
#include "catalogues/ItemCatalogue.h"
#include "catalogues/ItemSearch.h"

namespace {

constexpr std::size_t kLines = 100000;

const qmk::ItemCatalogue& LoadedCatalogue() {
    static const qmk::ItemCatalogue catalogue = [] {
        qmk::ItemCatalogue read;
        qmk::NoProgress progress;
        qmk::ReadItemCatalogueFile(qmk::bench::GeneratedItemsFile(kLines), progress, read);
        return read;
    }();
    return catalogue;
}

// From the path to the full tree, the count pass included: what the Load button costs.
void BM_ReadItemsFile(benchmark::State& state) {
    const std::string path = qmk::bench::GeneratedItemsFile(kLines);
    for (auto _ : state) {
        qmk::ItemCatalogue catalogue;
        qmk::NoProgress progress;
        const auto result = qmk::ReadItemCatalogueFile(path, progress, catalogue);
        if (!result.ok()) state.SkipWithError("cannot read the generated file");
        benchmark::DoNotOptimize(catalogue.tree.size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kLines));
}
BENCHMARK(BM_ReadItemsFile)->Unit(benchmark::kMillisecond);

// The same read from bytes already in memory: the reader itself, without the disk.
void BM_ReadItemsInMemory(benchmark::State& state) {
    const std::string text = qmk::bench::GenerateItemsText(kLines);
    for (auto _ : state) {
        qmk::LineReader reader(text);
        qmk::ItemCatalogue catalogue;
        qmk::NoProgress progress;
        qmk::ReadItemCatalogue(reader, progress, catalogue);
        benchmark::DoNotOptimize(catalogue.tree.size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kLines));
}
BENCHMARK(BM_ReadItemsInMemory)->Unit(benchmark::kMillisecond);

// The worst search: a text that matches nothing examines every node.
void BM_SearchNotFound(benchmark::State& state) {
    const qmk::ItemCatalogue& catalogue = LoadedCatalogue();
    qmk::ItemSearch search;
    for (auto _ : state) {
        const auto outcome = search.search(catalogue.tree, "no such item", catalogue.nodeCount());
        benchmark::DoNotOptimize(outcome.hit);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(catalogue.nodeCount()));
}
BENCHMARK(BM_SearchNotFound)->Unit(benchmark::kMillisecond);

// A hit near the end (the last group, "Group 11", begins about 99,100 nodes in), then Search Again
// from there to the end: the two clicks that walk the most.
void BM_SearchHitNearTheEndThenSearchAgain(benchmark::State& state) {
    const qmk::ItemCatalogue& catalogue = LoadedCatalogue();
    qmk::ItemSearch search;
    for (auto _ : state) {
        const auto hit = search.search(catalogue.tree, "group 11", catalogue.nodeCount());
        if (!hit.hit) state.SkipWithError("the generated file has no 11th group");
        const auto again = search.searchAgain(catalogue.tree, "group 11", catalogue.nodeCount());
        benchmark::DoNotOptimize(again.hit);
    }
}
BENCHMARK(BM_SearchHitNearTheEndThenSearchAgain)->Unit(benchmark::kMillisecond);

// Alpha Sort of every level, on a fresh copy of the unsorted tree each time.
void BM_AlphaSort(benchmark::State& state) {
    const qmk::ItemCatalogue& catalogue = LoadedCatalogue();
    for (auto _ : state) {
        state.PauseTiming();
        qmk::Tree tree = catalogue.tree;
        state.ResumeTiming();
        tree.sortAll();
        benchmark::DoNotOptimize(tree.children(qmk::Tree::kRoot).data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(catalogue.nodeCount()));
}
BENCHMARK(BM_AlphaSort)->Unit(benchmark::kMillisecond);

}  // namespace
