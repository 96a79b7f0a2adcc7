/*
 * Gives each object a unique id and a life token, and filters destroy requests so that null and
 * repeated ones do nothing.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::int64_t> g_nextId{1};
}

Object::Object() : m_id(g_nextId++), m_life(std::make_shared<int>(0)) {}

Object::~Object() = default;

void Object::Destroy(Object* object) {
    if (object != nullptr && !object->m_destroyRequested) object->RequestDestroy();
}

void Object::RequestDestroy() { m_destroyRequested = true; }

}  // namespace engine
