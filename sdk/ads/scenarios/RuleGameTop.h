#pragma once

#include "sdk/ads/scenarios/ARule.h"

namespace tavik::ads::sdk {

// One entry of the game top: a game offer with its title, picture and click link.
class RuleGameTop : public ARule {
public:
    int m_starProgress = 0;
    std::string m_title;
    int m_priority = 0;
    std::string m_urlCLickPart;
    std::string m_urlImagePart;

    int GetPriority() const override { return m_priority; }
    // {"C":<click part>,"I":<image part>,"T":<title>,"R":<stars>}
    std::string GetJson() const override;
};

}  // namespace tavik::ads::sdk
