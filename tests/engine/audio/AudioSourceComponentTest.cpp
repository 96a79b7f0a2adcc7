/*
 * Runs AudioSource as a component of scene objects on the silent backend, where sources move only
 * by the time given to AudioSystem::Update. SetUp makes a half-second clip, the tests hand it to
 * sources through the configuring lambda of AddComponent, and Frame then steps audio and scene
 * together. TearDown resets the EngineContext that the tests share.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/internal/Lifecycle.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

#include "tests/engine/audio/AudioTestFiles.h"

using namespace engine;

namespace {

// Audio moves first and EndOfFrame runs last, so an object destroyed before the call is still
// there for the audio step and gone when the call returns.
void Frame(float dt) {
    AudioSystem::Update(dt);
    Lifecycle::Update();
    Lifecycle::LateUpdate();
    SceneManager::EndOfFrame();
}

// The source as a component of a scene object, the way the game uses it.
class AudioSourceComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioSystem::OpenSilent();
        clip = AudioClip::LoadFromFile(files.Wav("clip.wav", 22050));  // 0.5 s
        ASSERT_TRUE(clip);
    }
    void TearDown() override { EngineContext::Reset(); }
    AudioFiles files;
    std::shared_ptr<AudioClip> clip;
};

TEST_F(AudioSourceComponentTest, AddedSourcesWaitForPlay) {
    GameObject* go = GameObject::Create("AudioController");
    AudioSource* a = go->AddComponent<AudioSource>([&](AudioSource& s) { s.SetClip(clip); });
    AudioSource* b = go->AddComponent<AudioSource>([&](AudioSource& s) { s.SetClip(clip); });
    Frame(0.1f);
    EXPECT_FALSE(a->isPlaying());
    a->Play();
    b->Play();
    // The frame before Play does not count: these four reach 0.4 s of 0.5 s, and the fifth below
    // ends the clip.
    for (int i = 0; i < 4; ++i) Frame(0.1f);
    EXPECT_TRUE(a->isPlaying());
    Frame(0.1f);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
}

TEST_F(AudioSourceComponentTest, PlayOnAwakeStartsWithItsObject) {
    GameObject* go = GameObject::Create("music");
    AudioSource* s = go->AddComponent<AudioSource>([&](AudioSource& src) {
        src.SetClip(clip);
        src.SetLoop(true);
        // Set inside the lambda, which runs before the component is enabled, so the source already
        // plays when AddComponent returns.
        src.SetPlayOnAwake(true);
    });
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceComponentTest, DeactivatingTheObjectStopsItsSources) {
    GameObject* go = GameObject::Create("go");
    AudioSource* s = go->AddComponent<AudioSource>([&](AudioSource& src) {
        src.SetClip(clip);
        // A looping source has no end of its own, so only the deactivation can stop it.
        src.SetLoop(true);
    });
    s->Play();
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceComponentTest, DestroyedSourcesLeaveTheSystem) {
    const int before = AudioSystem::sourceCount();
    GameObject* go = GameObject::Create("go");
    Ref<AudioSource> ref = go->AddComponent<AudioSource>([&](AudioSource& src) { src.SetClip(clip); });
    ref->Play();
    EXPECT_EQ(AudioSystem::sourceCount(), before + 1);
    Object::Destroy(go);
    Frame(0.01f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(AudioSystem::sourceCount(), before);
    Frame(1.0f);  // nothing left to advance
}

}  // namespace
