// The curator's scenario answer: the rule queues of every ad type, handed to the running scenarios.
#include "sdk/ads/curator/Qurator.h"
#include "tests/fuzz/support/SdkFuzzRig.h"

#include <cstdint>
#include <string>

using tavik::ads::sdk::EAdUnitType;
using tavik::ads::sdk::Qurator;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    testing_support::SdkFuzzRig::Get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Qurator::_get()->ParseScenarioNew(EAdUnitType::E::_ALL, std::string(reinterpret_cast<const char*>(data), size),
                                      false);
    testing_support::SdkFuzzRig::Get().Run();
    return 0;
}
