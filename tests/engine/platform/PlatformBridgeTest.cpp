/*
 * Drives a small native class through the platform bridge by name and checks both the answers and
 * the log. The fixture registers the class before a test and resets the engine context afterwards,
 * which also empties the registry. A call goes from a PlatformObject to the lambda registered
 * under the method's name, and for Report on to a listener and back. Wrong names, wrong argument
 * kinds, wrong result kinds and a throwing method are expected to end in a neutral answer plus one
 * warning, with no exception reaching the caller.
 */
#include "engine/platform/PlatformBridge.h"

#include "engine/core/EngineContext.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::EngineContext;
using engine::NativeClass;
using engine::PlatformArgs;
using engine::PlatformBridge;
using engine::PlatformListener;
using engine::PlatformObject;
using engine::PlatformValue;
using Kind = PlatformValue::Kind;

// A small native class in the shape of a plugin: made with a listener and an int, it stores what it is
// given and answers in every result kind.
struct Washer {
    // Kept from construction so that Report can call back later.
    PlatformObject listener;
    std::int32_t gravity = 0;
    std::int32_t count = 0;
    float level = 0.0f;
    bool wet = false;
    std::string name;
    std::vector<std::string> tags;
    // The last object given to Set; IsOther compares against it.
    PlatformObject other;
};

// An entry pairs a name with the argument kinds it takes and a lambda. The result kind comes from
// what the lambda returns, so Set, which returns nothing, has no answer to read.
void RegisterWasher() {
    PlatformBridge::Register(
        NativeClass<Washer>("test.Washer", {Kind::Object, Kind::Int},
                            [](const PlatformArgs& a) {
                                auto washer = std::make_shared<Washer>();
                                // Arguments are read by position, 0 the object and 1 the int, so
                                // these indices and the declared kinds have to change together.
                                washer->listener = a.Object(0);
                                washer->gravity = a.Int(1);
                                return washer;
                            })
            .Method("Set", {Kind::Int, Kind::Float, Kind::Bool, Kind::String, Kind::StringArray, Kind::Object},
                    [](Washer& w, const PlatformArgs& a) {
                        // Indices 0 to 5 follow the six kinds declared for Set, in the same order.
                        w.count = a.Int(0);
                        w.level = a.Float(1);
                        w.wet = a.Bool(2);
                        w.name = a.String(3);
                        w.tags = a.StringArray(4);
                        w.other = a.Object(5);
                    })
            .Method("Gravity", {}, [](Washer& w, const PlatformArgs&) { return w.gravity; })
            .Method("Count", {}, [](Washer& w, const PlatformArgs&) { return w.count; })
            .Method("Level", {}, [](Washer& w, const PlatformArgs&) { return w.level; })
            .Method("Name", {}, [](Washer& w, const PlatformArgs&) { return w.name; })
            .Method("Tags", {}, [](Washer& w, const PlatformArgs&) { return w.tags; })
            .Method("IsOther", {Kind::Object}, [](Washer& w, const PlatformArgs& a) { return a.Object(0) == w.other; })
            // Calls the listener back the way a plugin does and passes its answer on.
            .Method("Report", {Kind::String},
                    [](Washer& w, const PlatformArgs& a) { return w.listener.CallString("OnReport", {a.String(0)}); })
            .Method("Break", {}, [](Washer&, const PlatformArgs&) -> std::int32_t { throw std::runtime_error("pipe burst"); })
            .Static("Version", {}, [](const PlatformArgs&) { return std::int32_t{7}; })
            .Static("Greet", {Kind::String}, [](const PlatformArgs& a) { return "hello " + a.String(0); })
            .info());
}

class PlatformBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterWasher(); }
    // The registry lives as long as the engine context, so a class replaced by one test is gone
    // before the next one registers its own.
    void TearDown() override { EngineContext::Reset(); }

    // A fixture member, so the listener outlives the calls made in a test body; an object from
    // AsObject stops reaching its handlers once the listener is destroyed.
    PlatformListener m_listener{"test.IOnWasher",
                                {{"OnReport", [](const PlatformArgs& a) { return PlatformValue("seen " + a.String(0)); }}}};
};

