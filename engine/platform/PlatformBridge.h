#pragma once

#include "engine/platform/NativeClass.h"
#include "engine/platform/NativeClassInfo.h"
#include "engine/platform/PlatformArgs.h"
#include "engine/platform/PlatformListener.h"
#include "engine/platform/PlatformObject.h"
#include "engine/platform/PlatformValue.h"

#include <string_view>

namespace engine {

// The way to platform code: objects made by class name, methods called by name (PlatformObject), static
// methods through the class's own object, the current activity, and listeners the platform calls back.
// On desktop the classes are native C++ classes in a registry that plugins fill; an Android build can
// put JNI behind the same calls. A class, method or argument list that is not there is one log line and
// the neutral answer. Safe from any thread; the registry belongs to the run.
class PlatformBridge {
public:
    // Adds a native class, or replaces the one of the same name.
    static void Register(const NativeClassInfo& info);
    static bool HasClass(std::string_view className);

    // A new instance, or an empty object when there is no such class or constructor for these arguments.
    static PlatformObject New(std::string_view className, const PlatformArgs& args);
    // The class itself: calls on it reach its static methods. Empty when there is no such class.
    static PlatformObject Class(std::string_view className);
    // The activity the program runs in; on desktop an object of class "Activity" without methods.
    static PlatformObject CurrentActivity();
};

}  // namespace engine
