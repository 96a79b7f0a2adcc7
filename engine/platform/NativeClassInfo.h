#pragma once

#include "engine/platform/PlatformArgs.h"
#include "engine/platform/PlatformValue.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A desktop native class as the platform bridge's registry holds it: its name, its constructor and its
// methods by name, each with the argument kinds it takes. Untyped; plugins build one with NativeClass<T>.
struct NativeClassInfo {
    using Kinds = std::vector<PlatformValue::Kind>;
    // The instance a constructor made; methods receive it back as `self` (null for static methods).
    using Instance = std::shared_ptr<void>;

    struct Constructor {
        Kinds kinds;
        std::function<Instance(const PlatformArgs&)> make;  // empty: the class has statics only
    };
    struct Method {
        Kinds kinds;
        std::function<PlatformValue(void* self, const PlatformArgs&)> run;
    };

    std::string name;
    Constructor constructor;
    std::map<std::string, Method, std::less<>> methods;
    std::map<std::string, Method, std::less<>> statics;
};

}  // namespace engine
