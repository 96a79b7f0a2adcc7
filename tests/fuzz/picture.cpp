// Pictures come from the package and from ad servers: any bytes must decode or be refused with the
// texture left as it was.
#include "engine/render/Texture2D.h"
#include "tests/fuzz/support/FuzzLog.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    testing_support::FuzzLog::Silence();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Texture2D texture(3, 2);
    if (!texture.LoadImage({data, size}) && (texture.width() != 3 || texture.height() != 2)) std::abort();
    return 0;
}
