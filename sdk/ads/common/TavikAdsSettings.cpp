/*
 * Fills the SDK settings from a JSON file and places them in the service slot. Load reads the file
 * and hands its text to Parse, which has ReadAll fill a fresh object and copies that over the
 * current one only after the whole reading succeeded. Absent keys keep their built-in defaults, a
 * value of the wrong kind rejects the whole file, and a number out of range costs just that one
 * setting. Create moves finished settings into the slot, so loading comes before it.
 */
#include "sdk/ads/common/TavikAdsSettings.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tavik::ads::sdk {

namespace {

using nlohmann::json;

// A time-out of 0 would switch it off (a silent server would then hold a request for ever); below a
// millisecond the HTTP client reads it as 0.
constexpr double kMinTimeoutSeconds = 0.001;
// A larger number is not cut down to this limit; the setting keeps its default.
constexpr double kMaxTimeoutSeconds = 600.0;

// A value of the wrong kind names its key, never its value: the token must not reach a log.
struct WrongKind : std::runtime_error {
    // The message is the bare key, which Parse puts into its own log text.
    explicit WrongKind(const std::string& key) : std::runtime_error(key) {}
};

// Serves texts and flags. An explicit null counts as the wrong kind here, unlike in JsonRead,
// where it reads as absent.
template <typename T>
void Read(const json& object, const char* key, T& field) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    try {
        field = found->template get<T>();
    } catch (const json::exception&) {
        throw WrongKind(key);
    }
}

// A number of the right kind outside its range keeps that one setting's default and says so, naming the
// key (after `parent`, for a field of an object) and the range, not the value: the log stays free of what
// the file holds.
template <typename T>
void ReadNumber(const json& object, const char* key, T& field, double min, double max, const std::string& parent = "") {
    const auto found = object.find(key);
    if (found == object.end()) return;
    // The parent in front makes a colour part show up as "m_backgroungColor.r" and not just "r".
    if (!found->is_number()) throw WrongKind(parent + key);
    // A double holds every 32-bit integer exactly, so the range check loses nothing; far larger
    // integers are rounded but stay out of range.
    const double value = found->template get<double>();
    // An integer field takes 30.0 but not 30.5; for other fields this test is always true.
    const bool whole = !std::is_integral_v<T> || std::trunc(value) == value;
    // NaN would slip past both comparisons, hence the separate finite test. All checks come before
    // the cast below, which is undefined for a number that does not fit.
    if (!std::isfinite(value) || !whole || value < min || value > max) {
        engine::Log::Warning("SDK settings: \"{}{}\" must be {} from {} to {}; its default {} is used", parent, key,
                             std::is_integral_v<T> ? "a whole number" : "a number", min, max, field);
        return;
    }
    field = static_cast<T>(value);
}

template <typename E>
void ReadEnum(const json& object, const char* key, E& field, E first, E last) {
    // The field's present value goes in as the default, so an absent or refused number casts back
    // to the same member.
    auto value = static_cast<std::int32_t>(field);
    // The bounds are the first and last members, which requires an enum without gaps. A content
    // rating of 3 lies outside 0 to 2 and is refused; a member added at the end needs its caller's
    // bound moved.
    ReadNumber(object, key, value, static_cast<double>(first), static_cast<double>(last));
    field = static_cast<E>(value);
}

void ReadColor(const json& object, const char* key, engine::Color& color) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    if (!found->is_object()) throw WrongKind(key);
    const std::string parent = std::string(key) + ".";
    // The parts are read one by one, so a colour without "a" keeps its default alpha. They are
    // fractions: 255 for red is out of range and leaves the default red.
    ReadNumber(*found, "r", color.r, 0.0, 1.0, parent);
    ReadNumber(*found, "g", color.g, 0.0, 1.0, parent);
    ReadNumber(*found, "b", color.b, 0.0, 1.0, parent);
    ReadNumber(*found, "a", color.a, 0.0, 1.0, parent);
}

// Takes the base class, so it also fills the shared ids of an AdUnitsDataFull.
void ReadShort(const json& object, AdUnitsDataShort& data) {
    Read(object, "m_bannerLow", data.m_bannerLow);
    Read(object, "m_bannerMedium", data.m_bannerMedium);
    Read(object, "m_bannerHigh", data.m_bannerHigh);
    Read(object, "m_interstitialLow", data.m_interstitialLow);
    Read(object, "m_interstitialMedium", data.m_interstitialMedium);
    Read(object, "m_interstitialHigh", data.m_interstitialHigh);
    Read(object, "m_rewardLow", data.m_rewardLow);
    Read(object, "m_rewardMedium", data.m_rewardMedium);
    Read(object, "m_rewardHigh", data.m_rewardHigh);
}

template <typename Data>
void ReadNetwork(const json& units, const char* key, Data& data) {
    const auto found = units.find(key);
    if (found == units.end()) return;
    if (!found->is_object()) throw WrongKind(key);
    ReadShort(*found, data);
    // Chosen at compile time from the static type, which is why this function is a template. For
    // an AdUnitsDataShort network an "m_AppId" in the file is ignored.
    if constexpr (std::is_same_v<Data, AdUnitsDataFull>) Read(*found, "m_AppId", data.m_AppId);
}

// A missing block, network or id leaves the values below it at their defaults, so a file may give
// only some of them.
void ReadUnits(const json& object, const char* key, AdUnitsData& units) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    if (!found->is_object()) throw WrongKind(key);
    ReadNetwork(*found, "m_admobAds", units.m_admobAds);
    ReadNetwork(*found, "m_facebookAds", units.m_facebookAds);
    ReadNetwork(*found, "m_unityAds", units.m_unityAds);
    ReadNetwork(*found, "m_appLovinAds", units.m_appLovinAds);
    ReadNetwork(*found, "m_ironSource", units.m_ironSource);
    ReadNetwork(*found, "m_huaweiAds", units.m_huaweiAds);
}

