// A frame that writes the preference store: N int and string writes, then the frame's commit,
// on the SQLite store in a temporary folder.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// Owns a store in a folder named after the process id, so benchmark processes running side by side
// don't share a database. Copying is deleted because two owners would remove the same folder.
class TempStore {
public:
    TempStore() : dir_(fs::temp_directory_path() / ("bloomhold_prefs_bench_" + std::to_string(::getpid()))) {
        // Process ids come round again, so a leftover folder of that name is cleared first and the
        // store starts empty.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        store_ = std::make_unique<engine::SqlitePreferenceStore>(dir_ / "prefs.db");
    }
    ~TempStore() {
        // Members outlive the destructor's body, so without this reset the folder would be deleted
        // under a live store.
        store_.reset();
        fs::remove_all(dir_);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    engine::SqlitePreferenceStore& operator*() { return *store_; }

private:
    fs::path dir_;
    std::unique_ptr<engine::SqlitePreferenceStore> store_;
};

void BM_FrameWritesAndCommit(benchmark::State& state) {
    TempStore store;
    const int writes = static_cast<int>(state.range(0));
    const std::string list = R"({"values":[6,8,9,20,24,26]})";
    std::int32_t coins = 0;
    for (auto _ : state) {
        // Each round makes two writes, hence the step of 2: an argument of 20 gives 10 rounds on
        // the keys CurCoin0, CurCoin2 up to CurCoin18 and their UnlockPets partners. The rising
        // coins value makes each write differ from the one before under its key.
        for (int i = 0; i < writes; i += 2) {
            (*store).SetInt("CurCoin" + std::to_string(i), ++coins);
            (*store).SetString("UnlockPets" + std::to_string(i), list + std::to_string(coins));
        }
        benchmark::DoNotOptimize((*store).CommitFrame());
    }
    state.SetItemsProcessed(state.iterations() * writes);
}
BENCHMARK(BM_FrameWritesAndCommit)->Arg(2)->Arg(20)->Arg(200);

void BM_FrameWithoutWrites(benchmark::State& state) {
    TempStore store;
    (*store).SetInt("CurMission", 1);
    (*store).CommitFrame();
    // The only write was committed before the loop, so each commit timed here has nothing new to
    // store.
    for (auto _ : state) benchmark::DoNotOptimize((*store).CommitFrame());
}
BENCHMARK(BM_FrameWithoutWrites);

void BM_ReadFromMirror(benchmark::State& state) {
    TempStore store;
    for (int i = 0; i < 500; ++i) (*store).SetInt("LoginIn_" + std::to_string(19000 + i), 1);
    (*store).CommitFrame();
    for (auto _ : state) benchmark::DoNotOptimize((*store).GetInt("LoginIn_19250"));
}
BENCHMARK(BM_ReadFromMirror);

void BM_SaveOnPause(benchmark::State& state) {
    TempStore store;
    std::int32_t n = 0;
    // The value changes in each round, so Save is timed with a fresh write in front of it.
    for (auto _ : state) {
        (*store).SetInt("GameStateValue", ++n);
        benchmark::DoNotOptimize((*store).Save());
    }
}
BENCHMARK(BM_SaveOnPause);

}  // namespace
