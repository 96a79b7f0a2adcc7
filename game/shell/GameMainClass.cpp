/*
 * Carries a level from its start to its replacement. GameInit prepares it under the cover and
 * fades out, and the end of that fade calls OnSceneStart. A request for another level stores its
 * target in levelToLoad and goes through OnSceneChange: touch objects are removed, a frame later
 * the screen fades in, and the callback at the end hands levelToLoad to LevelPrefabController,
 * which destroys this level.
 */
#include "game/shell/GameMainClass.h"

#include "engine/core/GameObject.h"
#include "game/cars/Cars_Controller.h"
#include "game/input/TouchController.h"
#include "game/presentation/AudioController.h"
#include "game/presentation/ParticleSystemController.h"
#include "game/shell/CameraController.h"
#include "game/shell/CameraFadeController.h"
#include "game/shell/LevelPrefabController.h"

namespace game {
namespace {

void RemoveLevelTouchObjects() {
    if (TouchController* touches = TouchController::instance) touches->RemoveObjects(TOUCH_OBJECT_TAG::def);
}

engine::Transform* CurrentLevelTransform() { return GameMainClass::instance != nullptr ? GameMainClass::instance->transform() : nullptr; }

}  // namespace

void GameMainClass::Awake() {
    instance = this;
    // Stored as a function, so the lookup follows the current level and gives null when there is
    // none.
    ParticleSystemController::currentLevel = &CurrentLevelTransform;
}

GameMainClass::~GameMainClass() {
    // Another level may already have taken over the pointer, which must then stay.
    if (instance == this) instance = nullptr;
}

void GameMainClass::GameInit() {
    Init_First();
    levelToLoad = LEVEL_TYPE::None;
    if (CameraController* cameras = CameraController::instance; cameras != nullptr && cameras->mainCamera) {
        cameras->mainCamera->SetOrthographicSize(1.0f);
        engine::Transform* t = cameras->mainCamera->transform();
        // Undoes any camera move left by the previous level; z is kept because it holds the camera
        // in front of the scene.
        t->SetPosition({0.0f, 0.0f, t->position().z});
    }
    Init();
    CameraFadeOut();
}

void GameMainClass::CameraFadeOut() {
    if (CameraFadeController::instance != nullptr) CameraFadeController::instance->CameraFadeOut(this);
}

void GameMainClass::OnBack() {
    if (levelToLoad != LEVEL_TYPE::None) return;  // a change is already under way
    levelToLoad = prevLevel;
    OnSceneChange();
}

void GameMainClass::OnButtonsBack_Click(ButtonGeneral* /*button*/) { OnBack(); }

void GameMainClass::OnLevelComplete() {
    levelToLoad = nextLevel;
    OnSceneChange();
}

void GameMainClass::OnLevelCompleteDelay(float delay) {
    // Without this the level's touch objects would still react during the delay.
    RemoveLevelTouchObjects();
    StartRoutine("OnLevelCompleteDelay", LevelCompleteDelayRoutine(delay));
}

engine::Routine GameMainClass::LevelCompleteDelayRoutine(float delay) {
    co_await engine::WaitForSeconds{delay};
    levelToLoad = nextLevel;
    OnSceneChange();
}

void GameMainClass::OnSceneLoad(LEVEL_TYPE loadLevel) {
    levelToLoad = loadLevel;
    OnSceneChange();
}

void GameMainClass::OnSceneChange() {
    RemoveLevelTouchObjects();
    StartRoutine("OnSceneChange", SceneChangeRoutine());
}

engine::Routine GameMainClass::SceneChangeRoutine() {
    co_await engine::WaitForFrames{1};
    OnSceneChangeDelay_Virtual();
    // The change goes on from the fade's callback, OnCameraFadeInComplete, and not from here.
    if (CameraFadeController::instance != nullptr) CameraFadeController::instance->CameraFadeIn(this, 0.0f);
}

void GameMainClass::OnCameraFadeInComplete() {
    // Runs first, so an override still finds the level's sounds and touch objects in place.
    PreDestroy();
    AudioController::Instance()->StopSound(SOUND_TYPE::ALL, 0.0f);
    if (Cars_Controller::instance != nullptr) Cars_Controller::instance->AddCarsAll();
    // Also catches touch objects that were added after OnSceneChange removed the earlier ones.
    RemoveLevelTouchObjects();
    OnSceneEnd();
}

void GameMainClass::OnCameraFadeOutComplete() { OnSceneStart(); }

void GameMainClass::OnSceneEnd() {
    if (LevelPrefabController::instance != nullptr) LevelPrefabController::instance->CreateLevel(levelToLoad, this);
}

}  // namespace game
