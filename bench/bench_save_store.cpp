// bench-deps: zan_framework_lite
// Cost of one write of the main save store (digests on): the whole file is
// rewritten, read back for its HMAC and the digest store is rewritten too.
// "per_write_us" is wall-clock time per write.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>

#include "bench/ScratchFolder.h"
#include "framework/lite/SaveSystemJson.h"
#include "framework/lite/SaveSystemSettings.h"
#include "platform/io/Storage.h"

namespace {

void BM_MainStoreWriteWithDigest(benchmark::State& state) {
    ScratchFolder folder;
    if (!Halvorn::Lite::SaveSystemSettings::HashKey()) {
        state.SkipWithError("no digest key configured: content/resources/Halvorn/SaveSystemSettings.json");
        return;
    }
    // The main store as the game opens it: cool-down 1 s, digests on.
    Halvorn::Lite::SaveSystemJson store("SaveData", true, 1.0f, true, nullptr);
    for (int i = 0; i < 20; ++i) store.SetValue("key" + std::to_string(i), std::string(32, 'a' + i % 26),
                                                Halvorn::Lite::SaveMode::Skip);
    int value = 0;
    // A write waits on the file system more than it computes: measure it on
    // the wall clock (a rate counter would divide by CPU time).
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Force: the benchmark runs no frames, so Normal writes would sit in the cool-down.
        store.SetValue("counter", ++value, Halvorn::Lite::SaveMode::Force);
    }
    const double wallUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.SetItemsProcessed(state.iterations());
    state.counters["per_write_us"] = wallUs / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["file_bytes"] = static_cast<double>(engine::Storage::FileLength(store.Path()));
}

}  // namespace

BENCHMARK(BM_MainStoreWriteWithDigest)->Iterations(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_MAIN();
