/*
 * Builds a showcase level entirely in code and then runs it. MakeTemplate returns a recipe whose
 * build function assembles the scenery, panels, showcase pieces, buttons and pop-up, and stores
 * references to them in the Gallery_General component. Init readies those parts and OnSceneStart
 * sets them going, so both rely on the build having filled the fields. After that clicks drive the
 * level, each row button calling one handler. The pop-up's close button is kept apart from the
 * row, because it joins the touch list when the pop-up opens and leaves it when pressed.
 */
#include "game/scenes/gallery/Gallery_General.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "game/input/ButtonGeneral_Animation.h"
#include "game/input/ButtonGeneral_IdleAnimation.h"
#include "game/input/TouchController.h"
#include "game/input/TouchObject.h"
#include "game/presentation/ObjectPosition.h"
#include "game/presentation/ParalaxItem.h"
#include "game/presentation/ParalaxLayer.h"
#include "game/presentation/UsefulFeatures.h"
#include "game/presentation/objectSizeGetter.h"
#include "game/presentation/popup/PopUp_Button.h"
#include "game/shell/CameraFadeController.h"

#include <array>
#include <memory>

namespace game {
namespace {

using MARGIN = ObjectPosition::MARGIN_TYPE;

// Layout, world units (the screen is 2 high; on the narrowest screen, 4:3, it is 2.67 wide).
// Interface pictures are made at 540 pixels per unit; a piece drawn smaller divides that by its scale.
constexpr float kPixelsPerUnit = 540.0f;
constexpr float kButtonRowY = -0.42f;
constexpr float kButtonSpacing = 0.45f;
constexpr float kCounterY = kButtonRowY + 0.3f;
constexpr float kCounterHeight = 0.12f;
constexpr float kShowcaseY = 0.22f;
constexpr float kShakeX = -0.8f;
constexpr float kJellyX = -0.3f;
constexpr float kSunX = 0.3f;
constexpr float kSunScale = 0.75f;
constexpr float kSunFps = 14.0f;
constexpr float kFountainX = 0.8f;
constexpr float kFountainY = 0.02f;
constexpr float kPanelScale = 0.55f;
constexpr float kPanelMargin = 0.06f;
constexpr float kCenterPanelY = 0.56f;  // the Center panel stands above the showcase
constexpr float kPanelSpeed = 2.5f;      // units per second
constexpr float kJellyPause = 1.5f;      // seconds between two wobbles of the jelly disc
constexpr float kHillsSpeed = -0.5f;     // the near layer's speed; the clouds take a share of it
// The clouds thus get -0.5 * 0.35 = -0.175, while the hills, with a share of 1, get the full -0.5.
constexpr float kCloudShare = 0.35f;
constexpr float kCloudsY = -0.06f;       // the cloud line, down from the top of the screen
constexpr float kBoardScale = 0.75f;
constexpr engine::Vector2 kCloseAt{0.56f, 0.36f};  // on the board's top right corner
constexpr float kPopUpZ = -1.0f;                   // in front of the level, also for the touches
constexpr float kVeilSize = 6.0f;
constexpr float kLinkScale = 0.7f;
constexpr float kLinkMargin = 0.08f;

// Sorting orders, back to front.
constexpr int kHillsOrder = -20;
constexpr int kCloudsOrder = -30;
constexpr int kShowcaseOrder = 10;
constexpr int kPanelOrder = 20;
constexpr int kVeilOrder = 100;

// The scale goes into the sprite's pixels per unit, which leaves the transform's scale free for
// animations and gives the sprite's bounds the drawn size. At 0.55 the divisor is about 982, so a
// picture 270 pixels wide covers 0.275 units instead of 0.5. The scale must not be 0.
engine::SpriteRenderer* AddPicture(engine::GameObject* go, const std::string& path, float scale, int order) {
    auto sprite = engine::Resources::LoadSprite(path, kPixelsPerUnit / scale);
    return go->AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& sr) {
        sr.SetSprite(sprite);
        sr.SetSortingOrder(order);
    });
}

// The position is relative to the parent, which must not be null.
engine::GameObject* Child(const std::string& name, engine::GameObject* parent, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(at);
    return go;
}

struct ButtonLook {
    std::string disc;  // under UI/, without the extension
    std::string icon;  // under UI/Icons, or empty for a disc that carries its own sign
    float scale = 1.0f;
    int order = kShowcaseOrder;
};

