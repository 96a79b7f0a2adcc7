#include "sdk/ads/common/SdkClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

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
    return local.tm_gmtoff;
}

std::function<double()>& UnixSource() {
    static std::function<double()> source = SystemUnixSeconds;
    return source;
}

std::function<std::int64_t()>& OffsetSource() {
    static std::function<std::int64_t()> source = SystemUtcOffset;
    return source;
}

}  // namespace

std::int32_t SdkClock::GetUnixTimeStamp() { return static_cast<std::int32_t>(std::floor(UnixSource()())); }

std::int64_t SdkClock::ReturnCurrentSeconds() {
    return static_cast<std::int64_t>(std::floor(UnixSource()())) + OffsetSource()() + kEpochFromYearOne;
}

void SdkClock::SetSource(std::function<double()> unixSeconds, std::function<std::int64_t()> utcOffsetSeconds) {
    UnixSource() = unixSeconds ? std::move(unixSeconds) : std::function<double()>(SystemUnixSeconds);
    OffsetSource() = utcOffsetSeconds ? std::move(utcOffsetSeconds) : std::function<std::int64_t()>(SystemUtcOffset);
}

}  // namespace tavik::ads::sdk
