#include "game/input/TouchController_ObjectSort.h"

#include "game/input/TouchController_SortStruct.h"
#include "game/input/TouchObject.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace game {

void TouchController_ObjectSort::OnTouch_Move(const PositionStruct& /*prevPos*/, const PositionStruct& /*curPos*/) {}

void TouchController_ObjectSort::OnTouch_End_ListSort(std::vector<TouchObject*>& /*list_touchup*/,
                                                      std::vector<TouchObject*>& /*list_touchupoutside*/) {}

float TouchController_ObjectSort::SelectionValue(TouchObject* obj, int fingerId) const {
    return objectReturnMode == OBJECT_RETURN_MODE::z_order_front ? obj->GetZOrder() : obj->GetStartTouchDistance(fingerId);
}

void TouchController_ObjectSort::OnTouch_Began_ListSort(std::vector<TouchController_TouchesStruct>& list_TouchesStruct) {
    if (objectReturnMode == OBJECT_RETURN_MODE::all || list_TouchesStruct.size() < 2) return;

    // Per finger the entry with the smallest value; a tie goes to the later entry. Fingers stay in
    // the order they were first met.
    std::vector<std::pair<int, TouchController_SortStruct>> best;
    for (auto& entry : list_TouchesStruct) {
        TouchObject* obj = entry.touchObject.get();
        if (obj == nullptr) continue;
        for (const engine::Touch& touch : entry.touches) {
            const float value = SelectionValue(obj, touch.fingerId);
            auto it = std::find_if(best.begin(), best.end(), [&](const auto& b) { return b.first == touch.fingerId; });
            const float current = it != best.end() ? it->second.mindist : std::numeric_limits<float>::max();
            if (value > current) continue;
            if (it != best.end()) {
                it->second.UpdateValue(&entry, value);
            } else {
                best.emplace_back(touch.fingerId, TouchController_SortStruct(&entry, value));
            }
        }
    }

    // Each winning entry keeps only its finger; an entry claimed by an earlier finger stays as it is.
    std::vector<const TouchController_TouchesStruct*> winners;
    for (auto& [finger, candidate] : best) {
        TouchController_TouchesStruct* entry = candidate.touchesStruct;
        if (std::find(winners.begin(), winners.end(), entry) != winners.end()) continue;
        TouchObject* obj = entry->touchObject.get();
        for (auto t = entry->touches.size(); t-- > 0;) {
            const int other = entry->touches[t].fingerId;
            if (other == finger) continue;
            entry->touches.erase(entry->touches.begin() + static_cast<std::ptrdiff_t>(t));
            if (obj != nullptr) obj->SetTouchEnd(other);
        }
        winners.push_back(entry);
    }

    // The losers let go of every finger and leave the list.
    for (auto e = list_TouchesStruct.size(); e-- > 0;) {
        TouchController_TouchesStruct& entry = list_TouchesStruct[e];
        if (std::find(winners.begin(), winners.end(), &entry) != winners.end()) continue;
        if (TouchObject* obj = entry.touchObject.get())
            for (const engine::Touch& touch : entry.touches) obj->SetTouchEnd(touch.fingerId);
        list_TouchesStruct.erase(list_TouchesStruct.begin() + static_cast<std::ptrdiff_t>(e));
    }
}

}  // namespace game

