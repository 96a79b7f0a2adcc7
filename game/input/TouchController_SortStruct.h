#pragma once

#include <limits>

namespace game {

class TouchController_TouchesStruct;

// The entry that currently wins one finger in the object sorter, with its selection value.
class TouchController_SortStruct {
public:
    TouchController_TouchesStruct* touchesStruct = nullptr;  // an entry of the list being sorted
    float mindist = std::numeric_limits<float>::max();

    TouchController_SortStruct(TouchController_TouchesStruct* _touchesStruct, float _mindist)
        : touchesStruct(_touchesStruct), mindist(_mindist) {}
    void UpdateValue(TouchController_TouchesStruct* _touchesStruct, float _mindist) {
        touchesStruct = _touchesStruct;
        mindist = _mindist;
    }
};

}  // namespace game
