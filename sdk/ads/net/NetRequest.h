/*
 * Declares the sender behind the INetRequest interface: the public methods each build one request,
 * while queueing, retries and answers are left to NetBase. Create has to run first, as it makes
 * the single instance and stores the suffix that goes into each URL. Methods that take a handler
 * report back through it, and the others give their caller no sign of success.
 */
#pragma once

#include "sdk/ads/common/INetRequest.h"
#include "sdk/ads/net/NetBase.h"

namespace tavik::ads::sdk {

// Builds every request of the SDK: URL with the authentication suffix and the form fields in wire order.
class NetRequest : public NetBase, public INetRequest {
public:
    // Once per process; a second call does nothing. `_authToken` is the authentication suffix.
    static void Create(engine::Behaviour* component, const std::string& _authToken,
                       engine::HttpSettings httpSettings = {});
    static NetRequest* _get() { return As<NetRequest>(); }

    void OnInstallRefferer(const std::string& _installRefferer) override;
    // The handler gets the curator's answer, else the mirror's, and "" when both fail.
    void QuratorInit(DL_OnReceive _onReceive, EAdUnitType::E _eAdUnitType, const std::string& _eAdUnitTypeList,
                     bool _isQueueReset) override;
    void QuratorScenarioGet(DL_OnReceive _onReceive, EAdUnitType::E _eAdUnitType, bool _isQueueReset) override;
    // Sent beside the queue rather than through it.
    void SendSessionTime(int _sessionTime) override;
    // This and the next four events wait in the queue, and each is repeated until the server takes
    // it.
    void SendEventLoaded(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType, int _adUnitPrice,
                         const std::string& _tavikAdId) override;
    void SendEventLoadFailed(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType, int _adUnitPrice,
                             const std::string& _tavikAdId, int _eAdUnitLoadFailed) override;
    void SendEventShowing(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType, int _adUnitPrice,
                          int _ruleId, const std::string& _tavikAdId) override;
    void SendEventShowingError(EAdNetworkType::E _eAdNetworkType, int _adUnitPrice, const std::string& _tavikAdId,
                               EAdUnitType::E _eAdUnitType, const std::string& _messageError) override;
    void SendEventClick(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType, int _adUnitPrice,
                        int _ruleId, const std::string& _tavikAdId) override;
    // The ignore flag does not hold the event back; it is only sent along as 1 or 0.
    void SendEventRewarded(DL_OnReceive _onReceive, EAdNetworkType::E _eAdNetworkType, int _adUnitPrice, int _ruleId,
                           const std::string& _tavikAdId, bool _isIgnore) override;
    void SendRateAppResult(DL_OnReceive _onReceive, int _rateResult) override;
    // The code may be empty; the report then holds the message alone.
    void CrashError(const std::string& _className, const std::string& _methodName, const std::string& _code,
                    const std::string& _messageCodeError) override;
    void CrashWarn(const std::string& _className, const std::string& _methodName, const std::string& _code,
                   const std::string& _messageCodeError) override;
    // Takes finished texts, so the "U_SDK" prefix and the status mark are missing unless the
    // caller supplies them.
    void SendCrashReport(const std::string& _crashDetails, const std::string& _messageError) override;

    // "T": game time in microseconds, from the 32-bit game clock.
    static std::string GameTimeStamp();

private:
    // Private, so that Create stays the only way to make a sender.
    NetRequest(engine::Behaviour* component, engine::HttpSettings httpSettings);
    static std::string Url(const std::string& base, Commands::E command);
    // The blocks return fresh lists, so each caller can append to its own without touching another
    // request.
    static NetInfo::PostParams DeviceBlock();
    static NetInfo::PostParams CuratorBlock(EAdUnitType::E type, bool isQueueReset);
    static NetInfo::PostParams EventBlock(EAdNetworkType::E network, EAdUnitType::E type, int price,
                                          const std::string& tavikAdId);
    // Takes the fields by value, so callers should move a finished list in.
    void Event(Commands::E command, NetInfo::PostParams params, DL_OnReceive onReceive = nullptr);
    void Crash(const std::string& className, const std::string& methodName, const std::string& code,
               const std::string& message, const char* status);
};

}  // namespace tavik::ads::sdk
