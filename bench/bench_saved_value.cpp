// bench-deps: zan_framework_saved
// Cost of reading a saved value the way play does: the summon panel asks for
// the player's monster levels for every candidate preview, about a hundred
// times a fight. A key's file is read once and kept, so a read costs a look-up
// in the shared per-key state, not a file read and parse; the write is the
// whole-file replacement every change makes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "bench/ScratchFolder.h"
#include "framework/saved/SavedValue.h"
#include "platform/io/Storage.h"

namespace {

SavedIntDictionary TenKinds() {
    SavedIntDictionary levels;
    for (int i = 0; i < 10; ++i) levels["Kind" + std::to_string(i)] = i % 4;
    return levels;
}

void BM_MonsterLevelsRead(benchmark::State& state) {
    ScratchFolder folder;
    SavedValue<SavedIntDictionary>("unlockedMonsters", {}).SetValue(TenKinds());
    SavedValue<>::ReloadAll();  // the first read below goes to the file, as at start
    SavedValue<SavedIntDictionary> levels("unlockedMonsters", {});
    for (auto _ : state) benchmark::DoNotOptimize(levels.Value().size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MonsterLevelsRead);

void BM_MonsterLevelsWrite(benchmark::State& state) {
    ScratchFolder folder;
    SavedValue<SavedIntDictionary> levels("unlockedMonsters", {});
    SavedIntDictionary value = TenKinds();
    int step = 0;
    for (auto _ : state) {
        value["Kind0"] = ++step;
        levels.SetValue(value);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MonsterLevelsWrite);

}  // namespace

BENCHMARK_MAIN();
