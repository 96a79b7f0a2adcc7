#pragma once

#include <map>

namespace engine {

// Our finger ids for a touch device's fingers. An id stays with its finger for as long as it is down;
// a new finger takes the lowest free id from 1 up (0 is the mouse), as a phone numbers its fingers, so
// ids stay small however long the game runs.
class FingerIds {
public:
    // The id of a finger that has just gone down (its id already, when it is down).
    int Down(long long deviceFinger);
    // The id of a finger that is down; -1 for one we did not see go down.
    int Find(long long deviceFinger) const;
    // The finger has lifted: its id is free for the next finger.
    void Up(long long deviceFinger);
    // Every finger is gone (the window lost focus): their later events are not theirs any more.
    void Clear();

private:
    static constexpr int kFirstId = 1;
    std::map<long long, int> m_ids;
};

}  // namespace engine
