/*
 * Keeps a registry of native classes by name and turns an entry into an object handle. New and
 * Class look the name up, log when it is missing, and wrap the class description in a NativeCore,
 * with an instance for New and without one for Class. The registry and the activity share one
 * mutex, held for lookups and changes but not while a constructor runs.
 */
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
    // Entries are shared and const: a lookup hands out a reference that stays valid when Register
    // replaces the entry.
    std::map<std::string, std::shared_ptr<const NativeClassInfo>, std::less<>> classes;
    PlatformObject activity;
};

BridgeState& State() { return EngineContext::Get<BridgeState>(); }

// Copies the shared pointer under the lock and lets the lock go on return, so the caller can run
// plugin code with this description without blocking other lookups.
std::shared_ptr<const NativeClassInfo> FindClass(std::string_view className) {
    BridgeState& state = State();
    std::lock_guard lock(state.mutex);
    const auto found = state.classes.find(className);
    if (found == state.classes.end()) return nullptr;
    return found->second;
}

std::shared_ptr<const NativeClassInfo> ClassOrLog(std::string_view className) {
    std::shared_ptr<const NativeClassInfo> info = FindClass(className);
    if (!info) Log::Warning("Platform bridge: no class {}", className);
    return info;
}

NativeClassInfo::Instance Construct(const NativeClassInfo& info, const PlatformArgs& args) {
    if (!info.constructor.make) {
        Log::Warning("Platform bridge: class {} cannot be made, it has static methods only", info.name);
        return nullptr;
    }
    // The kinds are compared before make runs, so a constructor does not see an argument list of
    // another shape than it declared.
    if (!args.Matches(info.constructor.kinds)) {
        Log::Warning("Platform bridge: {} is made with {}, not {}", info.name,
                     PlatformArgs::Describe(info.constructor.kinds), PlatformArgs::Describe(args.Kinds()));
        return nullptr;
    }
    try {
        NativeClassInfo::Instance instance = info.constructor.make(args);
        if (!instance) Log::Warning("Platform bridge: {} made no object", info.name);
        return instance;
    } catch (const std::exception& e) {
        Log::Error("Platform bridge: making {} failed: {}", info.name, e.what());
        return nullptr;
    }
}

}  // namespace

void PlatformBridge::Register(const NativeClassInfo& info) {
    // The copy is made before the lock is taken, which keeps the locked part down to the map
    // change.
    auto shared = std::make_shared<const NativeClassInfo>(info);
    BridgeState& state = State();
    std::lock_guard lock(state.mutex);
    state.classes[info.name] = std::move(shared);
}

bool PlatformBridge::HasClass(std::string_view className) { return FindClass(className) != nullptr; }

PlatformObject PlatformBridge::New(std::string_view className, const PlatformArgs& args) {
    std::shared_ptr<const NativeClassInfo> info = ClassOrLog(className);
    if (!info) return {};
    // Construct borrows the description, so it must run before info is moved into the core.
    NativeClassInfo::Instance instance = Construct(*info, args);
    if (!instance) return {};
    return PlatformObject(std::make_shared<internal::NativeCore>(std::move(info), std::move(instance)));
}

PlatformObject PlatformBridge::Class(std::string_view className) {
    std::shared_ptr<const NativeClassInfo> info = ClassOrLog(className);
    if (!info) return {};
    return PlatformObject(std::make_shared<internal::NativeCore>(std::move(info), nullptr));
}

PlatformObject PlatformBridge::CurrentActivity() {
    BridgeState& state = State();
    std::lock_guard lock(state.mutex);
    // Made on the first call, under the lock, so threads that ask at once get the same object and
    // their handles compare equal. Its description is not put in the registry:
    // HasClass("Activity") stays false unless something registers that name.
    if (state.activity.IsEmpty()) {
        auto info = std::make_shared<NativeClassInfo>();
        info->name = "Activity";
        state.activity =
            PlatformObject(std::make_shared<internal::NativeCore>(std::move(info), std::make_shared<DesktopActivity>()));
    }
    return state.activity;
}

}  // namespace engine
