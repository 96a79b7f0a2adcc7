#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Behaviour.h"
#include "game/presentation/ObjectPoolItemList.h"
#include "game/presentation/ObjectPoolPrefab.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

// Keeps the objects made from its templates for reuse: one list of free objects per template.
class ObjectPoolControllerList : public engine::Behaviour {
public:
    enum class HIDE_TYPE : std::int32_t { setactive = 0, position = 1 };

    HIDE_TYPE hideType = HIDE_TYPE::setactive;
    engine::Ref<engine::Transform> _transform;
    std::vector<std::shared_ptr<const ObjectPoolPrefab>> prefabObjectList;
    std::vector<std::vector<engine::Ref<ObjectPoolItemList>>> list_ObjectArray;

    // A free object of that template, else a new copy; active either way. None for an unknown index
    // or a template whose copy carries no ObjectPoolItemList.
    ObjectPoolItemList* getObject(int objectId);
    // Of a random template.
    ObjectPoolItemList* getObject();
    // Of that template, or none when it is not one of this pool's.
    ObjectPoolItemList* getObject(const ObjectPoolPrefab* item);

    virtual ObjectPoolItemList* getExistObject(int objectId);
    virtual ObjectPoolItemList* getNewObject(int objectId);
    virtual void addObject(ObjectPoolItemList* obj, int objectId, bool isActive);
    virtual void addObject(ObjectPoolItemList* obj, int objectId) { addObject(obj, objectId, false); }
    virtual void addObject(ObjectPoolItemList* obj);

    void Awake() override { _transform = transform(); }

protected:
    // Where pooled objects of the `position` kind wait, far outside any view.
    static constexpr engine::Vector3 kHiddenPosition{1000.0f, 1000.0f, 1000.0f};
    // The free list of a template, made on first use.
    std::vector<engine::Ref<ObjectPoolItemList>>* FreeList(int objectId);
};

}  // namespace game
