#pragma once

#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextRenderer.h"
#include "game/input/ButtonGeneral.h"
#include "game/presentation/ObjectAnimation.h"
#include "game/presentation/Object_Jelly.h"
#include "game/presentation/ParalaxController.h"
#include "game/presentation/Shake_Rotation.h"
#include "game/presentation/SpriteAnimator.h"
#include "game/presentation/popup/PopUp_General.h"
#include "game/shell/GameMainClass.h"
#include "game/shell/LevelTemplate.h"

#include <string>
#include <vector>

namespace game {

// A level that shows the presentation pieces at work on one screen: buttons of both click types,
// panels at every screen edge and corner, a shake, a jelly, a sprite animation, a particle fountain,
// two parallax layers and a pop-up.
class Gallery_General : public GameMainClass {
public:
    static LevelTemplate MakeTemplate(const std::string& title, LEVEL_TYPE current, LEVEL_TYPE prev, LEVEL_TYPE next);
    // Puts a small round button at the bottom right of `level` that leads to `target`; returns `level`.
    static engine::GameObject* AddLinkButton(engine::GameObject* level, LEVEL_TYPE target);

    std::vector<engine::Ref<ButtonGeneral>> list_Buttons;  // the row, left to right
    std::vector<engine::Ref<ObjectAnimation>> list_Panels;  // one per margin type
    engine::Ref<Shake_Rotation> shake;
    engine::Ref<Object_Jelly> jelly;
    engine::Ref<SpriteAnimator> sunAnimator;
    engine::Ref<engine::ParticleSystem> fountain;
    engine::Ref<ParalaxController> paralax;
    engine::Ref<PopUp_General> popup;
    engine::Ref<ButtonGeneral> popupClose;
    engine::Ref<engine::TextRenderer> counterText;
    int counter = 0;

    // The row's clicks.
    void OnCounter_Click();
    void OnJelly_Click();
    void OnPanels_Click();
    void OnPopUp_Click();
    void OnPopUpClose_Click();

    void Init() override;
    void OnSceneStart() override;
    void Update() override;

private:
    void StartJelly();
};

}  // namespace game