// The disc picture on `go`, with the icon as a child sprite on it; the disc's size.
engine::Vector2 AddDisc(engine::GameObject* go, const ButtonLook& look) {
    engine::SpriteRenderer* disc = AddPicture(go, "UI/" + look.disc, look.scale, look.order);
    // The icon is sorted one step above its disc, so callers that layer things over a button must
    // leave that step free.
    if (!look.icon.empty()) AddPicture(Child("icon", go, {}), "UI/Icons/" + look.icon, look.scale, look.order + 1);
    // The icon does not count towards the size. Without a sprite the size is zero, and a button
    // made from it gets a collider of zero size.
    return disc->sprite() ? disc->sprite()->bounds().size().xy() : engine::Vector2{};
}

// A button: the root takes the touches, its "container" the press, its "idle" child the breathing and
// the disc.
template <typename T = ButtonGeneral>
T* MakeButton(engine::GameObject* parent, const std::string& name, engine::Vector3 at, const ButtonLook& look, CLICK_TYPE clickType) {
    // The nesting gives the press and the breathing a transform each, so they combine instead of
    // overwriting one another. The collider sits on the root, which neither of them is given to
    // animate.
    engine::GameObject* root = Child(name, parent, at);
    engine::GameObject* container = Child("container", root, {});
    engine::GameObject* idle = Child("idle", container, {});
    const engine::Vector2 size = AddDisc(idle, look);
    // The parts are added from here in order of need: the touch object takes the collider, the
    // press takes the breathing, and the button takes the touch object and the press.
    auto* box = root->AddComponent<engine::BoxCollider2D>([&](engine::BoxCollider2D& b) { b.SetSize(size); });
    auto* touch = root->AddComponent<TouchObject>([&](TouchObject& t) {
        t.touchRegType = TouchObject::TOUCH_REGESTRATION_TYPE::collider2D;
        t.selfCollider2D = box;
        t.objectEventReceiver = root;
    });
    auto* breathing = idle->AddComponent<ButtonGeneral_IdleAnimation>([&](ButtonGeneral_IdleAnimation& i) {
        i.idleTransform = idle->transform();
        i.idleSideStart = ButtonGeneral_IdleAnimation::IDLE_SIDE::x;
    });
    auto* press = container->AddComponent<ButtonGeneral_Animation>([&](ButtonGeneral_Animation& a) {
        a.containerTransform = container->transform();
        a.script_IdleAnimation = breathing;
        // A touch-down click pulses out and back.
        a.touchDownCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.3f, 0.15f}, {1.0f, 0.0f}});
    });
    // T has to offer ButtonGeneral's fields. The button comes back without a click handler, not
    // initialised and not in the touch list; those steps are left to the caller.
    return root->AddComponent<T>([&](T& b) {
        b.clickType = clickType;
        b.soundTypeTap = SOUND_TYPE::button;
        b.script_TouchObject = touch;
        b.script_Animation = press;
    });
}

// A small disc that slides in to its place against the screen at `margin` and out past the same edge;
// the Center one grows in place instead.
ObjectAnimation* MakePanel(engine::GameObject* parent, MARGIN margin, const std::string& colour) {
    engine::GameObject* go = Child("Panel", parent, {});
    engine::SpriteRenderer* disc = AddPicture(go, "UI/Buttons/Round/" + colour, kPanelScale, kPanelOrder);
    auto* size = go->AddComponent<objectSizeGetter>([&](objectSizeGetter& o) { o.list_spritesRender.emplace_back(disc); });
    // One flag switches the margins, the offset and the kind of animation together. The Center
    // panel has no edge to leave by, so it gets no hide margin and scales instead of moving.
    const bool center = margin == MARGIN::Center;
    auto* position = go->AddComponent<ObjectPosition>([&](ObjectPosition& p) {
        p.script_objectSizeGetter = size;
        p.showMarginType = margin;
        p.hideMarginType = center ? MARGIN::None : margin;
        p.showOffset = center ? engine::Vector2{0.0f, kCenterPanelY} : engine::Vector2{kPanelMargin, kPanelMargin};
        // Panels start out hidden, so nothing of them is seen until OnSceneStart calls Show.
        p.startVisibleType = ObjectPosition::VISIBLE_TYPE::hide;
    });
    return go->AddComponent<ObjectAnimation>([&](ObjectAnimation& a) {
        a.script_ObjectPosition = position;
        a.showType = center ? ObjectAnimation::SHOW_TYPE::scale : ObjectAnimation::SHOW_TYPE::position;
        a.showStruct = {kPanelSpeed, 0.0f, engine::EaseType::easeOutBack};
        a.hideStruct = {kPanelSpeed, 0.0f, engine::EaseType::easeInBack};
    });
}

