// The packaged language table: any text is a table of languages, or refused.
#include "sdk/settings/TdbLangiage.h"
#include "tests/fuzz/support/FuzzLog.h"

#include <cstdint>
#include <string>

using tavik::setting::TdbLangiage;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    testing_support::FuzzLog::Silence();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto table = TdbLangiage::FromJson(std::string(reinterpret_cast<const char*>(data), size)))
        table->Apply();
    return 0;
}
