#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <mutex>
#include <vector>

namespace game {

class PlaySoundClass;

// The removal of one completed sound instance from the controller's list. It shares the list and its
// lock with the controller, because it may run after the controller went with its scene.
class ThreadListRemove {
public:
    using List = std::vector<engine::Ref<PlaySoundClass>>;

    ThreadListRemove(std::shared_ptr<std::recursive_mutex> lock, std::shared_ptr<List> list, engine::Ref<PlaySoundClass> psc);

    // Under the lock: removes the instance, and with it any entry whose component is already gone.
    void Run();

private:
    std::shared_ptr<std::recursive_mutex> m_lock;
    std::shared_ptr<List> m_list;
    engine::Ref<PlaySoundClass> m_psc;
};

}  // namespace game
