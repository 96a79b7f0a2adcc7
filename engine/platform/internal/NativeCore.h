#pragma once

#include "engine/platform/NativeClassInfo.h"
#include "engine/platform/internal/PlatformObjectCore.h"

#include <memory>

namespace engine::internal {

// A desktop native instance (its methods) or a native class itself (its static methods). Keeps its class
// description, so a class registered again later does not change objects already made.
class NativeCore : public PlatformObjectCore {
public:
    // A null instance stands for the class: calls reach its static methods.
    NativeCore(std::shared_ptr<const NativeClassInfo> info, NativeClassInfo::Instance instance);

    std::string ClassName() const override;
    std::optional<PlatformValue> Invoke(std::string_view method, const PlatformArgs& args) override;

private:
    std::shared_ptr<const NativeClassInfo> m_info;
    NativeClassInfo::Instance m_instance;
};

}  // namespace engine::internal
