#pragma once

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "sdk/settings/Button.h"
#include "sdk/settings/ViewLanguage.h"
#include "sdk/settings/ViewMain.h"
#include "sdk/settings/ViewParentControl.h"
#include "sdk/settings/ViewPolicyAndTerms.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace testing_support {

// The settings scene in a headless run, driven by touches as a parent drives it. The package is a folder
// of the test's own: the panel's pictures and the font are the shipped ones, the db folder (language
// table, flags, documents) is the shipped one too unless a test writes its own. The game scene is a stand-in
// that only notes it was loaded.
class PanelRig : public ::testing::Test {
protected:
    static constexpr int kSettle = 45;  // frames for a press and a slide to end

    void SetUp() override;
    void TearDown() override;

    // A db folder of the test's own, with nothing in it yet.
    void EmptyDb();
    void WriteDb(const std::string& file, const std::string& text) const;
    // A flag picture from the shipped ones, under the language's list name.
    void CopyFlag(const std::string& name) const;

    // Ends the run, if one is going, and deletes the preference store: the next run is a first start.
    void ForgetStore();
    // Starts a new run on a screen of that size and loads the settings scene.
    void Open(int width = 1280, int height = 720);
    // Opens and waits until the gate is up.
    void OpenToGate(int width = 1280, int height = 720);
    // Opens and answers the gate: the main view takes touches.
    void OpenToMain(int width = 1280, int height = 720);

    // A finger tap on a world point (down, and up two frames later); runs the frame it goes down in.
    void TapWorld(engine::Vector3 world);
    // Taps the middle of the object's collider.
    void Tap(const engine::GameObject* target);
    void Tap(tavik::setting::EButtonType mainButton) { Tap(MainButton(mainButton)); }
    void Settle(int frames = kSettle) { runner->Step(frames); }

    static engine::Vector3 ToScreen(engine::Vector3 world);
    static const engine::GameObject* MainButton(tavik::setting::EButtonType type);
    static const engine::GameObject* Answer(bool right);
    static tavik::setting::ViewMain* Main();
    static tavik::setting::ViewParentControl* Gate() { return tavik::setting::ViewParentControl::_get(); }
    static tavik::setting::ViewLanguage* Language() { return tavik::setting::ViewLanguage::_get(); }
    static tavik::setting::ViewPolicyAndTerms* Policy() { return tavik::setting::ViewPolicyAndTerms::_get(); }
    static bool Up(const tavik::setting::AViewOthers* view);

    static inline int s_gameSceneLoads = 0;

    TempDir temp{"panel"};
    const std::filesystem::path& dir = temp.path();
    std::unique_ptr<engine::HeadlessRunner> runner;
};

}  // namespace testing_support
