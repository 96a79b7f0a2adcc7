/*
 * Computes three readings from replaceable sources for wall time, zone offset and a steady clock.
 * Unix and local seconds are worked out afresh on each call and so follow the device's clock. The
 * run's seconds join the two kinds once, by storing the difference between local and steady
 * seconds at the first reading and adding it to the steady clock from then on.
 */
#include "sdk/ads/common/SdkClock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace tavik::ads::sdk {

namespace {

// Seconds from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kEpochFromYearOne = 62135596800;

double SystemUnixSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemUtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC with daylight saving included: two hours ahead gives 7200.
    return local.tm_gmtoff;
}

double SystemSteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A static inside a function is built at its first use, so even a call during static
// initialisation finds a source.
std::function<double()>& UnixSource() {
    static std::function<double()> source = SystemUnixSeconds;
    return source;
}

std::function<std::int64_t()>& OffsetSource() {
    static std::function<std::int64_t()> source = SystemUtcOffset;
    return source;
}

std::function<double()>& SteadySource() {
    static std::function<double()> source = SystemSteadySeconds;
    return source;
}

// What the run's seconds add to the steady clock's whole seconds; taken at the first reading.
std::optional<std::int64_t>& MonotonicOffset() {
    static std::optional<std::int64_t> offset;
    return offset;
}

std::int64_t SteadyWholeSeconds() { return static_cast<std::int64_t>(std::floor(SteadySource()())); }

}  // namespace

// Floor rounds down before 1970 as well: -0.5 gives -1, where a bare cast would give 0.
std::int32_t SdkClock::GetUnixTimeStamp() { return static_cast<std::int32_t>(std::floor(UnixSource()())); }

std::int64_t SdkClock::ReturnCurrentSeconds() {
    // At unix time 0 in a zone two hours ahead this gives 0 + 7200 + 62135596800 = 62135604000.
    return static_cast<std::int64_t>(std::floor(UnixSource()())) + OffsetSource()() + kEpochFromYearOne;
}

std::int64_t SdkClock::MonotonicSeconds() {
    auto& offset = MonotonicOffset();
    // With local seconds 1000 and steady seconds 40 this stores 960; at steady 45 the result is
    // 1005, whatever the device's clock then says.
    if (!offset) offset = ReturnCurrentSeconds() - SteadyWholeSeconds();
    return *offset + SteadyWholeSeconds();
}

// Once MonotonicSeconds has been read, new sources here do not move it; SetSteadySource makes it
// start again from them.
void SdkClock::SetSource(std::function<double()> unixSeconds, std::function<std::int64_t()> utcOffsetSeconds) {
    // Calling an empty std::function throws, so the system source takes its place here.
    UnixSource() = unixSeconds ? std::move(unixSeconds) : std::function<double()>(SystemUnixSeconds);
    OffsetSource() = utcOffsetSeconds ? std::move(utcOffsetSeconds) : std::function<std::int64_t()>(SystemUtcOffset);
}

void SdkClock::SetSteadySource(std::function<double()> steadySeconds) {
    SteadySource() = steadySeconds ? std::move(steadySeconds) : std::function<double()>(SystemSteadySeconds);
    MonotonicOffset().reset();  // another steady clock counts from another origin
}

}  // namespace tavik::ads::sdk
