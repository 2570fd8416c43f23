#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/pool/GameObjectItem.h"
#include "core/pool/Pool.h"
#include "platform/memory/SpareNames.h"

namespace platform::engine {
class Scene;
class SceneObject;
class SceneTemplate;
}  // namespace platform::engine

namespace dungeon {

// The pooled item of a HUD object: in use between obtain and return,
// whatever its object's own activity (a HUD hides parts of itself while in
// use).
class HUDPoolItem final : public core::pool::GameObjectItem {
public:
    bool IsActive() const override { return isActive; }
    void OnObtain() override;
    void OnReturn() override;

private:
    bool isActive = false;
};

// The HUD objects of one battle: each pooled template has a definition
// (ids from 1, growing as needed); copies are made under the HUD root and
// named after the template with their index.
class HUDPool {
public:
    static constexpr const char* kBlackboardKey = "hudPool";
    static constexpr int kWarmupCount = 5;

    HUDPool(platform::engine::Scene& scene, platform::engine::SceneObject* root,
            std::vector<std::shared_ptr<const platform::engine::SceneTemplate>> templates);
    ~HUDPool();

    // Makes count objects of every template and puts them back, so that
    // many of each exist before the battle.
    void Warmup(int count);
    // An active copy of the template: a free pooled one, a new pooled one,
    // or an unpooled one for a template the pool does not know.
    platform::engine::SceneObject& Obtain(const platform::engine::SceneTemplate& sceneTemplate);
    // Puts a pooled object back (inactive); destroys any other.
    void Return(platform::engine::SceneObject& object);

private:
    class Factory;

    // A copy made in the battle names itself and its objects and copies its
    // labels' texts from the template, many longer than a string holds in
    // itself. The first battle of a run makes them while every part of it
    // reaches new highs of live texts, so the thread's spares often have
    // none fitting: the reference battle's new damage texts, effect texts
    // and bars then miss about 26 times (texts shorter than kTextRoom), a
    // second battle's none.
    static constexpr std::size_t kReservedTexts = 40;
    static constexpr std::size_t kTextRoom = 32;

    platform::engine::Scene& scene;
    platform::engine::SceneObject* root;
    std::vector<std::shared_ptr<const platform::engine::SceneTemplate>> templates;
    std::unique_ptr<Factory> factory;
    std::unique_ptr<core::pool::Pool> pool;
    std::unordered_map<const platform::engine::SceneTemplate*, int> definitionIds;
    // Lent while the battle obtains copies; the warm-up's copies are made
    // with the load's texts.
    platform::memory::TextReserve texts{kReservedTexts, kTextRoom};
};

}  // namespace dungeon
