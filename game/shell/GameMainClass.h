#pragma once

#include "game/shell/GameTouchController.h"
#include "game/shell/ICameraFade.h"
#include "game/shell/LEVEL_TYPE.h"

namespace game {

class ButtonGeneral;

// The base of every level controller: how a level starts, asks for another level, and the exact order
// of a change (touch lock, cover the screen, tear down, next level, uncover).
class GameMainClass : public GameTouchController, public ICameraFade {
public:
    static inline GameMainClass* instance = nullptr;

    LEVEL_TYPE prevLevel = LEVEL_TYPE::None;
    LEVEL_TYPE curentLevel = LEVEL_TYPE::None;
    LEVEL_TYPE nextLevel = LEVEL_TYPE::None;
    LEVEL_TYPE levelToLoad = LEVEL_TYPE::None;

    void OnCameraFadeInComplete() override;
    void OnCameraFadeOutComplete() override;
    virtual void OnSceneChangeDelay_Virtual() {}
    virtual void OnBack();
    virtual void OnSceneEnd();
    virtual void PreDestroy() {}
    virtual void OnSceneStart() {}
    virtual void Init_First() {}
    virtual void Init() {}
    virtual void CameraFadeOut();
    void GameInit() override;

    void OnButtonsBack_Click(ButtonGeneral* button);
    void OnLevelComplete();
    void OnLevelCompleteDelay(float delay);
    void OnSceneLoad(LEVEL_TYPE loadLevel);
    void OnSceneChange();

    void Awake() override;
    ~GameMainClass() override;

private:
    engine::Routine SceneChangeRoutine();
    engine::Routine LevelCompleteDelayRoutine(float delay);
};

}  // namespace game
