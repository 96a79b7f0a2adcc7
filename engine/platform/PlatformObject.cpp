#include "engine/platform/PlatformObject.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformArgs.h"
#include "engine/platform/PlatformValue.h"
#include "engine/platform/internal/PlatformObjectCore.h"

#include <fmt/format.h>

namespace engine {

PlatformObject::PlatformObject(std::shared_ptr<internal::PlatformObjectCore> core) : m_core(std::move(core)) {}

std::string PlatformObject::ClassName() const { return m_core ? m_core->ClassName() : std::string(); }

std::optional<PlatformValue> PlatformObject::Invoke(std::string_view method, const PlatformArgs& args) const {
    // Silent: what left the handle empty (a missing class, a failed construction) was logged then, and a
    // plugin that is not there must not log once per call.
    if (!m_core) return std::nullopt;
    return m_core->Invoke(method, args);
}

namespace {

// The answer as T, or T's neutral value: a call that did not reach a method was logged already.
template <typename T, typename Read>
T AnswerOf(const PlatformObject& object, std::string_view method, const PlatformArgs& args, Read read) {
    std::optional<PlatformValue> answer = object.Invoke(method, args);
    if (!answer) return T{};
    return ((*answer).*read)(fmt::format("the answer of {}.{}", object.ClassName(), method));
}

}  // namespace

bool PlatformObject::Call(std::string_view method, const PlatformArgs& args) const {
    return Invoke(method, args).has_value();
}

std::int32_t PlatformObject::CallInt(std::string_view method, const PlatformArgs& args) const {
    return AnswerOf<std::int32_t>(*this, method, args, &PlatformValue::AsInt);
}

float PlatformObject::CallFloat(std::string_view method, const PlatformArgs& args) const {
    return AnswerOf<float>(*this, method, args, &PlatformValue::AsFloat);
}

std::string PlatformObject::CallString(std::string_view method, const PlatformArgs& args) const {
    return AnswerOf<std::string>(*this, method, args, &PlatformValue::AsString);
}

std::vector<std::string> PlatformObject::CallStringArray(std::string_view method, const PlatformArgs& args) const {
    return AnswerOf<std::vector<std::string>>(*this, method, args, &PlatformValue::AsStringArray);
}

}  // namespace engine
