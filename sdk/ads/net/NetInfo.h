#pragma once

#include "sdk/ads/common/INetRequest.h"
#include "sdk/ads/net/Commands.h"

#include <string>
#include <utility>
#include <vector>

namespace tavik::ads::sdk {

// One request: command, full URL, ordered form fields, response handler and the object handed back to it.
class NetInfo {
public:
    using PostParams = std::vector<std::pair<std::string, std::string>>;

    static inline std::string _TAVIK_ADS_ACCOUNT_ID;

    NetInfo(Commands::E command, std::string url, PostParams params, DL_OnReceive onReceive = nullptr,
            std::optional<EAdUnitType::E> objectExtra = std::nullopt);

    const DL_OnReceive& _onReceive() const { return mDL_onReceive; }
    std::optional<EAdUnitType::E> _objectExtra() const { return m_objectExtra; }
    const std::string& _urlRequest() const { return m_urlRequest; }
    const PostParams& _postParams() const { return ml_postParams; }
    Commands::E _eNetCommand() const { return me_netCommand; }
    std::string _netCommand() const { return Commands::GetValue(me_netCommand); }

    // The failed init turns into the mirror fetch.
    void SetReserve(std::string url);

private:
    DL_OnReceive mDL_onReceive;
    std::optional<EAdUnitType::E> m_objectExtra;
    std::string m_urlRequest;
    PostParams ml_postParams;
    Commands::E me_netCommand;
};

}  // namespace tavik::ads::sdk
