/*
 * Turns the SDK's calls into form requests and hands them to Send, which decides by command
 * whether they go at once or wait. A form grows in layers: DeviceBlock comes first, CuratorBlock
 * or EventBlock extends it, and the public method appends its own fields. The order of the Add
 * calls is the order of the fields in the request, so moving a line changes what is sent. Device
 * info has to exist before the first request is built, and the authentication suffix has to be
 * set, since Url reads it while building.
 */
#include "sdk/ads/net/NetRequest.h"

#include "engine/core/Time.h"
#include "sdk/ads/common/EContentRating.h"
#include "sdk/ads/common/IAdsGet.h"
#include "sdk/ads/net/BuildConfig.h"
#include "sdk/ads/net/Keys.h"
#include "sdk/ads/net/TRate.h"
#include "sdk/ads/store/IDevInfo.h"

#include <algorithm>

namespace tavik::ads::sdk {

namespace {

// An empty value leaves the field out altogether instead of sending it blank. Names are not
// checked for repeats, which CuratorBlock relies on.
void AddText(NetInfo::PostParams& params, const char* name, const std::string& value) {
    if (!value.empty()) params.emplace_back(name, value);
}

// Unlike AddText this drops nothing: a zero is sent as "0".
void AddInt(NetInfo::PostParams& params, const char* name, std::int64_t value) {
    params.emplace_back(name, std::to_string(value));
}

// Dereferences without a test, so callers depend on device info having been created earlier.
const IDevInfo& Device() { return *IDevInfo::_get(); }

}  // namespace

// The early return protects the suffix as well: a second call with another token changes neither
// the sender nor the URLs.
void NetRequest::Create(engine::Behaviour* component, const std::string& authToken, engine::HttpSettings httpSettings) {
    if (mc_this != nullptr) return;
    // Plain new, because the constructor is private and a make_unique call could not reach it.
    mc_this.reset(new NetRequest(component, httpSettings));
    _AUTH_TOKEN = authToken;
}

NetRequest::NetRequest(engine::Behaviour* component, engine::HttpSettings httpSettings)
    : NetBase(component, httpSettings) {}

// With command value "/x" and suffix "/t" the base is followed by "/api/x/t", or by "/x/t" for a
// crash report. An empty base is not caught here; the result then has no scheme and NetBase
// refuses it.
std::string NetRequest::Url(const std::string& base, Commands::E command) {
    if (command == Commands::E::_CRASH_REPORT) return base + Commands::GetValue(command) + _AUTH_TOKEN;
    return base + "/api" + Commands::GetValue(command) + _AUTH_TOKEN;
}

std::string NetRequest::GameTimeStamp() {
    // In float, as the servers have always had it, though a float keeps no microseconds past a few seconds.
    const float micros = engine::Time::time() * 1000000.0f;
    // At 100 seconds this gives "100000000", where neighbouring floats are already 8 microseconds
    // apart. The 64-bit integer is needed because a 32-bit one would overflow after about 2147
    // seconds.
    return std::to_string(static_cast<std::int64_t>(micros));
}

NetInfo::PostParams NetRequest::DeviceBlock() {
    NetInfo::PostParams params;
    AddText(params, Keys::_PACKAGE_NAME, Device()._PACKAGE_NAME());
    AddText(params, Keys::_CLIENT_ID, Device()._CLIENT_ID());
    AddInt(params, Keys::_CLIENT_TYPE, Device()._CLIENT_TYPE());
    AddText(params, Keys::_OPERATING_SYSTEM, Device()._OPERATING_SYSTEM());
    return params;
}

// Shared by init and scenario requests, so a field added here changes both forms.
NetInfo::PostParams NetRequest::CuratorBlock(EAdUnitType::E type, bool isQueueReset) {
    NetInfo::PostParams params = DeviceBlock();
    const IAdsGet* settings = IAdsGet::_get();
    // The && binds tighter than the ?:, so missing settings send "0" just as a switched-off test
    // mode does. In test mode the form carries "1" and then "0".
    AddText(params, Keys::_TEST, settings != nullptr && settings->_isTesting() ? "1" : "0");
    // The curator's form carries the field twice, the second always "0": kept as the server has always had it.
    AddText(params, Keys::_TEST, "0");
    AddText(params, Keys::_SDK_VERSION_CODE, Device()._SDK_VERSION_FULL());
    AddText(params, Keys::_BUNDLE_CODE, Device()._BUNDLE_CODE());
    AddInt(params, Keys::_SCREEN_HEIGHT, Device()._SCREEN_HEIGHT());
    AddInt(params, Keys::_SCREEN_WIDTH, Device()._SCREEN_WIDTH());
    AddInt(params, Keys::_SCREEN_ORIENTATION, Device()._SCREEN_ORIENTATION());
    AddText(params, Keys::_DEVICE_LANGUAGE, Device()._DEVICE_LANGUAGE());
    AddText(params, Keys::_OPERATING_SYSTEM_VERSION, Device()._OPERATING_SYSTEM_VERSION());
    AddText(params, Keys::_MAKE, Device()._MAKE());
    AddText(params, Keys::_MODEL, Device()._MODEL());
    AddInt(params, Keys::_AD_TYPE_ID, EAdUnitType::GetIndex(type));
    AddInt(params, Keys::_QUEUE_RESET, isQueueReset ? 1 : 0);
    // _YOB and _GENDER are left out for the children's rating, and also while there are no
    // settings to tell the rating.
    if (settings != nullptr && settings->_eContentRating() != EContentRating::_CHILDREN) {
        AddInt(params, Keys::_YOB, Device()._YOB());
        AddText(params, Keys::_GENDER, Device()._GENDER());
    }
    return params;
}

// An empty ad id leaves its field out; SendRateAppResult uses that.
NetInfo::PostParams NetRequest::EventBlock(EAdNetworkType::E network, EAdUnitType::E type, int price,
                                           const std::string& tavikAdId) {
    NetInfo::PostParams params = DeviceBlock();
    AddInt(params, Keys::_AD_NETWORK_ID, EAdNetworkType::GetIndex(network));
    AddInt(params, Keys::_AD_PRICE_LEVEL, price);
    AddText(params, Keys::_TAVIK_AD_ID, tavikAdId);
    AddText(params, Keys::_BUNDLE_CODE, Device()._BUNDLE_CODE());
    // The enum's plain value, whereas CuratorBlock fills the same field through GetIndex.
    AddInt(params, Keys::_AD_TYPE_ID, static_cast<std::int32_t>(type));
    // Stamped when the event is built, not when it is sent, so waiting in the queue or being
    // retried does not shift the time.
    AddText(params, Keys::_TIME, GameTimeStamp());
    AddText(params, Keys::_SDK_VERSION_CODE, Device()._SDK_VERSION_FULL());
    return params;
}

// Common exit for requests to the event server. Without a handler the answer is dropped, but its
// success or failure still steers the queue.
void NetRequest::Event(Commands::E command, NetInfo::PostParams params, DL_OnReceive onReceive) {
    Send(std::make_shared<NetInfo>(command, Url(BuildConfig::_URL_EVENT, command), std::move(params),
                                   std::move(onReceive)));
}

// Goes out at once and is not retried by the sender; on success Finish empties the stored
// referrer.
void NetRequest::OnInstallRefferer(const std::string& installRefferer) {
    NetInfo::PostParams params = DeviceBlock();
    AddText(params, Keys::_SDK_VERSION_CODE, Device()._SDK_VERSION_FULL());
    AddText(params, "UtmRaw", installRefferer);
    Event(Commands::E::_EVENT_INSTALL, std::move(params));
}

void NetRequest::QuratorInit(DL_OnReceive onReceive, EAdUnitType::E type, const std::string& typeList,
                             bool isQueueReset) {
    NetInfo::PostParams params = CuratorBlock(type, isQueueReset);
    AddText(params, Keys::_AD_TYPE_LIST, typeList);
    const auto command = Commands::E::_QURATOR_INIT;
    // The type travels along as the extra object, so the handler learns which ad type the answer
    // belongs to, even when it comes from the mirror.
    Send(std::make_shared<NetInfo>(command, Url(BuildConfig::_URL_QURATOR, command), std::move(params),
                                   std::move(onReceive), type));
}

// Has no mirror behind it: one failure and the handler gets "".
void NetRequest::QuratorScenarioGet(DL_OnReceive onReceive, EAdUnitType::E type, bool isQueueReset) {
    const auto command = Commands::E::_QURATOR_SCENARIO_GET;
    Send(std::make_shared<NetInfo>(command, Url(BuildConfig::_URL_QURATOR, command), CuratorBlock(type, isQueueReset),
                                   std::move(onReceive), type));
}

// While this is in flight, newly queued events do not start the queue. It has no handler, and a
// failed one is not repeated.
void NetRequest::SendSessionTime(int sessionTime) {
    NetInfo::PostParams params = DeviceBlock();
    AddText(params, Keys::_OPERATING_SYSTEM_VERSION, Device()._OPERATING_SYSTEM_VERSION());
    AddText(params, Keys::_BUNDLE_CODE, Device()._BUNDLE_CODE());
    AddInt(params, Keys::_SESSION_TIME, sessionTime);
    AddText(params, Keys::_SDK_VERSION_CODE, Device()._SDK_VERSION_FULL());
    const auto command = Commands::E::_SESSION_TIME;
    Send(std::make_shared<NetInfo>(command, Url(BuildConfig::_URL_SESSION, command), std::move(params)));
}

void NetRequest::SendEventLoaded(EAdNetworkType::E network, EAdUnitType::E type, int price,
                                 const std::string& tavikAdId) {
    Event(Commands::E::_EVENT_ON_LOADED, EventBlock(network, type, price, tavikAdId));
}

// The caller's failure code is passed on as a plain number, behind the common event fields.
void NetRequest::SendEventLoadFailed(EAdNetworkType::E network, EAdUnitType::E type, int price,
                                     const std::string& tavikAdId, int loadFailed) {
    NetInfo::PostParams params = EventBlock(network, type, price, tavikAdId);
    AddInt(params, Keys::_ERROR_TYPE_INT, loadFailed);
    Event(Commands::E::_EVENT_LOAD_FAILED, std::move(params));
}

void NetRequest::SendEventShowing(EAdNetworkType::E network, EAdUnitType::E type, int price, int ruleId,
                                  const std::string& tavikAdId) {
    NetInfo::PostParams params = EventBlock(network, type, price, tavikAdId);
    AddInt(params, Keys::_ID_RULE, ruleId);
    Event(Commands::E::_EVENT_SHOWING, std::move(params));
}

// An empty error text leaves the field out, so the event can arrive without one.
void NetRequest::SendEventShowingError(EAdNetworkType::E network, int price, const std::string& tavikAdId,
                                       EAdUnitType::E type, const std::string& messageError) {
    NetInfo::PostParams params = EventBlock(network, type, price, tavikAdId);
    AddText(params, Keys::_ERROR, messageError);
    Event(Commands::E::_EVENT_SHOW_ERROR, std::move(params));
}

void NetRequest::SendEventClick(EAdNetworkType::E network, EAdUnitType::E type, int price, int ruleId,
                                const std::string& tavikAdId) {
    NetInfo::PostParams params = EventBlock(network, type, price, tavikAdId);
    AddInt(params, Keys::_ID_RULE, ruleId);
    Event(Commands::E::_EVENT_CLICK, std::move(params));
}

// The ad type is fixed to _REWARD. The event skips the queue because its handler waits for the
// answer, and it is not retried: on failure the handler gets "".
void NetRequest::SendEventRewarded(DL_OnReceive onReceive, EAdNetworkType::E network, int price, int ruleId,
                                   const std::string& tavikAdId, bool isIgnore) {
    NetInfo::PostParams params = EventBlock(network, EAdUnitType::E::_REWARD, price, tavikAdId);
    AddInt(params, Keys::_ID_RULE, ruleId);
    AddInt(params, Keys::_IGNORE_REWARD, isIgnore ? 1 : 0);
    Event(Commands::E::_EVENT_REWARD, std::move(params), std::move(onReceive));
}

void NetRequest::SendRateAppResult(DL_OnReceive onReceive, int rateResult) {
    // The rate result travels in the price level's field and the question id in the rule id's.
    NetInfo::PostParams params = EventBlock(EAdNetworkType::E::_CROSS_PROMOTION, EAdUnitType::E::_BANNER, rateResult, "");
    // Taken from the last rating answer that TRate applied, so that answer has to be parsed before
    // the result is sent. A result of 4 for question 7 travels as price level 4 and rule id 7.
    AddInt(params, Keys::_ID_RULE, TRate::_QID);
    Event(Commands::E::_EVENT_RATE_APP, std::move(params), std::move(onReceive));
}

void NetRequest::CrashError(const std::string& className, const std::string& methodName, const std::string& code,
                            const std::string& message) {
    Crash(className, methodName, code, message, "???");
}

void NetRequest::CrashWarn(const std::string& className, const std::string& methodName, const std::string& code,
                           const std::string& message) {
    Crash(className, methodName, code, message, "!!!");
}

void NetRequest::Crash(const std::string& className, const std::string& methodName, const std::string& code,
                       const std::string& message, const char* status) {
    // Same limit as in Send: with 233 requests waiting the report would be dropped there, so the
    // work of building it is spared.
    if (othersCount() > QUEUE_LIMIT) return;
    const std::string details = "U_SDK: " + className + ": " + methodName + ": " + status;
    SendCrashReport(details, code.empty() ? message : code + ": " + message);
}

void NetRequest::SendCrashReport(const std::string& crashDetails, const std::string& messageError) {
    std::string report = messageError;
    // '&' separates the fields of a form body, so "a&b" is sent as "a$b". The replacement works on
    // a copy, as the argument is const.
    std::replace(report.begin(), report.end(), '&', '$');
    NetInfo::PostParams params = DeviceBlock();
    AddText(params, Keys::_SDK_VERSION_CODE, Device()._SDK_VERSION_FULL());
    AddText(params, Keys::_OPERATING_SYSTEM_VERSION, Device()._OPERATING_SYSTEM_VERSION());
    AddText(params, Keys::_MAKE, Device()._MAKE());
    AddText(params, Keys::_MODEL, Device()._MODEL());
    AddText(params, Keys::_BUNDLE_CODE, Device()._BUNDLE_CODE());
    AddText(params, Keys::_CRASH_DETAILS, crashDetails);
    AddText(params, Keys::_CRASH_REPORT, report);
    AddText(params, Keys::_TIME, GameTimeStamp());
    const auto command = Commands::E::_CRASH_REPORT;
    // Joins the same queue as the events, so a report waits behind a head that keeps failing.
    Send(std::make_shared<NetInfo>(command, Url(BuildConfig::_URL_CRASH_REPORT, command), std::move(params)));
}

}  // namespace tavik::ads::sdk
