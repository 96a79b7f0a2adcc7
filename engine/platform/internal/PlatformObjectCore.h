#pragma once

#include "engine/platform/PlatformArgs.h"
#include "engine/platform/PlatformValue.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine::internal {

// What stands behind a PlatformObject: a desktop native instance or class, a listener, or (later) a JNI
// reference. Invoke answers nothing when the call did not reach a method, having logged why.
class PlatformObjectCore {
public:
    virtual ~PlatformObjectCore() = default;
    virtual std::string ClassName() const = 0;
    virtual std::optional<PlatformValue> Invoke(std::string_view method, const PlatformArgs& args) = 0;
};

}  // namespace engine::internal
