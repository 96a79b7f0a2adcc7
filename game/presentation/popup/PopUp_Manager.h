#pragma once

#include "engine/core/Component.h"
#include "game/presentation/popup/PopUp_General.h"

namespace game {

// Where pop-ups may report their movements. No pop-up reports yet, so it does nothing.
class PopUp_Manager : public engine::Component {
public:
    static inline PopUp_Manager* instance = nullptr;

    virtual void OnPopUp_EventPosition(PopUp_General* /*popapObj*/, PopUp_General::POPUP_STATE /*popupState*/) {}
    virtual void Init() {}

    void Awake() override { instance = this; }
    ~PopUp_Manager() override;
};

}  // namespace game
