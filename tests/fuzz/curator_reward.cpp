// The reward event's answer: the reward limits, then the checks the reward button asks of them.
#include "sdk/ads/curator/Qurator.h"
#include "sdk/ads/store/dbLocal.h"
#include "tests/fuzz/support/SdkFuzzRig.h"

#include <cstdint>
#include <string>

namespace ads = tavik::ads::sdk;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    testing_support::SdkFuzzRig::Get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ads::Qurator::_get()->OnRewardData(std::string(reinterpret_cast<const char*>(data), size), std::nullopt);
    ads::dbLocal::_get()->_isRewardAvailable();
    ads::dbLocal::_get()->_isRewardTimeOk();
    return 0;
}
