// The SDK settings file is read from the asset package: any text must leave either its values or every
// default, without undefined behaviour on out-of-range numbers.
#include "sdk/ads/common/TavikAdsSettings.h"
#include "tests/fuzz/support/FuzzLog.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    testing_support::FuzzLog::Silence();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavik::ads::sdk::TavikAdsSettings settings;
    settings.Parse(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
