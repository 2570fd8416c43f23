#pragma once

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/screen/FighterReadouts.h"
#include "dungeon/ui/screen/HealthBarParts.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace core {
class BlackBoard;
class Entity;
}  // namespace core

namespace platform::engine {
class AssetStore;
}

namespace dungeon {

// The boss's health bar: hidden until a boss (tag "b") enters, then its
// name, its health percentage and bar for the rest of the battle. A later
// boss replaces the earlier one. Its status icons are made hidden and stay so.
class BossHealthBarView final : public platform::inject::View {
public:
    // Designer values: the bar, the name and percentage labels and the table
    // of the status icons (Table).
    HealthBarParts bar;
    platform::engine::ObjectHandle lb_name;
    ControlLinks links;

    // Set by the mediator before the view wakes: the battle's blackboard (its
    // entity world) and the assets the icons are made from.
    const core::BlackBoard* board = nullptr;
    platform::engine::AssetStore* assets = nullptr;

    // Hides the bar.
    void OnRegister();
    void OnSpawnMonster(core::Entity* entity);
    void TrackHp();

    // Null until a boss entered, and once it left the battle.
    core::Entity* TrackedBoss() const { return entity.Get(); }

private:
    void OnViewAwake() override;
    void Update(float) override { TrackHp(); }

    TrackedFighter entity;
};

}  // namespace dungeon
