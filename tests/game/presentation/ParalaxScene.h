/*
 * Gives parallax tests a small world to run in and the means to fill and read it. SetUp makes the
 * camera, Prefab wraps a sprite shape into a template, Layer hands templates to a ParalaxLayer,
 * and Live with the edge helpers reads back the items the layer holds. Making a template builds
 * nothing yet: its build callback creates a copy under the parent it is given and raises the
 * fixture's counter.
 */
#pragma once

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/presentation/ParalaxController.h"
#include "game/presentation/ParalaxItem.h"
#include "game/presentation/ParalaxLayer.h"
#include "game/presentation/UsefulFeatures.h"
#include "game/presentation/objectSizeGetter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A 16:9 screen and a main camera of orthographic size 1, so the view is 3.556 x 2 units, with frames
// of 1/8 s (exact in binary, so a speed of 2 moves items by exactly 0.25 a frame). Item templates are
// one sprite measured by its objectSizeGetter; the scene counts how many copies they have built.
class ParalaxScene : public ::testing::Test {
protected:
    // Width and height are in world units. An empty configure leaves the built item with its
    // defaults.
    struct Shape {
        float width = 0.5f;
        float height = 0.4f;
        engine::Vector2 pivot{0.5f, 0.5f};
        std::function<void(game::ParalaxItem&)> configure;
    };

    engine::HeadlessRunner runner{1280, 720, 0.125};
    engine::Camera* camera = nullptr;
    int builds = 0;

    void SetUp() override {
        // Reset here and again in TearDown, so that kept values neither enter a test nor leave it.
        game::UsefulFeatures::ResetKeptValues();
        // A fixed seed makes random choices repeat from run to run.
        engine::Random::InitState(7);
        engine::GameObject* cam = engine::GameObject::Create("camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = cam->AddComponent<engine::Camera>([](engine::Camera& c) { c.SetOrthographicSize(1.0f); });
    }
    void TearDown() override { game::UsefulFeatures::ResetKeptValues(); }

    static engine::Vector2 View() { return game::UsefulFeatures::CameraSize(); }

    std::shared_ptr<const game::ObjectPoolPrefab> Prefab(const std::string& name, Shape shape) {
        // Units become pixels at 100 to the unit. Adding 0.5 before the cut rounds to nearest: 0.4
        // gives 40.5 and so 40.
        const int w = static_cast<int>(shape.width * 100.0f + 0.5f), h = static_cast<int>(shape.height * 100.0f + 0.5f);
        auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(w, h), engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                                             shape.pivot, 100.0f);
        auto prefab = std::make_shared<game::ObjectPoolPrefab>();
        prefab->name = name;
        // The callback holds the fixture by pointer, so it must not run after the test ends. The
        // sprite is shared by all copies.
        prefab->build = [this, name, sprite, configure = shape.configure](engine::Transform* parent) {
            ++builds;
            engine::GameObject* go = engine::GameObject::Create(name, parent);
            // Renderer, measurer and item are added in this order because each later one is given
            // the pointer of an earlier one.
            auto* sr = go->AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) { s.SetSprite(sprite); });
            auto* osg = go->AddComponent<game::objectSizeGetter>([&](game::objectSizeGetter& o) { o.list_spritesRender.emplace_back(sr); });
            go->AddComponent<game::ParalaxItem>([&](game::ParalaxItem& item) {
                item.script_objectSizeGetter = osg;
                if (configure) configure(item);
            });
            return go;
        };
        return prefab;
    }

    game::ParalaxLayer* Layer(std::vector<std::shared_ptr<const game::ObjectPoolPrefab>> prefabs,
                              const std::function<void(game::ParalaxLayer&)>& configure = {}) {
        engine::GameObject* go = engine::GameObject::Create("layer");
        return go->AddComponent<game::ParalaxLayer>([&](game::ParalaxLayer& layer) {
            // The list is set before the caller's configure runs, so configure can still change
            // it.
            layer.prefabObjectList = std::move(prefabs);
            if (configure) configure(layer);
        });
    }

    // Skips emptied entries. The raw pointers hold only while the items live, so call it again
    // after stepping frames.
    static std::vector<game::ParalaxItem*> Live(const game::ParalaxLayer* layer) {
        std::vector<game::ParalaxItem*> items;
        for (const auto& item : layer->List_ParalaxItem())
            if (item) items.push_back(item.get());
        return items;
    }

    // The low and high edge of an item's box along the layer's axis.
    static float Low(game::ParalaxItem* item, bool horizontal) { return horizontal ? item->BoxPoint(-1, 0).x : item->BoxPoint(0, -1).y; }
    static float High(game::ParalaxItem* item, bool horizontal) { return horizontal ? item->BoxPoint(1, 0).x : item->BoxPoint(0, 1).y; }
};
