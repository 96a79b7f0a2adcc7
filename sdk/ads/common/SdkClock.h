#pragma once

#include <cstdint>
#include <functional>

namespace tavik::ads::sdk {

// The SDK's clocks: unix seconds (UTC) and local seconds (local date and time as seconds since 0001-01-01)
// follow the device's clock, which may jump; the run's seconds never go back. Times compared with the
// server's or kept in the store use the first two; what is measured within a run (throttles, periods,
// waits) uses the run's seconds. Tests replace the sources of "now" to drive time.
class SdkClock {
public:
    static std::int32_t GetUnixTimeStamp();
    static std::int64_t ReturnCurrentSeconds();
    // Local seconds at the first reading, advanced since then by a steady clock only: a value from before
    // the run (0, or below) is always long past, and setting the device's clock back changes nothing.
    static std::int64_t MonotonicSeconds();

    // `unixSeconds` returns the current time as seconds since 1970 UTC; `utcOffsetSeconds` the local zone's
    // offset. An empty function restores the system clock and zone.
    static void SetSource(std::function<double()> unixSeconds, std::function<std::int64_t()> utcOffsetSeconds);
    // `steadySeconds` returns seconds of a clock that never goes back; empty restores the system's. The run's
    // seconds are taken afresh from the next reading on.
    static void SetSteadySource(std::function<double()> steadySeconds);
};

}  // namespace tavik::ads::sdk
