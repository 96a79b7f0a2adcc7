#include "game/presentation/ThreadListRemove.h"

#include "game/presentation/PlaySoundClass.h"

#include <algorithm>

namespace game {

ThreadListRemove::ThreadListRemove(std::shared_ptr<std::recursive_mutex> lock, std::shared_ptr<List> list,
                                   engine::Ref<PlaySoundClass> psc)
    : m_lock(std::move(lock)), m_list(std::move(list)), m_psc(std::move(psc)) {}

void ThreadListRemove::Run() {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    // Only pointers are compared here, never dereferenced: the main thread may be destroying the
    // component right now. Once it is gone its entry reads as expired; until then no other instance can
    // have its address, and a new one at that address could only be appended under the lock we hold.
    const PlaySoundClass* target = m_psc.get();
    std::erase_if(*m_list, [&](const engine::Ref<PlaySoundClass>& entry) {
        return entry.expired() || (target != nullptr && entry.get() == target);
    });
}

}  // namespace game
