/*
 * Names the reasons for a failed load as plain integers, so they pass without a cast as the int
 * that INetRequest::SendEventLoadFailed takes.
 */
#pragma once

#include <cstdint>

namespace tavik::ads::sdk {

// Load-failure codes the ad plugin reports.
class EAdUnitLoadFailed {
public:
    // 0 is a failure here, not success, so a variable holding a code cannot use 0 to mean "no
    // error".
    static constexpr std::int32_t _ERROR_CODE_INTERNAL_ERROR = 0;
    static constexpr std::int32_t _ERROR_CODE_INVALID_REQUEST = 1;
    static constexpr std::int32_t _ERROR_CODE_NETWORK_ERROR = 2;
    static constexpr std::int32_t _ERROR_CODE_NO_FILL = 3;
    static constexpr std::int32_t _ERROR_AD_WAS_RELOADED_TOO_FREQUENTLY = 4;
    static constexpr std::int32_t _ERROR_SERVER = 5;
    static constexpr std::int32_t _ERROR_NOT_INITIALIZED = 6;
    static constexpr std::int32_t _ERROR_INITIALIZE_FAILED = 7;
    static constexpr std::int32_t _ERROR_INVALID_ARGUMENT = 8;
    static constexpr std::int32_t _ERROR_VIDEO_PLAYER_ERROR = 9;
    static constexpr std::int32_t _ERROR_INIT_SANITY_CHECK_FAIL = 10;
    static constexpr std::int32_t _ERROR_AD_BLOCKER_DETECTED = 11;
    static constexpr std::int32_t _ERROR_DEVICE_ID_ERROR = 12;
    static constexpr std::int32_t _ERROR_SHOW_ERROR = 13;
    // Lies outside the contiguous run 0 to 13, as does -99, so the codes cannot serve as array
    // indexes.
    static constexpr std::int32_t _ERROR_IS_LOCK_LOCAL = 233;
    static constexpr std::int32_t _ERROR = -99;
};

}  // namespace tavik::ads::sdk
