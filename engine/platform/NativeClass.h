#pragma once

#include "engine/platform/NativeClassInfo.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// Describes a desktop native class of C++ type T for the platform bridge:
//
//   NativeClass<Car>("GCar", {Kind::Object}, [](const PlatformArgs& a) { return std::make_shared<Car>(); })
//       .Method("Load", {Kind::String, Kind::Int}, [](Car& car, const PlatformArgs& a) { ... })
//
// A method may return nothing or anything a PlatformValue holds. The bridge calls a constructor or
// method only with arguments of exactly its kinds.
template <typename T>
class NativeClass {
public:
    using Kinds = NativeClassInfo::Kinds;

    // A class with static methods only.
    explicit NativeClass(std::string name) { m_info.name = std::move(name); }

    template <typename Make>
    NativeClass(std::string name, Kinds kinds, Make make) : NativeClass(std::move(name)) {
        m_info.constructor = {std::move(kinds), [make = std::move(make)](const PlatformArgs& args) {
                                  return NativeClassInfo::Instance(std::shared_ptr<T>(make(args)));
                              }};
    }

    template <typename Run>
    NativeClass& Method(std::string name, Kinds kinds, Run run) {
        m_info.methods[std::move(name)] = {std::move(kinds), [run = std::move(run)](void* self, const PlatformArgs& args) {
                                               return Answer([&] { return run(*static_cast<T*>(self), args); });
                                           }};
        return *this;
    }

    template <typename Run>
    NativeClass& Static(std::string name, Kinds kinds, Run run) {
        m_info.statics[std::move(name)] = {std::move(kinds), [run = std::move(run)](void*, const PlatformArgs& args) {
                                               return Answer([&] { return run(args); });
                                           }};
        return *this;
    }

    const NativeClassInfo& info() const { return m_info; }

private:
    template <typename Body>
    static PlatformValue Answer(Body body) {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return {};
        } else {
            return PlatformValue(body());
        }
    }

    NativeClassInfo m_info;
};

}  // namespace engine
