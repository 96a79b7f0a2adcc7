/*
 * Declares the messages sent to the servers: install data, curator requests, session time, ad
 * events, the rating result and crash reports. Code elsewhere in the SDK depends on this interface
 * and not on the sending class, and gets the instance from `_get()`. That pointer is null while no
 * sender exists, so callers test it first, as CrashGuard does. Requests whose answer matters take
 * a DL_OnReceive; the others give the caller nothing back.
 */
#pragma once

#include "sdk/ads/common/EAdNetworkType.h"
#include "sdk/ads/common/EAdUnitType.h"
#include "sdk/ads/common/ServiceSlot.h"

#include <functional>
#include <optional>
#include <string>

namespace tavik::ads::sdk {

// Response handler: the answer text ("" on failure) and the extra object of the request; the curator's
// requests carry their ad type there.
using DL_OnReceive = std::function<void(const std::string& _onReceive, std::optional<EAdUnitType::E> _object)>;

// Every exchange with the maker's servers. The request sender (NetRequest) fills the slot; the folders
// below the sender reach it through here.
class INetRequest : public ServiceSlot<INetRequest> {
public:
    virtual ~INetRequest() = default;

    virtual void OnInstallRefferer(const std::string& _installRefferer) = 0;
    // A handler has to test for the empty answer before parsing, since JsonRead::Parse throws on
    // an empty text.
    virtual void QuratorInit(DL_OnReceive _onReceive, EAdUnitType::E _eAdUnitType, const std::string& _eAdUnitTypeList,
                             bool _isQueueReset) = 0;
    virtual void QuratorScenarioGet(DL_OnReceive _onReceive, EAdUnitType::E _eAdUnitType, bool _isQueueReset) = 0;
    virtual void SendSessionTime(int _sessionTime) = 0;
    // The price is a plain int, so an EAdUnitPrice needs an explicit cast here and in the other ad
    // events.
    virtual void SendEventLoaded(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType, int _adUnitPrice,
                                 const std::string& _tavikAdId) = 0;
    // The last argument takes the codes of EAdUnitLoadFailed, where 0 also means a failure.
    virtual void SendEventLoadFailed(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                                     int _adUnitPrice, const std::string& _tavikAdId, int _eAdUnitLoadFailed) = 0;
    virtual void SendEventShowing(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType, int _adUnitPrice,
                                  int _ruleId, const std::string& _tavikAdId) = 0;
    // The argument order differs from the events above: price and ad id come before the ad type.
    virtual void SendEventShowingError(EAdNetworkType::E _eAdNetworkType, int _adUnitPrice,
                                       const std::string& _tavikAdId, EAdUnitType::E _eAdUnitType,
                                       const std::string& _messageError) = 0;
    virtual void SendEventClick(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType, int _adUnitPrice,
                                int _ruleId, const std::string& _tavikAdId) = 0;
    // Takes no ad type, unlike the other ad events.
    virtual void SendEventRewarded(DL_OnReceive _onReceive, EAdNetworkType::E _eAdNetworkType, int _adUnitPrice,
                                   int _ruleId, const std::string& _tavikAdId, bool _isIgnore) = 0;
    virtual void SendRateAppResult(DL_OnReceive _onReceive, int _rateResult) = 0;
    // `_code` is a text, not a number; CrashGuard passes "401" for the exceptions it catches.
    virtual void CrashError(const std::string& _className, const std::string& _methodName, const std::string& _code,
                            const std::string& _messageCodeError) = 0;
    virtual void CrashWarn(const std::string& _className, const std::string& _methodName, const std::string& _code,
                           const std::string& _messageCodeError) = 0;
    virtual void SendCrashReport(const std::string& _crashDetails, const std::string& _messageError) = 0;
};

}  // namespace tavik::ads::sdk
