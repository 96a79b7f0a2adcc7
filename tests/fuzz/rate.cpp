// The rate event's answer: when the rate dialog may come next and the question it answers.
#include "sdk/ads/net/TRate.h"
#include "tests/fuzz/support/SdkFuzzRig.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    testing_support::SdkFuzzRig::Get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavik::ads::sdk::TRate::Parse(std::string(reinterpret_cast<const char*>(data), size), std::nullopt);
    testing_support::SdkFuzzRig::Get().Run();
    return 0;
}
