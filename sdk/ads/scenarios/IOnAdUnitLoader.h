#pragma once

namespace tavik::ads::sdk {

// The loader as the ad units report to it.
class IOnAdUnitLoader {
public:
    virtual ~IOnAdUnitLoader() = default;

    virtual void SetLoadReady() = 0;
    // False when no lower price level is left to try: the rule is spent.
    virtual bool SetLoadFailed() = 0;
};

}  // namespace tavik::ads::sdk
