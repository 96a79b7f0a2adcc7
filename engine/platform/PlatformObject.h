#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PlatformArgs;
class PlatformValue;
namespace internal { class PlatformObjectCore; }

// A handle to an object on the platform side (a native class instance, the activity, or a game-side
// listener). Copies share the object and keep it alive, so a native object must not hold a handle to
// itself. An empty handle stands for "no object": every call on it gives the neutral answer, without a
// log line of its own (the reason it is empty was logged). Calls may be made from any thread; what a call
// may do there is the called class's business.
class PlatformObject {
public:
    PlatformObject() = default;
    explicit PlatformObject(std::shared_ptr<internal::PlatformObjectCore> core);

    bool IsEmpty() const { return m_core == nullptr; }
    explicit operator bool() const { return !IsEmpty(); }
    // Name of the object's class; "" for an empty handle.
    std::string ClassName() const;

    // The answer of the method, or nothing when the call did not reach one (logged).
    std::optional<PlatformValue> Invoke(std::string_view method, const PlatformArgs& args) const;
    // False when the call did not reach a method.
    bool Call(std::string_view method, const PlatformArgs& args) const;
    std::int32_t CallInt(std::string_view method, const PlatformArgs& args) const;
    float CallFloat(std::string_view method, const PlatformArgs& args) const;
    std::string CallString(std::string_view method, const PlatformArgs& args) const;
    std::vector<std::string> CallStringArray(std::string_view method, const PlatformArgs& args) const;

    // The same object, not merely an equal one.
    friend bool operator==(const PlatformObject& a, const PlatformObject& b) { return a.m_core == b.m_core; }

private:
    std::shared_ptr<internal::PlatformObjectCore> m_core;
};

}  // namespace engine
