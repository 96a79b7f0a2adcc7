#pragma once

#include "sdk/ads/common/EAdUnitType.h"

#include <string>

namespace tavik::ads::sdk {

// The curator as the scenarios reach it when their rules run out; it sits above them.
class IQurator {
public:
    virtual ~IQurator() = default;

    virtual bool _isInitDone() const = 0;
    virtual void OnInit(EAdUnitType::E _eAdUnitType, const std::string& _json) = 0;
    virtual void ParseScenarioNew(EAdUnitType::E _eAdUnitType, const std::string& _json, bool _isDefault) = 0;

    static IQurator* _get() { return s_instance; }
    static void Set_get(IQurator* instance) { s_instance = instance; }

private:
    static inline IQurator* s_instance = nullptr;
};

}  // namespace tavik::ads::sdk
