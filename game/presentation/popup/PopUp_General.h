#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/objectSizeGetter.h"
#include "game/presentation/popup/MOVE_EVENT_TYPE.h"
#include "game/presentation/popup/PopUp_Button.h"
#include "game/presentation/popup/PopUp_General_Params.h"
#include "game/shell/GameTouchController.h"

#include <cstdint>
#include <vector>

namespace game {

class PopUp_Manager;

// The base of a pop-up: a panel that drops in from above with an overshoot over a white veil, fades the
// game's sounds out while it is up, and falls out below when one of its buttons is pressed.
class PopUp_General : public GameTouchController {
public:
    enum class POPUP_STATE : std::int32_t { show_start = 0, show_complete = 1, hide_start = 2, hide_complete = 3 };
    using MOVE_EVENT_TYPE = game::MOVE_EVENT_TYPE;

    static inline float fade_value = 0.8f;  // the veil's alpha while shown
    static inline float move_time = 0.8f;   // seconds of every slide and fade
    static inline bool isPopUpShow = false;

    engine::Ref<objectSizeGetter> script_objectSizeGetter;
    engine::Ref<engine::SpriteRenderer> fadeSpriteRenderer;
    engine::Ref<engine::Transform> popupContainerTransform;
    std::vector<engine::Ref<PopUp_Button>> list_PopUpButtons;
    engine::Ref<PopUp_Manager> manager;
    engine::Ref<PopUp_Button> buttonTap;
    bool isAudioFadeOut = true;  // fade the sounds back in on hiding

    // Wires the buttons, clears the veil, puts the panel below the screen and deactivates the pop-up.
    void Init();
    // A slide replaces one still running, so the last of Show and Hide decides where the pop-up ends.
    void Show();
    void Hide();
    void AddEventListener(PopUp_Manager* _manager);
    // The panel's position at the start or the end of a slide.
    engine::Vector3 GetWndPos(MOVE_EVENT_TYPE eType, bool isStart);
    // The click of every pop-up button.
    void OnButtons_Click(PopUp_Button* self);

    virtual void OnShowComplete_Virtual() {}
    virtual void OnHideComplete_Virtual() {}
    virtual void OnShowStart_Virtual() {}
    virtual void OnHideStart_Virtual() {}
    virtual void OnButtons_Click_Virtual() { Hide(); }
    virtual void Init_Virtual() {}
    virtual void OnButtonClose_Tap() { Hide(); }
    virtual void OnSound_Show() {}
    virtual void OnSound_Hide() {}
    virtual void OnGameResume() {}
    virtual void OnShowStart_Event() {}
    virtual void OnShowComplete_Event() {}
    virtual void OnHideStart_Event() {}
    virtual void OnHideComplete_Event() {}
    virtual void OnShowComplete();
    virtual void OnHideComplete();
    virtual void OnUpdateContainerPosition(engine::Vector3 pos);

private:
    void StartSlide(PopUp_General_Params params);
    engine::Routine OnMoveUpdate(PopUp_General_Params params);
    void SetVeilAlpha(float alpha);
};

}  // namespace game
