/*
 * Holds one request's data and lets a failed init be readdressed in place.
 */
#include "sdk/ads/net/NetInfo.h"

namespace tavik::ads::sdk {

NetInfo::NetInfo(Commands::E command, std::string url, PostParams params, DL_OnReceive onReceive,
                 std::optional<EAdUnitType::E> objectExtra)
    : mDL_onReceive(std::move(onReceive)),
      m_objectExtra(objectExtra),
      m_urlRequest(std::move(url)),
      ml_postParams(std::move(params)),
      me_netCommand(command) {}

// Handler and extra object stay, so the mirror's answer reaches whoever asked for the init. The
// new command also keeps Finish from trying the mirror again.
void NetInfo::SetReserve(std::string url) {
    me_netCommand = Commands::E::_QURATOR_RESERVE;
    m_urlRequest = std::move(url);
    ml_postParams.clear();
}

}  // namespace tavik::ads::sdk
