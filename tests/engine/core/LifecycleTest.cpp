/*
 * Pins down the order in which components get their callbacks, and when objects, components and
 * scenes really go away. Recorder writes its callbacks to a shared list, Frame runs one engine
 * frame, and the tests compare the list with the exact sequence expected. Destruction and scene
 * loads are asked for at once but checked after SceneManager::EndOfFrame, with Ref showing whether
 * an object is still alive.
 */
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/internal/Lifecycle.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by all recorders, so it also shows the order between different components. SetUp empties
// it, because the reset after an earlier test may have added calls.
std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    // Tests change it in the lambda of AddComponent, which runs before Awake, so even the first
    // entry carries the new label.
    std::string label = "r";
    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void Update() override { g_calls.push_back(label + ".Update"); }
    void LateUpdate() override { g_calls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

class Spawner : public Component {
public:
    void Update() override {
        // Without this guard another recorder would appear in every frame and spoil the expected
        // list.
        if (spawned) return;
        spawned = true;
        GameObject::Create("spawned")->AddComponent<Recorder>([](Recorder& r) { r.label = "s"; });
    }
    bool spawned = false;
};

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual int Greet() = 0;
};
// IGreeter is not a Component, so a Ref to it has to follow the object's life through a pointer to
// an unrelated base.
class Greeter : public Component, public IGreeter {
public:
    int Greet() override { return 7; }
};

// The steps of one frame in order. Destruction waits for the last one, so an object destroyed
// before the call still gets its Update and LateUpdate.
void Frame() {
    Lifecycle::Update();
    Lifecycle::LateUpdate();
    SceneManager::EndOfFrame();
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    void TearDown() override { EngineContext::Reset(); }
};

TEST_F(LifecycleTest, OrderFromCreationToDestruction) {
    GameObject* go = GameObject::Create("go");
    auto* rec = go->AddComponent<Recorder>();
    Ref<Recorder> ref = rec;
    Frame();
    Frame();
    Object::Destroy(go);
    // Destroyed objects stay whole until the end of the frame: their components are still found.
    EXPECT_EQ(go->GetComponent<Recorder>(), rec);
    EXPECT_EQ(ref.get(), rec);
    Frame();
    EXPECT_FALSE(ref);
    // Awake and OnEnable come from AddComponent, and Start comes once, before the first Update.
    // The three Update and LateUpdate pairs are the three frames; the last pair runs although the
    // object is already marked for destruction.
    const std::vector<std::string> expected = {"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                               "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate",
                                               "r.OnDisable", "r.OnDestroy"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(LifecycleTest, ConfigureRunsBeforeAwakeAndInactiveObjectsWaitForActivation) {
    // The third argument creates the object inactive, so adding the component runs the lambda but
    // not yet Awake.
    GameObject* go = GameObject::Create("go", nullptr, false);
    go->AddComponent<Recorder>([](Recorder& r) { r.label = "x"; });
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    // Switched off again before any frame has run, so the list has neither Start nor Update.
    go->SetActive(false);
    Object::Destroy(go);
    Frame();
    // Never enabled at destruction time: no second OnDisable, but OnDestroy since it woke.
    const std::vector<std::string> expected = {"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndNoStartUntilEnabled) {
    GameObject* go = GameObject::Create("go");
    auto* r = go->AddComponent<Recorder>([](Recorder& rec) { rec.SetEnabled(false); });
    Frame();
    // Awake depends on the object being active and not on the component being enabled, so it is
    // the one call made so far.
    EXPECT_EQ(g_calls, std::vector<std::string>{"r.Awake"});
    r->SetEnabled(true);
    Frame();
    const std::vector<std::string> expected = {"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    GameObject::Create("spawner")->AddComponent<Spawner>();
    // The recorder made during this Update wakes at once, but is not started or updated in the
    // same pass, nor does it get this frame's LateUpdate.
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.LateUpdate"}));
}

TEST_F(LifecycleTest, RefExpiresOnlyWhenTheDeferredDestroyRuns) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    auto* rec = child->AddComponent<Recorder>();
    Ref<GameObject> parentRef = parent;
    Ref<Recorder> recRef = rec;
    // Never pointed at anything. It is as null as a Ref whose object died, but expired tells the
    // two apart, as checked below.
    Ref<Recorder> empty;

    Object::Destroy(parent);
    EXPECT_EQ(parentRef.get(), parent);
    EXPECT_EQ(recRef.get(), rec);
    // Called without Update, to show that this step alone carries out the destruction.
    SceneManager::EndOfFrame();
    EXPECT_EQ(parentRef.get(), nullptr);
    EXPECT_EQ(recRef.get(), nullptr);  // children go with their parent
    EXPECT_TRUE(recRef.expired());
    EXPECT_FALSE(empty.expired());
    // The child was never a root, so removing the parent leaves the scene with none.
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    GameObject* go = GameObject::Create("go");
    auto* rec = go->AddComponent<Recorder>();
    auto* other = go->AddComponent<Greeter>();
    Ref<GameObject> goRef = go;
    Ref<Recorder> ref = rec;
    Ref<Greeter> otherRef = other;
    Object::Destroy(rec);
    Object::Destroy(rec);  // twice is once
    SceneManager::EndOfFrame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    // The second Destroy of the same component must not lead to a second OnDestroy.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.OnDestroy"), 1);
    // The object and its other components live on, and it still takes part in the frame.
    EXPECT_EQ(goRef.get(), go);
    EXPECT_EQ(otherRef.get(), other);
    EXPECT_EQ(go->GetComponent<Greeter>(), other);
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 1);
    // The object has to accept a new component of the type it has just lost, and update it in the
    // next frame.
    go->AddComponent<Recorder>([](Recorder& r) { r.label = "again"; });
    Frame();
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "again.Update"), 1);
}

TEST_F(LifecycleTest, RefToInterfaceAndFindByTagAndPersistence) {
    GameObject* cam = GameObject::Create("cam");
    cam->SetTag("MainCamera");
    GameObject* g = GameObject::Create("g");
    IGreeter* greeter = g->AddComponent<Greeter>();
    Ref<IGreeter> ref = greeter;
    EXPECT_EQ(ref->Greet(), 7);
    EXPECT_EQ(GameObject::FindWithTag("MainCamera"), cam);

    SceneManager::RegisterScene(3, "next", [] { GameObject::Create("fresh"); });
    // Takes g out of the scene about to be replaced; cam stays in it and serves as the
    // counterexample.
    GameObject::DontDestroyOnLoad(g);
    SceneManager::LoadScene(3);
    SceneManager::EndOfFrame();
    // The lookup goes by tag because cam may not be used any more: its object has been destroyed.
    EXPECT_EQ(GameObject::FindWithTag("MainCamera"), nullptr);  // went with the old scene
    EXPECT_TRUE(ref);                                           // survived in the persistent scene
    EXPECT_NE(GameObject::Find("fresh"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 3);
}

TEST_F(LifecycleTest, SendMessageCallsRegisteredMethodByName) {
    GameObject* go = GameObject::Create("go");
    int calls = 0;
    go->AddComponent<Recorder>()->RegisterMessage("OnFade", [&] { ++calls; });
    go->SendMessage("OnFade");
    // A name nobody registered is ignored: no failure, and the counter stays at 1.
    go->SendMessage("Unknown");
    EXPECT_EQ(calls, 1);
}

}  // namespace
