// The curator's init answer: global settings, reward limits, the rate record and every ad type's rules,
// handed to the running scenarios.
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
    ads::Qurator::_get()->OnInit(ads::EAdUnitType::E::_SELECT, std::string(reinterpret_cast<const char*>(data), size));
    testing_support::SdkFuzzRig::Get().Run();
    return 0;
}
