// The 100,000-node item tree in a real tree view (offscreen): showing it after a load, Expand All and
// Colapse All, each followed by the paint the user waits for. These run on a click and should finish
// within one frame (16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "CatalogueTreeView.h"
#include "GeneratedCatalogue.h"
#include "TreeModel.h"
#include "catalogues/ItemCatalogue.h"

namespace {

constexpr std::size_t kLines = 100000;

qmk::ItemCatalogue& Catalogue() {
    static qmk::ItemCatalogue catalogue = [] {
        qmk::ItemCatalogue read;
        qmk::NoProgress progress;
        qmk::ReadItemCatalogueFile(qmk::bench::GeneratedItemsFile(kLines), progress, read);
        return read;
    }();
    return catalogue;
}

// The view as the Item Creation tab holds it, shown at its usual size.
struct ShownView {
    qmk::TreeModel model{Catalogue().tree};
    qmk::CatalogueTreeView view{QStringLiteral("ItemsTreeView"), &model};
    ShownView() {
        view.resize(300, 220);
        view.show();
        QApplication::processEvents();
    }
    void paintNow() {
        view.viewport()->repaint();
        QApplication::processEvents();
    }
};

// A load ends with a model reset; the view lays out the top level and paints.
void BM_ShowLoadedTree(benchmark::State& state) {
    ShownView shown;
    for (auto _ : state) {
        shown.model.reset();
        shown.paintNow();
    }
}
BENCHMARK(BM_ShowLoadedTree)->Unit(benchmark::kMillisecond);

// Times `act` and the paint after it; `prepare` and its paint, which set the view up for each run, are
// not timed.
template <class Prepare, class Act>
void TimeAfter(benchmark::State& state, Prepare prepare, Act act) {
    ShownView shown;
    for (auto _ : state) {
        state.PauseTiming();
        prepare(shown);
        shown.paintNow();
        state.ResumeTiming();
        act(shown);
        shown.paintNow();
    }
}

void BM_ExpandAll(benchmark::State& state) {
    TimeAfter(
        state, [](ShownView& shown) { shown.view.collapseAll(); },
        [](ShownView& shown) { shown.view.expandEveryNode(); });
}
BENCHMARK(BM_ExpandAll)->Unit(benchmark::kMillisecond);

// Qt's own expandAll, for comparison: it records every leaf as expanded too.
void BM_QtExpandAll(benchmark::State& state) {
    TimeAfter(
        state, [](ShownView& shown) { shown.view.collapseAll(); },
        [](ShownView& shown) { shown.view.expandAll(); });
}
BENCHMARK(BM_QtExpandAll)->Unit(benchmark::kMillisecond);

void BM_CollapseAll(benchmark::State& state) {
    TimeAfter(
        state, [](ShownView& shown) { shown.view.expandEveryNode(); },
        [](ShownView& shown) { shown.view.collapseAll(); });
}
BENCHMARK(BM_CollapseAll)->Unit(benchmark::kMillisecond);

// Alpha Sort through the model with everything expanded: the sort, the persistent indexes of the
// expanded nodes moved, the repaint.
void BM_AlphaSortExpandedView(benchmark::State& state) {
    const qmk::Tree unsorted = Catalogue().tree;
    TimeAfter(
        state,
        [&unsorted](ShownView& shown) {
            shown.model.tree() = unsorted;
            shown.model.reset();
            shown.view.expandEveryNode();
        },
        [](ShownView& shown) { shown.model.sortAll(); });
}
BENCHMARK(BM_AlphaSortExpandedView)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
