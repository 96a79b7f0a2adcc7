/*
 * Lends out objects built from templates and keeps the returned ones in one free list per
 * template. getObject reuses a waiting object or builds a new one, and addObject hides a returned
 * object and queues it. Objects in use are on no list; each carries its pool and template id,
 * which is how it finds its way back.
 */
#include "game/presentation/ObjectPoolControllerList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

// Also serves as the id check: with three templates, ids 0 to 2 give a list and anything else
// gives null. The lists grow when templates have been added, which can move them, so don't keep
// the pointer across a change to the templates.
std::vector<engine::Ref<ObjectPoolItemList>>* ObjectPoolControllerList::FreeList(int objectId) {
    if (objectId < 0 || objectId >= static_cast<int>(prefabObjectList.size())) return nullptr;
    if (list_ObjectArray.size() < prefabObjectList.size()) list_ObjectArray.resize(prefabObjectList.size());
    return &list_ObjectArray[static_cast<std::size_t>(objectId)];
}

ObjectPoolItemList* ObjectPoolControllerList::getObject(int objectId) {
    if (FreeList(objectId) == nullptr) {
        engine::Log::Warning("Object pool {}: no template {}", gameObject()->name(), objectId);
        return nullptr;
    }
    ObjectPoolItemList* obj = getExistObject(objectId);
    if (obj == nullptr) obj = getNewObject(objectId);
    // Only activation is restored here; an object hidden by position is still at the hidden place,
    // so the caller must position it.
    if (obj != nullptr && !obj->gameObject()->activeSelf()) obj->gameObject()->SetActive(true);
    return obj;
}

ObjectPoolItemList* ObjectPoolControllerList::getObject() {
    if (prefabObjectList.empty()) return nullptr;
    return getObject(engine::Random::Range(0, static_cast<int>(prefabObjectList.size())));
}

ObjectPoolItemList* ObjectPoolControllerList::getObject(const ObjectPoolPrefab* item) {
    // If a template is listed twice, the lower index is used; a null item matches nothing.
    for (std::size_t i = 0; i < prefabObjectList.size(); ++i)
        if (item != nullptr && prefabObjectList[i].get() == item) return getObject(static_cast<int>(i));
    return nullptr;
}

ObjectPoolItemList* ObjectPoolControllerList::getExistObject(int objectId) {
    auto* free = FreeList(objectId);
    if (free == nullptr) return nullptr;
    // Objects destroyed by others while they waited are dropped on the way.
    while (!free->empty()) {
        // Taken from the front while returns go to the back, so the object that has waited longest
        // is reused first.
        engine::Ref<ObjectPoolItemList> first = free->front();
        free->erase(free->begin());
        if (first) return first.get();
    }
    return nullptr;
}

ObjectPoolItemList* ObjectPoolControllerList::getNewObject(int objectId) {
    // A bad id, an empty template slot and a template without a build function all end in the same
    // warning and null.
    const ObjectPoolPrefab* prefab = FreeList(objectId) != nullptr ? prefabObjectList[static_cast<std::size_t>(objectId)].get() : nullptr;
    engine::GameObject* copy = prefab != nullptr && prefab->build ? prefab->build(transform()) : nullptr;
    if (copy == nullptr) {
        engine::Log::Warning("Object pool {}: template {} made no object", gameObject()->name(), objectId);
        return nullptr;
    }
    auto* obj = copy->GetComponent<ObjectPoolItemList>();
    if (obj == nullptr) {
        engine::Log::Warning("Object pool {}: the copy of template {} is no pool object", gameObject()->name(), prefab->name);
        // Without this the unusable copy would stay in the scene with nobody owning it.
        engine::Object::Destroy(copy);
        return nullptr;
    }
    obj->objectPool = this;
    // Recorded so that the one-argument addObject can pick the right free list.
    obj->objectPrefabId = objectId;
    return obj;
}

void ObjectPoolControllerList::addObject(ObjectPoolItemList* obj, int objectId, bool isActive) {
    auto* free = FreeList(objectId);
    if (obj == nullptr || free == nullptr) {
        engine::Log::Warning("Object pool {}: cannot take back an object of template {}", gameObject()->name(), objectId);
        return;
    }
    obj->transform()->SetParent(transform());
    // When hiding by position the object keeps its active state and isActive is ignored.
    if (hideType == HIDE_TYPE::position) obj->transform()->SetPosition(kHiddenPosition);
    else obj->gameObject()->SetActive(isActive);
    // Return an object once per loan: a second entry would hand the same object to two users.
    free->emplace_back(obj);
}

// A null object is ignored silently here, while the longer form logs a warning.
void ObjectPoolControllerList::addObject(ObjectPoolItemList* obj) {
    if (obj != nullptr) addObject(obj, obj->objectPrefabId);
}

}  // namespace game