TEST_F(PlatformBridgeTest, ANativeObjectTakesEveryArgumentKindAndAnswersEveryResultKind) {
    // The list has to match (object, int) in number, order and kind. The 3 comes back through
    // Gravity below.
    PlatformObject washer = PlatformBridge::New("test.Washer", {m_listener.AsObject(), std::int32_t{3}});
    ASSERT_TRUE(washer);
    EXPECT_EQ(washer.ClassName(), "test.Washer");
    EXPECT_EQ(washer.CallInt("Gravity", {}), 3);

    PlatformObject activity = PlatformBridge::CurrentActivity();
    // Capturing starts once the washer exists and is checked at the very end, so one warning from
    // any call in between fails the test.
    testing_support::LogCapture log;
    // True here means that the call reached the method; Set itself has no result to give.
    EXPECT_TRUE(washer.Call("Set", {std::int32_t{42}, 0.25f, true, "sedan", std::vector<std::string>{"a", "b"}, activity}));
    EXPECT_EQ(washer.CallInt("Count", {}), 42);
    EXPECT_FLOAT_EQ(washer.CallFloat("Level", {}), 0.25f);
    EXPECT_EQ(washer.CallString("Name", {}), "sedan");
    EXPECT_EQ(washer.CallStringArray("Tags", {}), (std::vector<std::string>{"a", "b"}));
    // The object argument arrives as the same object, not a copy.
    EXPECT_EQ(washer.Invoke("IsOther", {activity})->AsBool("answer"), true);
    // The washer was not what Set received, so this must be false; without it, an IsOther that
    // answered true for any object would pass.
    EXPECT_EQ(washer.Invoke("IsOther", {washer})->AsBool("answer"), false);
    // A listener handed over at construction is called back and answers.
    EXPECT_EQ(washer.CallString("Report", {"dirt"}), "seen dirt");

    // The class object reaches the methods registered with Static and needs no instance.
    PlatformObject cls = PlatformBridge::Class("test.Washer");
    EXPECT_EQ(cls.CallInt("Version", {}), 7);
    EXPECT_EQ(cls.CallString("Greet", {"car"}), "hello car");
    EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(PlatformBridgeTest, TheActivityIsOneObjectForTheRun) {
    PlatformObject activity = PlatformBridge::CurrentActivity();
    ASSERT_TRUE(activity);
    EXPECT_EQ(activity.ClassName(), "Activity");
    // Equality is by object, so a bridge that made a new activity on request would fail here.
    EXPECT_EQ(PlatformBridge::CurrentActivity(), activity);
}

TEST_F(PlatformBridgeTest, WhatIsNotThereIsOneLogLineAndTheNeutralAnswer) {
    PlatformObject washer = PlatformBridge::New("test.Washer", {m_listener.AsObject(), std::int32_t{1}});
    ASSERT_TRUE(washer);
    // One mistaken call: neutral makes it and judges the answer, logged is a piece of the warning
    // it must leave.
    struct Case {
        const char* name;
        std::function<bool()> neutral;  // true when the answer is the neutral one
        const char* logged;
    };
    // The cases that need an instance capture the one washer by reference, so failures pile up on
    // the same object and the check after the loop can tell whether they harmed it.
    const std::vector<Case> cases = {
        {"no class", [] { return PlatformBridge::New("test.Dryer", {}).IsEmpty(); }, "no class test.Dryer"},
        {"no class for statics", [] { return PlatformBridge::Class("test.Dryer").CallInt("Version", {}) == 0; },
         "no class test.Dryer"},
        {"constructor arguments wrong",
         [] { return PlatformBridge::New("test.Washer", {std::int32_t{1}}).IsEmpty(); },
         "test.Washer is made with (object, int), not (int)"},
        {"no method", [&] { return washer.CallInt("Polish", {}) == 0; }, "class test.Washer has no method Polish"},
        {"no static method", [] { return PlatformBridge::Class("test.Washer").CallString("Polish", {}).empty(); },
         "class test.Washer has no static method Polish"},
        {"an instance method called as static", [] { return !PlatformBridge::Class("test.Washer").Call("Count", {}); },
         "has no static method Count"},
        {"argument kind wrong", [&] { return !washer.Call("IsOther", {"not an object"}); },
         "test.Washer.IsOther takes (object), not (string)"},
        {"too few arguments", [&] { return washer.CallString("Report", {}).empty(); },
         "test.Washer.Report takes (string), not ()"},
        {"result kind wrong", [&] { return washer.CallFloat("Name", {}) == 0.0f; },
         "the answer of test.Washer.Name is string, not float"},
        {"no result asked as int", [&] { return washer.CallInt("Set", {std::int32_t{1}, 1.0f, false, "", std::vector<std::string>{}, PlatformBridge::CurrentActivity()}) == 0; },
         "the answer of test.Washer.Set is nothing, not int"},
        {"the method throws", [&] { return washer.CallInt("Break", {}) == 0; }, "test.Washer.Break failed: pipe burst"},
        {"the activity has no methods", [] { return PlatformBridge::CurrentActivity().CallInt("getWidth", {}) == 0; },
         "class Activity has no method getWidth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps warnings of earlier cases out of the count.
        testing_support::LogCapture log;
        EXPECT_TRUE(c.neutral());
        // Stops the test on a wrong count, because the next line reads element 0.
        ASSERT_EQ(log.Warnings().size(), 1u);
        EXPECT_NE(log.Warnings()[0].find(c.logged), std::string::npos) << log.Warnings()[0];
    }
    {
        // The empty object that a missing class leaves answers neutrally and adds no line per call.
        testing_support::LogCapture log;
        // A default-made object is empty, like the one New returns for an unknown class. That
        // failure was logged when the object was asked for, so later calls on it stay silent.
        PlatformObject none;
        EXPECT_FALSE(none.Call("Set", {}));
        EXPECT_EQ(none.CallInt("Count", {}), 0);
        EXPECT_EQ(none.CallFloat("Level", {}), 0.0f);
        EXPECT_TRUE(none.CallString("Name", {}).empty());
        EXPECT_TRUE(none.CallStringArray("Tags", {}).empty());
        EXPECT_EQ(none.ClassName(), "");
        EXPECT_TRUE(log.Warnings().empty());
    }
    // None of it spoiled the object.
    EXPECT_EQ(washer.CallInt("Gravity", {}), 1);
}

TEST_F(PlatformBridgeTest, ObjectsKeepTheClassTheyWereMadeWithAndTheRunEndsTheRegistry) {
    // Made before the class is replaced, with gravity 2 to recognise it by.
    PlatformObject old = PlatformBridge::New("test.Washer", {m_listener.AsObject(), std::int32_t{2}});
    // Registering under a name already in use replaces the entry. The new one has a single static
    // method and no constructor, and its 8 tells it from the 7 of the first registration.
    PlatformBridge::Register(NativeClass<Washer>("test.Washer").Static("Version", {}, [](const PlatformArgs&) {
                                 return std::int32_t{8};
                             }).info());
    // The new entry has no Gravity, so an answer of 2 proves that the object looks its methods up
    // in the class it was made with.
    EXPECT_EQ(old.CallInt("Gravity", {}), 2);
    EXPECT_EQ(PlatformBridge::Class("test.Washer").CallInt("Version", {}), 8);
    {
        testing_support::LogCapture log;
        // These arguments suited the first registration; they fail now because the replacement
        // cannot be constructed at all.
        EXPECT_TRUE(PlatformBridge::New("test.Washer", {m_listener.AsObject(), std::int32_t{2}}).IsEmpty());
        EXPECT_EQ(log.CountContaining("static methods only"), 1);
    }

    EXPECT_TRUE(PlatformBridge::HasClass("test.Washer"));
    // TearDown resets once more after this, so Reset has to tolerate being called twice in a row.
    EngineContext::Reset();
    EXPECT_FALSE(PlatformBridge::HasClass("test.Washer"));
}

}  // namespace
