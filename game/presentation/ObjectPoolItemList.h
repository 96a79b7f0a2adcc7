#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class ObjectPoolControllerList;

// An object that an object pool made and takes back: it knows its pool and the index of its template.
class ObjectPoolItemList : public engine::Component {
public:
    engine::Ref<engine::Transform> _transform;
    engine::Ref<ObjectPoolControllerList> objectPool;
    int objectPrefabId = 0;

    void Awake() override { _transform = transform(); }
};

}  // namespace game
