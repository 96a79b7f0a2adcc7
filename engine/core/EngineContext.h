#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

// The one home of the engine's state. Every static facade (scenes, time, input, routines, tweens, ...)
// keeps its state in a slot of its own type here, made on first use. Reset() ends the run and forgets it
// all: first each state that has an `EndRun()` gets it, newest first, while every other state is still
// there (the scenes destroy their objects then, whose handlers may still stop tweens or save prefs);
// then the states are destroyed, newest first. A state that something makes again during the reset is
// destroyed by it too, so the engine is as new afterwards.
//
// Slots are made safely from any thread; Reset() runs on the main thread once no other thread uses the
// engine (at shutdown, or between tests).
class EngineContext {
public:
    template <typename State>
    static State& Get() {
        State* state = s_slot<State>.load(std::memory_order_acquire);
        return state != nullptr ? *state : Make<State>();
    }

    // The state if it exists; for paths that only take something away (unregistering, stopping), which
    // must not bring a forgotten state back.
    template <typename State>
    static State* Find() {
        return s_slot<State>.load(std::memory_order_acquire);
    }

    static void Reset();
    // States alive now.
    static std::size_t StateCount();

private:
    using Hook = void (*)();
    struct Entry {
        Hook endRun;   // may be null
        Hook destroy;  // takes the state out of its slot, then deletes it
    };

    template <typename State>
    static inline std::atomic<State*> s_slot{nullptr};

    template <typename State>
    static State& Make() {
        std::lock_guard lock(Mutex());
        State* state = s_slot<State>.load(std::memory_order_relaxed);
        if (state == nullptr) {
            // Made under the (re-entrant) lock: a state whose constructor reaches another state is
            // entered after it, and so destroyed before it.
            state = new State();
            s_slot<State>.store(state, std::memory_order_release);
            Entries().push_back(Entry{EndRunOf<State>(), &Destroy<State>});
        }
        return *state;
    }

    template <typename State>
    static constexpr Hook EndRunOf() {
        if constexpr (requires(State& s) { s.EndRun(); }) {
            return [] {
                if (State* state = s_slot<State>.load(std::memory_order_acquire)) state->EndRun();
            };
        } else {
            return nullptr;
        }
    }

    template <typename State>
    static void Destroy() {
        delete s_slot<State>.exchange(nullptr, std::memory_order_acq_rel);
    }

    static std::recursive_mutex& Mutex();
    // In order of creation.
    static std::vector<Entry>& Entries();
};

}  // namespace engine