std::shared_ptr<const ObjectPoolPrefab> ParalaxPicture(const std::string& path, int order) {
    auto prefab = std::make_shared<ObjectPoolPrefab>();
    prefab->name = path;
    // The function is kept in the prefab and runs after this call has returned, so it captures the
    // path and the order by value. Each run makes a new object with its own sprite and size
    // getter.
    prefab->build = [path, order](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(path, parent);
        engine::SpriteRenderer* sr = AddPicture(go, "Backgrounds/Parallax/" + path, 1.0f, order);
        auto* size = go->AddComponent<objectSizeGetter>([&](objectSizeGetter& o) { o.list_spritesRender.emplace_back(sr); });
        go->AddComponent<ParalaxItem>([&](ParalaxItem& item) { item.script_objectSizeGetter = size; });
        return go;
    };
    return prefab;
}

// A parallax layer of pictures, against the top or the bottom of the view.
ParalaxLayer* MakeParalaxLayer(engine::GameObject* parent, const std::vector<std::string>& pictures, int order,
                               ParalaxLayer::CAMERA_PIVOT pivot, float y, float speedShare, engine::Vector2 gaps) {
    engine::GameObject* go = Child("ParalaxLayer", parent, {0.0f, y, 0.0f});
    return go->AddComponent<ParalaxLayer>([&](ParalaxLayer& layer) {
        for (const std::string& picture : pictures) layer.prefabObjectList.push_back(ParalaxPicture(picture, order));
        layer.cameraPivot = pivot;
        layer.speedKoef = speedShare;
        layer.itemsOffsetX = gaps;
    });
}

// The board over a white veil, with its close button and the sun at the top of its bounce.
PopUp_General* MakePopUp(engine::GameObject* parent, Gallery_General& c) {
    engine::GameObject* root = Child("PopUp", parent, {0.0f, 0.0f, kPopUpZ});
    // The veil hangs on the root and not on the board: only the board is the pop-up's moving
    // container, so the veil stays put while the sun and the close button travel with the board.
    engine::GameObject* veil = Child("Veil", root, {});
    auto* veilSprite = veil->AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& sr) {
        sr.SetSprite(engine::Sprite::Solid(engine::Color::white(), kVeilSize));
        sr.SetSortingOrder(kVeilOrder);
    });
    engine::GameObject* board = Child("Board", root, {});
    // The board lies one step over the veil, and the sun and the close disc one step over the
    // board.
    engine::SpriteRenderer* boardSprite = AddPicture(board, "UI/Popup/board", kBoardScale, kVeilOrder + 1);
    AddPicture(Child("Sun", board, {0.0f, 0.02f, 0.0f}), "Gallery/SunBounce/sun_6", kSunScale, kVeilOrder + 2);
    auto* close = MakeButton<PopUp_Button>(board, "Close", {kCloseAt.x, kCloseAt.y, 0.0f}, {"Popup/close", "", kBoardScale, kVeilOrder + 2},
                                           CLICK_TYPE::up);
    // Kept on the level as well as in the pop-up's list, because the level handles this button's
    // touches itself.
    c.popupClose = close;
    auto* size = board->AddComponent<objectSizeGetter>([&](objectSizeGetter& o) { o.list_spritesRender.emplace_back(boardSprite); });
    return root->AddComponent<PopUp_General>([&](PopUp_General& p) {
        p.script_objectSizeGetter = size;
        p.fadeSpriteRenderer = veilSprite;
        p.popupContainerTransform = board->transform();
        p.list_PopUpButtons.emplace_back(close);
    });
}

