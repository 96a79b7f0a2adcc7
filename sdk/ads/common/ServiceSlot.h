#pragma once

#include <memory>

namespace tavik::ads::sdk {

// The one slot of an SDK service. It owns the single instance; the service's interface reads it through
// `_get`, and the service's class (which derives from the interface) reads the same slot as its own type.
// A service's static Create() fills the slot unless it is filled already; DestroyInstance() ends the
// instance (the SDK's teardown does it for all of them).
template <typename Interface>
class ServiceSlot {
public:
    static Interface* _get() { return mc_this.get(); }
    static void DestroyInstance() { mc_this.reset(); }

protected:
    // The instance as the class that made it.
    template <typename Made>
    static Made* As() {
        return static_cast<Made*>(mc_this.get());
    }

    static inline std::unique_ptr<Interface> mc_this;
};

}  // namespace tavik::ads::sdk
