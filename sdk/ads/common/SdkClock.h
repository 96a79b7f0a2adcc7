#pragma once

#include <cstdint>
#include <functional>

namespace tavik::ads::sdk {

// The SDK's two clocks: unix seconds (UTC) and local seconds (local date and time as seconds since
// 0001-01-01). Both read one source of "now", which tests replace to drive time.
class SdkClock {
public:
    static std::int32_t GetUnixTimeStamp();
    static std::int64_t ReturnCurrentSeconds();

    // `unixSeconds` returns the current time as seconds since 1970 UTC; `utcOffsetSeconds` the local zone's
    // offset. An empty function restores the system clock and zone.
    static void SetSource(std::function<double()> unixSeconds, std::function<std::int64_t()> utcOffsetSeconds);
};

}  // namespace tavik::ads::sdk