engine::ParticleSystem* MakeFountain(engine::GameObject* parent) {
    engine::GameObject* go = Child("Fountain", parent, {kFountainX, kFountainY, 0.0f});
    auto bubble = engine::Resources::LoadSprite("Particles/bubble", kPixelsPerUnit);
    return go->AddComponent<engine::ParticleSystem>([&](engine::ParticleSystem& p) {
        p.SetSprite(bubble);
        p.SetSortingOrder(kShowcaseOrder);
        // Well above what is needed: 24 bubbles a second living at most 1.4 seconds make about 34
        // at a time.
        p.SetMaxParticles(200);
        p.SetRateOverTime(24.0f);
        p.SetStartLifetime({1.1f, 1.4f});
        p.SetStartSpeed({1.3f, 1.6f});
        p.SetStartSize({0.05f, 0.1f});
        p.SetSpread(14.0f);
        // A bubble sent straight up at 1.6 against this pull climbs 1.6 * 1.6 / 4.4, about 0.58
        // units, in about 0.73 seconds, so it is falling again before its life ends.
        p.SetGravity({0.0f, -2.2f});
        p.SetSimulationSpace(engine::ParticleSystemSimulationSpace::World);
        // A bubble keeps full alpha for the first 0.6 of its life and then fades evenly, being
        // half clear at 0.8.
        p.SetAlphaOverLifetime(engine::AnimationCurve::Linear(0.6f, 1.0f, 1.0f, 0.0f));
    });
}

SpriteAnimator* MakeSunAnimation(engine::GameObject* parent) {
    engine::GameObject* go = Child("Sun", parent, {kSunX, kShowcaseY, 0.0f});
    engine::SpriteRenderer* sr = AddPicture(go, "Gallery/SunBounce/sun_0", kSunScale, kShowcaseOrder);
    SpriteAnimatorStruct bounce{"bounce", SpriteAnimatorStruct::LOOP_TYPE::pingpong, kSunFps, {}};
    // Seven frames, sun_0 to sun_6, are loaded with the same pixels per unit as the first picture,
    // so the sun does not change size between frames. One way through them is 6 steps, about 0.43
    // seconds at 14 frames a second.
    for (int i = 0; i <= 6; ++i)
        bounce.list_Img.push_back(engine::Resources::LoadSprite("Gallery/SunBounce/sun_" + std::to_string(i), kPixelsPerUnit / kSunScale));
    return go->AddComponent<SpriteAnimator>([&](SpriteAnimator& a) {
        a.selfSprite = sr;
        a.list_SpriteAnimatorStruct.push_back(bounce);
        // Index of the only entry, pushed just above.
        a.playOnAwakeID = 0;
    });
}

// Each click of the row calls its handler on the level, through a Ref so a late click does nothing.
void Wire(ButtonGeneral* button, Gallery_General& c, void (Gallery_General::*handler)()) {
    button->OnButtonsGeneral_Click = [self = engine::Ref<Gallery_General>(&c), handler](ButtonGeneral*) {
        if (self) (self.get()->*handler)();
    };
}

void RegisterTouch(ButtonGeneral* button, bool add) {
    TouchController* touches = TouchController::instance;
    // Without a touch controller, a button or its touch object the request is dropped silently, so
    // callers need not check.
    if (touches == nullptr || button == nullptr || !button->script_TouchObject) return;
    if (add) touches->AddObject(button->script_TouchObject.get());
    else touches->RemoveObject(button->script_TouchObject.get());
}

}  // namespace

