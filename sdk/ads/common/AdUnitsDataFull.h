/*
 * Adds an app id to the unit ids inherited from the base class.
 */
#pragma once

#include "sdk/ads/common/AdUnitsDataShort.h"

namespace tavik::ads::sdk {

class AdUnitsDataFull : public AdUnitsDataShort {
public:
    std::string m_AppId;

    std::string GetAppId() const override { return m_AppId; }
};

}  // namespace tavik::ads::sdk
