#include "engine/platform/PlatformBridge.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/platform/internal/NativeCore.h"

#include <exception>
#include <map>
#include <mutex>

namespace engine {
namespace {

// The desktop activity: something to hand to a plugin that wants one; it has no methods.
struct DesktopActivity {};

struct BridgeState {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const NativeClassSpec>, std::less<>> classes;
    PlatformObject activity;
};

BridgeState& State() { return EngineContext::Get<BridgeState>(); }

std::shared_ptr<const NativeClassSpec> FindClass(std::string_view className) {
    BridgeState& state = State();
    std::lock_guard lock(state.mutex);
    const auto found = state.classes.find(className);
    if (found == state.classes.end()) return nullptr;
    return found->second;
}

std::shared_ptr<const NativeClassSpec> ClassOrLog(std::string_view className) {
    std::shared_ptr<const NativeClassSpec> spec = FindClass(className);
    if (!spec) Log::Warning("Platform bridge: no class {}", className);
    return spec;
}

NativeClassSpec::Instance Construct(const NativeClassSpec& spec, const PlatformArgs& args) {
    if (!spec.constructor.make) {
        Log::Warning("Platform bridge: class {} cannot be made, it has static methods only", spec.name);
        return nullptr;
    }
    if (!args.Matches(spec.constructor.kinds)) {
        Log::Warning("Platform bridge: {} is made with {}, not {}", spec.name,
                     PlatformArgs::Describe(spec.constructor.kinds), PlatformArgs::Describe(args.Kinds()));
        return nullptr;
    }
    try {
        NativeClassSpec::Instance instance = spec.constructor.make(args);
        if (!instance) Log::Warning("Platform bridge: {} made no object", spec.name);
        return instance;
    } catch (const std::exception& e) {
        Log::Error("Platform bridge: making {} failed: {}", spec.name, e.what());
        return nullptr;
    }
}

}  // namespace

void PlatformBridge::Register(const NativeClassSpec& spec) {
    auto shared = std::make_shared<const NativeClassSpec>(spec);
    BridgeState& state = State();
    std::lock_guard lock(state.mutex);
    state.classes[spec.name] = std::move(shared);
}

bool PlatformBridge::HasClass(std::string_view className) { return FindClass(className) != nullptr; }

PlatformObject PlatformBridge::New(std::string_view className, const PlatformArgs& args) {
    std::shared_ptr<const NativeClassSpec> spec = ClassOrLog(className);
    if (!spec) return {};
    NativeClassSpec::Instance instance = Construct(*spec, args);
    if (!instance) return {};
    return PlatformObject(std::make_shared<internal::NativeCore>(std::move(spec), std::move(instance)));
}

PlatformObject PlatformBridge::Class(std::string_view className) {
    std::shared_ptr<const NativeClassSpec> spec = ClassOrLog(className);
    if (!spec) return {};
    return PlatformObject(std::make_shared<internal::NativeCore>(std::move(spec), nullptr));
}

PlatformObject PlatformBridge::CurrentActivity() {
    BridgeState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.activity.IsEmpty()) {
        auto spec = std::make_shared<NativeClassSpec>();
        spec->name = "Activity";
        state.activity =
            PlatformObject(std::make_shared<internal::NativeCore>(std::move(spec), std::make_shared<DesktopActivity>()));
    }
    return state.activity;
}

}  // namespace engine