LevelTemplate Gallery_General::MakeTemplate(const std::string& title, LEVEL_TYPE current, LEVEL_TYPE prev, LEVEL_TYPE next) {
    LevelTemplate t;
    t.name = title;
    t.curentLevel = current;
    // The capture copies the title's text and the level types, so the template can be built after
    // the arguments are gone, and more than once.
    t.build = [=] {
        engine::GameObject* level = engine::GameObject::Create(title, nullptr, false);
        // The component is made first, since the parts built below are stored in its fields as
        // they appear.
        auto* c = level->AddComponent<Gallery_General>([&](Gallery_General& g) {
            g.curentLevel = current;
            g.prevLevel = prev;
            g.nextLevel = next;
        });

        using P = ParalaxLayer::CAMERA_PIVOT;
        ParalaxLayer* clouds = MakeParalaxLayer(level, {"cloud_0", "cloud_1", "cloud_2"}, kCloudsOrder, P::top, kCloudsY, kCloudShare, {0.3f, 0.9f});
        // Zero gaps let the copies of the single hills picture join into one strip, while the
        // clouds above are spread 0.3 to 0.9 apart.
        ParalaxLayer* hills = MakeParalaxLayer(level, {"hills_near"}, kHillsOrder, P::bottom, 0.0f, 1.0f, {0.0f, 0.0f});
        c->paralax = Child("Paralax", level, {})->AddComponent<ParalaxController>([&](ParalaxController& p) {
            p.list_ParalaxLayer = {clouds, hills};
        });

        const std::array<MARGIN, 9> margins = {MARGIN::Left,     MARGIN::Right,     MARGIN::Top,         MARGIN::Bottom,      MARGIN::Top_left,
                                               MARGIN::Top_right, MARGIN::Bottom_left, MARGIN::Bottom_right, MARGIN::Center};
        const std::array<const char*, 5> colours = {"blue", "green", "orange", "red", "purple"};
        // Nine panels share five colours, so the colours start over at the sixth: Top_right is
        // blue again, and Center, at index 8, gets 8 % 5 = 3, red.
        for (std::size_t i = 0; i < margins.size(); ++i) c->list_Panels.emplace_back(MakePanel(level, margins[i], colours[i % colours.size()]));

        engine::GameObject* shaking = Child("Shaking", level, {kShakeX, kShowcaseY, 0.0f});
        AddDisc(shaking, {"Buttons/Round/orange", "music_on"});
        c->shake = shaking->AddComponent<Shake_Rotation>([](Shake_Rotation& s) {
            s._amplitude = 14.0f;
            s._time = 1.2f;
            s._isPlayFromAwake = true;
        });
        engine::GameObject* jelly = Child("Jelly", level, {kJellyX, kShowcaseY, 0.0f});
        AddDisc(jelly, {"Buttons/Square/green", "tick"});
        c->jelly = jelly->AddComponent<Object_Jelly>();
        c->sunAnimator = MakeSunAnimation(level);
        c->fountain = MakeFountain(level);

        struct RowButton {
            ButtonLook look;
            CLICK_TYPE click;
            void (Gallery_General::*handler)();
        };
        // Touch-down buttons act at once and the others on release. The order here is the order on
        // screen, and the counter's place below depends on the play button being second.
        const RowButton row[] = {
            {{"Buttons/Round/red", "house"}, CLICK_TYPE::up, &Gallery_General::OnBack},
            {{"Buttons/Round/green", "play"}, CLICK_TYPE::down, &Gallery_General::OnCounter_Click},
            {{"Buttons/Round/blue", "arrow_right"}, CLICK_TYPE::up, &Gallery_General::OnJelly_Click},
            {{"Buttons/Square/orange", "restart"}, CLICK_TYPE::up, &Gallery_General::OnPanels_Click},
            {{"Buttons/Square/purple", "gear"}, CLICK_TYPE::down, &Gallery_General::OnPopUp_Click},
        };
        // Centres the row on x = 0: five buttons span four gaps, so the first stands at -0.45 * 4
        // / 2 = -0.9 and the last at 0.9.
        const float firstX = -kButtonSpacing * (std::size(row) - 1) / 2.0f;
        for (std::size_t i = 0; i < std::size(row); ++i) {
            ButtonGeneral* b = MakeButton(level, "Button", {firstX + kButtonSpacing * static_cast<float>(i), kButtonRowY, 0.0f}, row[i].look, row[i].click);
            Wire(b, *c, row[i].handler);
            c->list_Buttons.emplace_back(b);
        }
        // One spacing from the first button puts the number at x = -0.45, right above the button
        // that raises it.
        engine::GameObject* counter = Child("Counter", level, {firstX + kButtonSpacing, kCounterY, 0.0f});
        c->counterText = counter->AddComponent<engine::TextRenderer>([](engine::TextRenderer& t) {
            t.SetText("0");
            t.SetLineHeight(kCounterHeight);
            t.SetColor(engine::Color::white());
            t.SetSortingOrder(kShowcaseOrder);
        });

        c->popup = MakePopUp(level, *c);
        return level;
    };
    return t;
}

