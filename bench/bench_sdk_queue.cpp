// A steady stream of queued events against a local server: every round queues 200 events and lets the
// sender drain them. The heap in use after each round must not grow with the rounds.
#include "sdk/ads/net/NetRequest.h"
#include "sdk/ads/store/ThreadTimer.h"
#include "tests/sdk/support/SdkRig.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

using namespace tavik::ads::sdk;

std::size_t HeapInUse() { return mallinfo2().uordblks; }

void BM_QueueOf200EventsDrains(benchmark::State& state) {
    testing_support::SdkRig rig;
    rig.server().SetKeepRequests(false);
    rig.Create();
    ThreadTimer::_get()->SetSessionPeriod(1000000);
    NetRequest& net = *NetRequest::_get();
    std::size_t firstRound = 0;
    std::size_t lastRound = 0;
    std::int64_t rounds = 0;
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i)
            net.SendEventShowing(EAdNetworkType::E::_ADMOB, EAdUnitType::E::_BANNER, 2, i, "ad-" + std::to_string(i));
        for (int frame = 0; frame < 5000 && net.othersCount() > 0; ++frame) rig.Frame(0.02);
        if (net.othersCount() != 0) state.SkipWithError("the queue did not drain");
        lastRound = HeapInUse();
        if (rounds++ == 0) firstRound = lastRound;
    }
    state.counters["events"] = benchmark::Counter(static_cast<double>(rounds * 200), benchmark::Counter::kIsRate);
    state.counters["heap_first_round_KiB"] = static_cast<double>(firstRound) / 1024.0;
    state.counters["heap_growth_KiB"] = (static_cast<double>(lastRound) - static_cast<double>(firstRound)) / 1024.0;
    state.counters["server_received"] = rig.server().Count("/api/ETShow");
}
BENCHMARK(BM_QueueOf200EventsDrains)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
