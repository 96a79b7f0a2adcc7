/*
 * Measures objects made of sprites or box colliders and lays out rows of them, comparing the
 * results with sizes worked out by hand. The helpers build a sprite of known size and hand it to
 * an objectSizeGetter, which joins its parts into one rectangle. Points of that rectangle are
 * picked by -1, 0 or 1 on each axis, for the low edge, the middle and the high edge. The row tests
 * build on the same helpers, since PanelPosition takes a list of such measured objects.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/PanelPosition.h"
#include "game/presentation/UsefulFeatures.h"
#include "game/presentation/objectSizeGetter.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// A 200 x 100 px sprite at 100 px per unit: 2 x 1 units.
engine::SpriteRenderer* AddSprite(engine::GameObject* go, engine::Vector2 pivot) {
    auto texture = std::make_shared<engine::Texture2D>(200, 100);
    return go->AddComponent<engine::SpriteRenderer>(
        [&](engine::SpriteRenderer& sr) { sr.SetSprite(engine::Sprite::Create(texture, engine::Rect(0, 0, 200, 100), pivot, 100.0f)); });
}

// The part list and the flag are filled in through the AddComponent callback. With hidden set to
// false, a part on an inactive object drops out of the measurement.
objectSizeGetter* Measure(engine::GameObject* owner, std::vector<engine::SpriteRenderer*> parts, bool hidden = true) {
    return owner->AddComponent<objectSizeGetter>([&](objectSizeGetter& o) {
        for (auto* p : parts) o.list_spritesRender.emplace_back(p);
        o.isHideObjectCalculation = hidden;
    });
}

// Compares x and y and leaves z out, as the measurements are flat.
void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

class objectSizeGetterTest : public ::testing::Test {
protected:
    // Declared before owner because members are initialised in order, and the runner has to exist
    // when owner is created.
    engine::HeadlessRunner runner;
    engine::GameObject* owner = engine::GameObject::Create("owner");
    // Away from the origin, so that mixing up local and world coordinates changes the results.
    void SetUp() override { owner->transform()->SetPosition({3, 4, 0}); }
};

TEST_F(objectSizeGetterTest, CentredSpriteOnTheOwner) {
    auto* osg = Measure(owner, {AddSprite(owner, {0.5f, 0.5f})});
    EXPECT_NEAR(osg->Size().x, 2.0f, 1e-5f);
    EXPECT_NEAR(osg->Size().y, 1.0f, 1e-5f);
    ExpectNear(osg->GetLocalDistance(0, 0), {0, 0, 0});
    // The distance runs from the chosen point to the owner: the left edge lies 1 unit to the left,
    // so the result is +1.
    EXPECT_NEAR(osg->GetLocalDistance(-1, 0).x, 1.0f, 1e-5f);
    // Half the size is added to the owner's position: 3 + 1 and 4 + 0.5.
    ExpectNear(osg->GetObjectPosition(1, 1), {4, 4.5f, 0});
}

TEST_F(objectSizeGetterTest, BottomLeftPivotPutsTheCornerOnTheOwner) {
    auto* osg = Measure(owner, {AddSprite(owner, {0.0f, 0.0f})});
    // With this pivot the sprite spans 3 to 5 in x and 4 to 5 in y, so its low corner is the
    // owner's own position.
    ExpectNear(osg->GetObjectPosition(-1, -1), owner->transform()->position());
    const engine::Rect r = osg->GetObjectRect();
    EXPECT_NEAR(r.x, 3.0f, 1e-5f);
    EXPECT_NEAR(r.width, 2.0f, 1e-5f);
}

TEST_F(objectSizeGetterTest, MirroredPartMeasuresLikeTheUnmirroredOne) {
    engine::GameObject* part = engine::GameObject::Create("part", owner->transform());
    part->transform()->SetLocalPosition({1, 0, 0});
    // A negative scale swaps the left and right edges; the width must still come out as +2 and the
    // centre as 3 + 1 = 4.
    part->transform()->SetLocalScale({-1, 1, 1});
    auto* osg = Measure(owner, {AddSprite(part, {0.5f, 0.5f})});
    EXPECT_NEAR(osg->Size().x, 2.0f, 1e-5f);
    ExpectNear(osg->GetObjectPosition(0, 0), {4, 4, 0});
}

TEST_F(objectSizeGetterTest, TwoPartsUnderAScaledParentAndHiddenParts) {
    engine::GameObject* body = engine::GameObject::Create("body", owner->transform());
    body->transform()->SetLocalScale({2, 2, 1});
    engine::GameObject* wheel = engine::GameObject::Create("wheel", body->transform());
    wheel->transform()->SetLocalPosition({1, 0, 0});  // 2 units right after the parent's scale
    auto* bodySprite = AddSprite(body, {0.5f, 0.5f});   // 4 x 2
    auto* wheelSprite = AddSprite(wheel, {0.5f, 0.5f}); // 4 x 2 at x = 2
    auto* osg = Measure(owner, {bodySprite, wheelSprite}, false);
    // Relative to the owner the body spans -2 to 2 and the wheel 0 to 4. Joined they span -2 to 4,
    // which is 6 wide with the right edge at 3 + 4.
    EXPECT_NEAR(osg->Size().x, 6.0f, 1e-4f);
    ExpectNear(osg->GetObjectPosition(1, 0), {3 + 4, 4, 0});
    wheel->SetActive(false);
    EXPECT_NEAR(osg->Size().x, 4.0f, 1e-4f);  // measured again, without the hidden wheel
}

TEST_F(objectSizeGetterTest, EmptyListAndStoredMeasurement) {
    // With no parts the size is zero and each chosen point falls on the owner.
    auto* empty = Measure(owner, {});
    EXPECT_EQ(empty->Size(), engine::Vector2{});
    ExpectNear(empty->GetObjectPosition(1, -1), owner->transform()->position());

    engine::GameObject* other = engine::GameObject::Create("other");
    auto* sprite = AddSprite(other, {0.5f, 0.5f});
    auto* once = Measure(other, {sprite});
    // With this off, the first Size() call stores its result and later changes go unseen until
    // ReInit; tripling the scale then gives 2 * 3 = 6.
    once->isUpdateCalculation = false;
    EXPECT_NEAR(once->Size().x, 2.0f, 1e-5f);
    other->transform()->SetLocalScale({3, 1, 1});
    EXPECT_NEAR(once->Size().x, 2.0f, 1e-5f);  // kept
    once->ReInit();
    EXPECT_NEAR(once->Size().x, 6.0f, 1e-5f);
}

TEST_F(objectSizeGetterTest, BoxCollidersWithOffsetsUnderAScaledChild) {
    engine::GameObject* part = engine::GameObject::Create("part", owner->transform());
    part->transform()->SetLocalPosition({1, 0, 0});
    part->transform()->SetLocalScale({2, 1, 1});
    auto* box = part->AddComponent<engine::BoxCollider2D>([](engine::BoxCollider2D& b) {
        b.SetSize({1, 1});
        b.SetOffset({0.5f, 0});  // the box's centre sits 1 unit right of the part after its scale
    });
    auto* osg = owner->AddComponent<objectSizeGetter>([&](objectSizeGetter& o) {
        // The type selects which list is measured, so it has to match the list filled below.
        o.objectType = objectSizeGetter::OBJECT_TYPE::boxCollider2D;
        o.list_boxColliders2D.emplace_back(box);
    });
    EXPECT_NEAR(osg->Size().x, 2.0f, 1e-4f);
    EXPECT_NEAR(osg->Size().y, 1.0f, 1e-4f);
    // The part's scale applies to the offset too: 3 + 1 + 0.5 * 2 = 5 is the centre, and the
    // 2-unit width puts the left edge at 4.
    ExpectNear(osg->GetObjectPosition(0, 0), {3 + 2, 4, 0});
    ExpectNear(osg->GetObjectPosition(-1, -1), {3 + 1, 3.5f, 0});
}

class PanelPositionTest : public ::testing::Test {
protected:
    engine::HeadlessRunner runner;
    // A fixed width of 10 less two margins of 1 leaves room from -4 to 4, and each item is 2 wide.
    // Init is left to the caller, because the alignment has to be set before it runs.
    PanelPosition* MakeRow(int count, float gapMin, float gapMax) {
        engine::GameObject* panel = engine::GameObject::Create("panel");
        return panel->AddComponent<PanelPosition>([&](PanelPosition& p) {
            p.sizeType = PanelPosition::SIZE_TYPE::Fixed;
            p.fixedSize = 10.0f;
            p.leftMargin = 1.0f;
            p.rightMargin = 1.0f;
            p.distanceBetween_Min = gapMin;
            p.distanceBetween_Max = gapMax;
            for (int i = 0; i < count; ++i) {
                engine::GameObject* item = engine::GameObject::Create("item", panel->transform());
                p.list_OSG.emplace_back(Measure(item, {AddSprite(item, {0.5f, 0.5f})}));
            }
        });
    }
    // The sprites have a centred pivot, so this is the middle of the item; add 1 for its right
    // edge.
    float X(PanelPosition* p, int i) { return p->list_OSG[static_cast<std::size_t>(i)]->transform()->localPosition().x; }
};

TEST_F(PanelPositionTest, AlignmentsPlaceEqualGaps) {
    // Three items take 6 of the 8 units and leave 2 for two gaps. The row fills the room exactly,
    // so each alignment gives the centres -3, 0 and 3.
    PanelPosition* row = MakeRow(3, 0.0f, 1.0f);
    row->aligmentType = PanelPosition::ALIGMENT_TYPE::left;
    row->Init();
    EXPECT_NEAR(row->distanceBetween, 1.0f, 1e-5f);  // room for 1 each, capped at the maximum
    EXPECT_NEAR(X(row, 0), -3.0f, 1e-4f);
    EXPECT_NEAR(X(row, 2), 3.0f, 1e-4f);
    row->aligmentType = PanelPosition::ALIGMENT_TYPE::right;
    row->Init();
    EXPECT_NEAR(X(row, 2), 3.0f, 1e-4f);
    row->aligmentType = PanelPosition::ALIGMENT_TYPE::center;
    row->Init();
    EXPECT_NEAR(X(row, 0), -3.0f, 1e-4f);
    EXPECT_NEAR(X(row, 1), 0.0f, 1e-4f);
}

TEST_F(PanelPositionTest, TooLittleRoomUsesTheMinimumGapAndOverruns) {
    PanelPosition* row = MakeRow(5, 0.5f, 2.0f);  // 10 units of objects in 8 of room
    row->aligmentType = PanelPosition::ALIGMENT_TYPE::left;
    row->Init();
    // An even spread would need a gap of (8 - 10) / 4 = -0.5, which would make the items overlap,
    // so the minimum is used.
    EXPECT_FLOAT_EQ(row->distanceBetween, 0.5f);
    // The right edge of the last item, counted from the left limit: -4 + 10 + 2 = 8, well past the
    // border.
    EXPECT_NEAR(X(row, 4) + 1.0f, -4.0f + 10.0f + 4 * 0.5f, 1e-4f);
    EXPECT_GT(X(row, 4) + 1.0f, row->borderRight);
}

}  // namespace