engine::GameObject* Gallery_General::AddLinkButton(engine::GameObject* level, LEVEL_TYPE target) {
    if (level == nullptr) return nullptr;
    const engine::Vector2 view = UsefulFeatures::CameraSize();
    // Made at the level's origin and moved afterwards, because its place depends on the size of
    // its disc, which is known only once the picture is loaded.
    ButtonGeneral* link = MakeButton(level, "Gallery", {}, {"Buttons/Round/purple", "play", kLinkScale}, CLICK_TYPE::up);
    const engine::Vector2 size = link->gameObject()->GetComponent<engine::BoxCollider2D>()->size();
    // Puts the disc in the bottom right corner with a margin on both sides. In a view 2.67 by 2, a
    // disc 0.2 wide and high goes to x = 1.335 - 0.08 - 0.1 = 1.155 and y = -1 + 0.08 + 0.1 =
    // -0.82.
    link->transform()->SetLocalPosition({view.x / 2.0f - kLinkMargin - size.x / 2.0f, -view.y / 2.0f + kLinkMargin + size.y / 2.0f, 0.0f});
    link->OnButtonsGeneral_Click = [target](ButtonGeneral*) {
        // The main object is looked up at the click and not captured, so the button asks whichever
        // one is current then.
        GameMainClass* current = GameMainClass::instance;
        const bool fading = CameraFadeController::instance != nullptr && CameraFadeController::instance->IsFadeInProgress();
        // A click counts only when no level is waiting to load and no fade is running, so repeated
        // taps cannot request a second load during the change.
        if (current != nullptr && current->levelToLoad == LEVEL_TYPE::None && !fading) current->OnSceneLoad(target);
    };
    link->Init();  // the level's own start lets it take touches
    // The same level is handed back, so the call can wrap the expression that builds it.
    return level;
}

void Gallery_General::Init() {
    for (const auto& b : list_Buttons) b->Init();
    for (const auto& p : list_Panels) p->Init();
    popupClose->Init();
    // Must come before the assignment below. It sets the close button's handler, which is then
    // wrapped; called later, it would replace the wrapper and the button would stay in the touch
    // list.
    popup->Init();
    // The pop-up wired its close button; the button also leaves the touch list as the pop-up goes.
    popupClose->OnButtonsGeneral_Click = [self = engine::Ref<Gallery_General>(this), close = popupClose->OnButtonsGeneral_Click](ButtonGeneral* b) {
        // The level's part comes first, so the button is out of the touch list before the pop-up
        // starts sliding away.
        if (self) self->OnPopUpClose_Click();
        if (close) close(b);
    };
    paralax->Init();
    paralax->SetSpeed(kHillsSpeed, 0.0f, engine::EaseType::linear);
}

void Gallery_General::OnSceneStart() {
    for (const auto& b : list_Buttons) {
        // Only the row is registered here; the close button follows when the pop-up opens.
        RegisterTouch(b.get(), true);
        b->script_Animation->SetIdleAnimation(ButtonGeneral_IdleAnimation::IDLE_SIDE::x);
    }
    for (const auto& p : list_Panels) p->Show();
    StartJelly();
}

void Gallery_General::Update() {
    if (engine::Input::GetKeyDown("escape") || engine::Input::GetKeyDown("ac back")) OnBack();
}

void Gallery_General::StartJelly() {
    // Keeps the disc wobbling without end: when a wobble is over, a second call waits out
    // kJellyPause, and its callback starts the next round. Each callback tests its Ref again,
    // because the level may have gone while it waited.
    jelly->SetJelly([self = engine::Ref<Gallery_General>(this)] {
        if (self) self->jelly->SetJelly(kJellyPause, [self] {
            if (self) self->StartJelly();
        });
    });
}

void Gallery_General::OnCounter_Click() {
    ++counter;
    counterText->SetText(std::to_string(counter));
    // The shaking grows over four clicks and then falls back: counts 1, 2 and 3 give 1.25, 1.5 and
    // 1.75, and count 4 gives 1 again.
    shake->SetAmplitudeKoreff(1.0f + 0.25f * static_cast<float>(counter % 4));
}

void Gallery_General::OnJelly_Click() { StartJelly(); }

// All in when any is out or leaving, else all out.
void Gallery_General::OnPanels_Click() {
    // The answer is worked out for all panels before any is moved, so they go the same way. A
    // panel still coming in counts as in; if eight are in and one is leaving, all nine are told to
    // show.
    bool allIn = true;
    for (const auto& p : list_Panels) {
        const auto state = p->ObjectState();
        allIn = allIn && (state == ObjectAnimation::OBJECT_STATE::show || state == ObjectAnimation::OBJECT_STATE::show_progress);
    }
    for (const auto& p : list_Panels) allIn ? p->Hide() : p->Show();
}

void Gallery_General::OnPopUp_Click() {
    // The row stays in the touch list under the pop-up, so its button can be pressed again. The
    // flag holds until the hiding slide ends, which also blocks reopening while the board is still
    // falling.
    if (PopUp_General::isPopUpShow) return;
    popup->Show();
    RegisterTouch(popupClose.get(), true);
}

void Gallery_General::OnPopUpClose_Click() { RegisterTouch(popupClose.get(), false); }

}  // namespace game
