#include "sdk/ads/scenarios/RuleGameTop.h"

#include <nlohmann/json.hpp>

namespace tavik::ads::sdk {

namespace {

// The texts come from the server: quoted and escaped so that the description stays one valid object.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string RuleGameTop::GetJson() const {
    return "{\"C\":" + Quoted(m_urlCLickPart) + ",\"I\":" + Quoted(m_urlImagePart) + ",\"T\":" + Quoted(m_title) +
           ",\"R\":" + std::to_string(m_starProgress) + "}";
}

}  // namespace tavik::ads::sdk
