// The curator's scenario answer: the rule queues of every ad type, handed to the running scenarios.
#include "sdk/ads/curator/Qurator.h"
#include "tests/fuzz/support/SdkFuzzRig.h"

#include <cstdint>
#include <string>

namespace ads = tavik::ads::sdk;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    testing_support::SdkFuzzRig::Get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string document(reinterpret_cast<const char*>(data), size);
    ads::Qurator::_get()->ParseScenarioNew(ads::EAdUnitType::E::_ALL, document, false);
    testing_support::SdkFuzzRig::Get().Run();
    return 0;
}
