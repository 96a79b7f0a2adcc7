// Preference store: reads come from memory, a save is one transaction.
// Targets: 10 000 reads within 1 ms; Save() of 100 changed keys within 10 ms.
#include "engine/prefs/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using engine::PlayerPrefs;

// PlayerPrefs is reached through static calls, so a benchmark's local TempStore stands for the one
// open store. Two alive at once in a process would also share a directory, and the second would
// delete the first's files.
struct TempStore {
    TempStore() {
        // The process id keeps parallel runs apart. Within one process the name repeats, so
        // remove_all clears leftovers before the store is opened.
        dir = std::filesystem::temp_directory_path() / ("carwash-bench-prefs-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        PlayerPrefs::Open((dir / "prefs.sqlite").string());
        for (int i = 0; i < 100; ++i) {
            keys.push_back("key_" + std::to_string(i));
            PlayerPrefs::SetInt(keys.back(), i);
        }
        PlayerPrefs::SetString("language", "English");
        PlayerPrefs::SetFloat("volume", 0.5f);
        // Written out here so that these first keys are not still pending at the first timed
        // Save().
        PlayerPrefs::Save();
    }
    ~TempStore() {
        // Closes the store before its directory is deleted, so the database is not removed while
        // open.
        PlayerPrefs::Close();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::vector<std::string> keys;
};

void BM_Read10000(benchmark::State& state) {
    TempStore store;
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (int i = 0; i < 10000; ++i) sum += PlayerPrefs::GetInt(store.keys[static_cast<size_t>(i) % store.keys.size()]);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Read10000)->Unit(benchmark::kMillisecond);

void BM_ReadMixed10000(benchmark::State& state) {
    TempStore store;
    const std::string missing = "not_there";
    for (auto _ : state) {
        float sum = 0;
        for (int i = 0; i < 10000; ++i) {
            // Each kind of read gets 2500 of the 10 000 turns. Case 0 sees only multiples of 4, so
            // it cycles through 25 keys: 0, 4, up to 96.
            switch (i % 4) {
                case 0: sum += static_cast<float>(PlayerPrefs::GetInt(store.keys[static_cast<size_t>(i) % 100])); break;
                case 1: sum += PlayerPrefs::GetFloat("volume"); break;
                case 2: sum += static_cast<float>(PlayerPrefs::GetString("language").size()); break;
                default: sum += PlayerPrefs::HasKey(missing) ? 1.0f : 0.0f; break;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadMixed10000)->Unit(benchmark::kMillisecond);

void BM_Save100Changed(benchmark::State& state) {
    TempStore store;
    int generation = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new number each round makes every key differ from what the previous round saved. The
        // SetInt calls stay outside the timing.
        ++generation;
        for (const auto& key : store.keys) PlayerPrefs::SetInt(key, generation);
        state.ResumeTiming();
        PlayerPrefs::Save();
    }
}
BENCHMARK(BM_Save100Changed)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
