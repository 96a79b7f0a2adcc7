// Reading and applying the curator's init document: gzip body of 4 queues of 50 rules each (about 20 KB
// of JSON), decompressed, read, applied to the local store and the timer, and handed to the four
// scenarios, which start loading. Target: at most 1 ms per document.
#include "engine/net/Gzip.h"
#include "sdk/ads/common/JsonRead.h"
#include "sdk/ads/curator/Qurator.h"
#include "sdk/ads/curator/TQurator_Init.h"
#include "sdk/ads/scenarios/ScenarioBanner.h"
#include "tests/sdk/support/AdsRig.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tavik::ads::sdk;

std::string Rule(int queue, int i) {
    const int network = i % 3 == 0 ? 0 : (i % 2 == 0 ? 3 : 4);
    std::string rule = "{\"U\":" + std::to_string(1000 * queue + i) + ",\"A\":" + std::to_string(network) +
                       ",\"L\":" + std::to_string(i % 7 - 1) + ",\"V\":0,\"S\":" + std::to_string(20 + i % 30) +
                       ",\"P\":" + std::to_string(i % 3);
    if (network == 0)
        rule += R"(,"B":[{"Y":"promo)" + std::to_string(i) +
                R"(","C":"https://click.example/c","S":"store","I":"img/p.png","V":"","T":"Wash the big red truck","D":"Bubbles, brushes and paint: a car wash for little hands"}])";
    return rule + "}";
}

std::string GameTopRule(int i) {
    return R"({"P":)" + std::to_string(i % 4) + R"(,"T":"Car game number )" + std::to_string(i) +
           R"(","I":"img/top/)" + std::to_string(i) + R"(.png","R":)" + std::to_string(i % 5) +
           R"(,"C":"go/top/)" + std::to_string(i) + R"("})";
}

// `variant` changes the image domain, the session period and the reward count, which the store then writes.
std::string InitDocument(int variant = 0) {
    const std::string v = std::to_string(variant);
    std::string doc = R"({"G":{"P":"img)" + v + R"(.example","RD":"click.example","V":"video.example","SessionPeriod":)" +
                      std::to_string(13 + variant) + R"(,"TopShowTime":5},"R":{"I":false,"D":5,"S":)" + v +
                      R"(,"N":0},"A":{"N":0,"Q":3,"R":4},"Q":[)";
    for (int queue = 0; queue < 4; ++queue) {
        doc += (queue ? ",{\"A\":" : "{\"A\":") + std::to_string(queue) + ",\"R\":[";
        for (int i = 0; i < 50; ++i) doc += (i ? "," : "") + (queue == 3 ? GameTopRule(i) : Rule(queue, i));
        doc += "]}";
    }
    return doc + "]}";
}

void BM_ReadAndApplyInitDocument(benchmark::State& state) {
    testing_support::AdsRig rig;
    rig.Create();
    const std::string document = InitDocument();
    const std::string body = engine::Gzip::Compress(document);
    std::string text, error;
    for (auto _ : state) {
        if (!engine::Gzip::Decompress(body, text, error)) state.SkipWithError("not gzip");
        Qurator::_get()->OnInit(EAdUnitType::E::_SELECT, text);
        benchmark::DoNotOptimize(ScenarioBanner::_get()->_listRules());
    }
    if (!Qurator::_get()->_isInitDone()) state.SkipWithError("the document was not applied");
    state.counters["json_bytes"] = static_cast<double>(document.size());
    state.counters["gzip_bytes"] = static_cast<double>(body.size());
    state.counters["banner_rules"] = static_cast<double>(ScenarioBanner::_get()->_listRules()->size());
}
BENCHMARK(BM_ReadAndApplyInitDocument)->Unit(benchmark::kMicrosecond);

// Every document changes three stored settings, so each apply also waits for the store's flushes to disk.
void BM_ReadAndApplyInitDocumentWithNewSettings(benchmark::State& state) {
    testing_support::AdsRig rig;
    rig.Create();
    const std::string bodies[] = {engine::Gzip::Compress(InitDocument(0)), engine::Gzip::Compress(InitDocument(1))};
    std::string text, error;
    std::size_t round = 0;
    for (auto _ : state) {
        if (!engine::Gzip::Decompress(bodies[round++ % 2], text, error)) state.SkipWithError("not gzip");
        Qurator::_get()->OnInit(EAdUnitType::E::_SELECT, text);
    }
    if (!Qurator::_get()->_isInitDone()) state.SkipWithError("the document was not applied");
}
BENCHMARK(BM_ReadAndApplyInitDocumentWithNewSettings)->Unit(benchmark::kMicrosecond);

// The reading alone (gzip, JSON, records), to tell it from the store's writes.
void BM_ReadInitDocumentOnly(benchmark::State& state) {
    const std::string body = engine::Gzip::Compress(InitDocument());
    std::string text, error;
    for (auto _ : state) {
        if (!engine::Gzip::Decompress(body, text, error)) state.SkipWithError("not gzip");
        const auto document = JsonRead::Parse(text);
        benchmark::DoNotOptimize(TQurator_Scenario::Read(document));
        benchmark::DoNotOptimize(TQurator_Init::Read(document));
    }
}
BENCHMARK(BM_ReadInitDocumentOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
