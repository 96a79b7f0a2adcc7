// A steady stream of queued events against a local server: every round queues 200 events and lets the
// sender drain them. The heap in use after each round must not grow with the rounds. A single round's
// figure swings by some 200 KiB with what the HTTP client and the server hold at that moment, so the
// growth compares the means of rounds 11 to 30 and of the last 20. glibc's per-thread caches of freed
// blocks count as in use and fill up over the first rounds on the HTTP and server threads; run with
// GLIBC_TUNABLES=glibc.malloc.tcache_count=0 to see the growth without them.
#include "sdk/ads/net/NetRequest.h"
#include "sdk/ads/store/ThreadTimer.h"
#include "tests/sdk/support/SdkRig.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

using namespace tavik::ads::sdk;

std::size_t HeapInUse() { return mallinfo2().uordblks; }

void BM_QueueOf200EventsDrains(benchmark::State& state) {
    testing_support::SdkRig rig;
    rig.server().SetKeepRequests(false);
    rig.Create();
    ThreadTimer::_get()->SetSessionPeriod(1000000);
    NetRequest& net = *NetRequest::_get();
    std::vector<double> heapAfterRound;
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i)
            net.SendEventShowing(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_BANNER, 2, i, "ad-" + std::to_string(i));
        for (int frame = 0; frame < 5000 && net.othersCount() > 0; ++frame) rig.Frame(0.02);
        if (net.othersCount() != 0) state.SkipWithError("the queue did not drain");
        heapAfterRound.push_back(static_cast<double>(HeapInUse()) / 1024.0);
    }
    const auto rounds = static_cast<std::int64_t>(heapAfterRound.size());
    auto meanOf = [&](std::size_t from, std::size_t count) {
        return std::accumulate(heapAfterRound.begin() + from, heapAfterRound.begin() + from + count, 0.0) / count;
    };
    state.counters["events"] = benchmark::Counter(static_cast<double>(rounds * 200), benchmark::Counter::kIsRate);
    if (heapAfterRound.size() >= 50) {
        const double early = meanOf(10, 20);
        state.counters["heap_rounds_11_30_KiB"] = early;
        state.counters["heap_growth_KiB"] = meanOf(heapAfterRound.size() - 20, 20) - early;
        const auto [low, high] = std::minmax_element(heapAfterRound.begin() + 10, heapAfterRound.end());
        state.counters["heap_swing_KiB"] = *high - *low;
    }
    state.counters["server_received"] = rig.server().Count("/api/ETShow");
}
BENCHMARK(BM_QueueOf200EventsDrains)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
