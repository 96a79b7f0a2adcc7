/*
 * Carries a call by name to a native class's function. Invoke picks the method table, finds the
 * name, checks the argument kinds and only then runs the function; a failure at any of these steps
 * is logged and gives no answer.
 */
#include "engine/platform/internal/NativeCore.h"

#include "engine/core/Log.h"

#include <exception>

namespace engine::internal {

NativeCore::NativeCore(std::shared_ptr<const NativeClassInfo> info, NativeClassInfo::Instance instance)
    : m_info(std::move(info)), m_instance(std::move(instance)) {}

std::string NativeCore::ClassName() const { return m_info->name; }

std::optional<PlatformValue> NativeCore::Invoke(std::string_view method, const PlatformArgs& args) {
    // The instance given at construction settles which table is used for the object's whole life.
    // An instance does not reach static methods, nor does the class object reach instance methods.
    const auto& table = m_instance ? m_info->methods : m_info->statics;
    const auto found = table.find(method);
    if (found == table.end()) {
        Log::Warning("Platform bridge: class {} has no {}method {}", m_info->name, m_instance ? "" : "static ",
                     method);
        return std::nullopt;
    }
    const NativeClassInfo::Method& target = found->second;
    if (!args.Matches(target.kinds)) {
        Log::Warning("Platform bridge: {}.{} takes {}, not {}", m_info->name, method,
                     PlatformArgs::Describe(target.kinds), PlatformArgs::Describe(args.Kinds()));
        return std::nullopt;
    }
    // A throw is the desktop form of a platform exception: the caller sees a call that did not go through.
    try {
        // For a static method the pointer passed here is null.
        return target.run(m_instance.get(), args);
    } catch (const std::exception& e) {
        Log::Error("Platform bridge: {}.{} failed: {}", m_info->name, method, e.what());
        return std::nullopt;
    }
}

}  // namespace engine::internal