// The keys equal the field names, odd spellings included, so renaming a key here makes existing
// files lose that setting. Unknown keys are ignored without a warning, and the first value of the
// wrong kind ends the reading.
void ReadAll(const json& j, TavikAdsSettings& s) {
    Read(j, "m_isTesting", s.m_isTesting);
    Read(j, "m_tavikAdsAccountId", s.m_tavikAdsAccountId);
    Read(j, "m_tavikAdsToken", s.m_tavikAdsToken);
    ReadEnum(j, "m_contentRating", s.m_contentRating, EContentRating::_CHILDREN, EContentRating::_ADULT);
    ReadEnum(j, "me_storeType", s.me_storeType, EStoreType::_GOOGLE_PLAY, EStoreType::_APPLE);
    Read(j, "m_urlYourSite", s.m_urlYourSite);
    Read(j, "m_developerName", s.m_developerName);
    Read(j, "m_GooglePlay_PackageName", s.m_GooglePlay_PackageName);
    Read(j, "m_Huawei_AppID", s.m_Huawei_AppID);
    Read(j, "m_Apple_AppID", s.m_Apple_AppID);
    Read(j, "m_isCrossPromotion", s.m_isCrossPromotion);
    Read(j, "m_isTavikAdvertising", s.m_isTavikAdvertising);
    Read(j, "m_isExchange", s.m_isExchange);
    Read(j, "m_isAdmob", s.m_isAdmob);
    Read(j, "m_isFacebook", s.m_isFacebook);
    Read(j, "m_isUnityAds", s.m_isUnityAds);
    Read(j, "m_isHuAds", s.m_isHuAds);
    Read(j, "m_isAppLovin", s.m_isAppLovin);
    Read(j, "m_isIronSource", s.m_isIronSource);
    Read(j, "m_isGameOffers", s.m_isGameOffers);
    Read(j, "m_bannerIsUse", s.m_bannerIsUse);
    Read(j, "m_bannerStartAwake", s.m_bannerStartAwake);
    Read(j, "m_isBackground", s.m_isBackground);
    ReadColor(j, "m_backgroungColor", s.m_backgroungColor);
    ReadEnum(j, "me_bannerGravity", s.me_bannerGravity, EGravity::TOP, EGravity::BOTTOM_RIGHT);
    Read(j, "m_interstitialIsUse", s.m_interstitialIsUse);
    // 0 is accepted; a negative period keeps the default.
    ReadNumber(j, "m_interstitialPeriodShow", s.m_interstitialPeriodShow, 0, INT32_MAX);
    Read(j, "m_rewardIsUse", s.m_rewardIsUse);
    Read(j, "m_gameTopIsUse", s.m_gameTopIsUse);
    Read(j, "m_gameTopStartAwake", s.m_gameTopStartAwake);
    ReadEnum(j, "me_gameTopGravity", s.me_gameTopGravity, EGravity::TOP, EGravity::BOTTOM_RIGHT);
    Read(j, "_URL_QURATOR", s._URL_QURATOR);
    Read(j, "_URL_QURATOR_STATIC", s._URL_QURATOR_STATIC);
    Read(j, "_URL_SESSION", s._URL_SESSION);
    Read(j, "_URL_EVENT", s._URL_EVENT);
    Read(j, "_URL_CRASH_REPORT", s._URL_CRASH_REPORT);
    // A 0 is below the minimum, so it logs a warning and leaves the default time-out in force.
    ReadNumber(j, "m_netConnectTimeoutSeconds", s.m_netConnectTimeoutSeconds, kMinTimeoutSeconds,
               kMaxTimeoutSeconds);
    ReadNumber(j, "m_netTotalTimeoutSeconds", s.m_netTotalTimeoutSeconds, kMinTimeoutSeconds, kMaxTimeoutSeconds);
    // Both sets share one layout and are read alike; choosing between them is not done here.
    ReadUnits(j, "m_adUnitsAndroid", s.m_adUnitsAndroid);
    ReadUnits(j, "m_adUnitsDummyAndroid", s.m_adUnitsDummyAndroid);
}

}  // namespace

// Does nothing when the slot is filled: the new settings are dropped, and replacing them takes a
// DestroyInstance first.
void TavikAdsSettings::Create(TavikAdsSettings settings) {
    if (mc_this == nullptr) mc_this = std::make_unique<TavikAdsSettings>(std::move(settings));
}

bool TavikAdsSettings::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::Log::Warning("SDK settings: {} could not be read; built-in defaults used (offline)", path);
        // Nothing has been written yet, so the object keeps the values it had.
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str());
}

bool TavikAdsSettings::Parse(const std::string& text) {
    // A parse error's own message quotes the text around the fault, which may be the token: log the place only.
    const json j = json::parse(text, nullptr, false);
    // An empty file ends here too, since an empty text is not valid JSON; so does a valid document
    // whose top level is a list.
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Warning("SDK settings: not a JSON object; built-in defaults used (offline)");
        return false;
    }
    // A fresh object makes absent keys fall back to the built-in defaults and not to what an
    // earlier load left, and a reading that fails halfway is discarded with it.
    TavikAdsSettings read;
    try {
        ReadAll(j, read);
    } catch (const WrongKind& wrong) {
        engine::Log::Warning("SDK settings: \"{}\" holds the wrong kind of value; built-in defaults used", wrong.what());
        return false;
    }
    *this = read;
    return true;
}

}  // namespace tavik::ads::sdk
