/*
 * Maps the device's finger numbers to small ids by searching the ids in use, which stays cheap for
 * a handful of fingers.
 */
#include "engine/input/internal/FingerIds.h"

#include <algorithm>

namespace engine {

int FingerIds::Down(long long deviceFinger) {
    if (const int id = Find(deviceFinger); id >= 0) return id;
    // With ids 1 and 3 held, the search stops at 2.
    int id = kFirstId;
    while (std::any_of(m_ids.begin(), m_ids.end(), [&](const auto& f) { return f.second == id; })) ++id;
    return m_ids[deviceFinger] = id;
}

int FingerIds::Find(long long deviceFinger) const {
    const auto it = m_ids.find(deviceFinger);
    return it != m_ids.end() ? it->second : -1;
}

void FingerIds::Up(long long deviceFinger) { m_ids.erase(deviceFinger); }

void FingerIds::Clear() { m_ids.clear(); }

}  // namespace engine
