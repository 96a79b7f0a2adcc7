#include "engine/platform/internal/NativeCore.h"

#include "engine/core/Log.h"

#include <exception>

namespace engine::internal {

NativeCore::NativeCore(std::shared_ptr<const NativeClassSpec> spec, NativeClassSpec::Instance instance)
    : m_spec(std::move(spec)), m_instance(std::move(instance)) {}

std::string NativeCore::ClassName() const { return m_spec->name; }

std::optional<PlatformValue> NativeCore::Invoke(std::string_view method, const PlatformArgs& args) {
    const auto& table = m_instance ? m_spec->methods : m_spec->statics;
    const auto found = table.find(method);
    if (found == table.end()) {
        Log::Warning("Platform bridge: class {} has no {}method {}", m_spec->name, m_instance ? "" : "static ",
                     method);
        return std::nullopt;
    }
    const NativeClassSpec::Method& target = found->second;
    if (!args.Matches(target.kinds)) {
        Log::Warning("Platform bridge: {}.{} takes {}, not {}", m_spec->name, method,
                     PlatformArgs::Describe(target.kinds), PlatformArgs::Describe(args.Kinds()));
        return std::nullopt;
    }
    // A throw is the desktop form of a platform exception: the caller sees a call that did not go through.
    try {
        return target.run(m_instance.get(), args);
    } catch (const std::exception& e) {
        Log::Error("Platform bridge: {}.{} failed: {}", m_spec->name, method, e.what());
        return std::nullopt;
    }
}

}  // namespace engine::internal
