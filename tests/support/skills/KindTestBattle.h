#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/animation/CharacterEvent.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Skill.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/EffectPool.h"
#include "support/battle/control/FakeHero.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/skills/FighterEntityWorld.h"
#include "support/skills/SkillTestWorld.h"

namespace battle {
class GizmoRendererComponent;
}

namespace skills::testing {

inline constexpr float kKindStep = 0.02f;

// The effects projectiles play, by where they were asked for.
class PlacedEffects final : public EffectPool {
public:
    platform::engine::SceneObject* Obtain(const ObjectTemplate&, Vector3 position) override {
        at.push_back(position);
        return nullptr;
    }
    std::vector<Vector3> at;
};

// One cast of a special skill kind by a hero at the origin facing left,
// against monsters, in an entity world whose fighters carry health (100),
// attack (100), movement and a mediator over a 1 x 2 body box standing on
// the fighter's feet; the world holds the battle's debug-shape renderer and
// projectiles play their effects into PlacedEffects. Fighters are skill characters of the test world
// (their animations and effects go to its call log), hit where their body
// boxes are.
class KindTestBattle {
public:
    KindTestBattle();
    ~KindTestBattle();

    RecordingFighter& Caster() { return *caster; }
    core::Entity& CasterEntity() { return *casterEntity; }
    core::Entity& Monster(Vector3 at, const std::string& tag = "");
    RecordingFighter& CharacterOf(const core::Entity& entity);
    // Gives the fighter a view cache over its body object, with a head
    // pivot headHeight above the body's origin.
    void GiveView(core::Entity& fighter, float headHeight = 2.0f);

    // Fresh services for one skill over the configuration (the battle's
    // unless told); they last as long as the battle, so no skill outlives
    // its own.
    const Dependencies& MakeDependencies(std::shared_ptr<const SkillConfig> over = nullptr);
    // Builds the kind over MakeDependencies, adds the frames in order and
    // casts it.
    template <class Kind>
    Kind& Cast(std::vector<std::unique_ptr<EventFrame>> frames = {}) {
        auto made = std::make_shared<Kind>(MakeDependencies());
        Kind& kind = *made;
        skill = std::move(made);
        for (auto& frame : frames) kind.AddEventFrame(std::move(frame));
        kind.OnCast(Caster());
        return kind;
    }
    void Step(int times = 1, float dt = kKindStep);
    int Logged(const std::string& prefix) const { return static_cast<int>(world.log->Starting(prefix).size()); }
    battle::GizmoRendererComponent& Gizmos() { return *gizmos; }

    // A melee hit-box frame: count boxes of 2 x 1 at (-1, 0.5) from the
    // caster (in front of a caster facing left), living ttl seconds.
    static std::unique_ptr<EventFrame> HitboxFrame(float at, int32_t count = 1, float ttl = 0.5f,
                                                   bool showTrueGizmo = false);

    // What the skills point at comes before the world whose fighters hold
    // the skills they cast, so it outlives them.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
    core::EntityWorld entities;
    BeatableFighterRows rows;
    battle::CharacterEvent events;
    test_support::SteppedRoutineRunner routines;
    std::shared_ptr<SkillConfig> config = std::make_shared<SkillConfig>();
    // The relic stats of every skill made from here on.
    SkillData::ExtraStats extraStats;
    std::vector<std::unique_ptr<Dependencies>> dependencies;
    PlacedEffects effects;
    SkillTestWorld world;
    battle::testing::FakeHero hero{*world.log};
    ProjectileFactory projectiles{world.environment, &effects};
    // The skill cast last.
    std::shared_ptr<Skill> skill;

private:
    core::Entity& Fighter(const std::string& group, Vector3 at);

    std::vector<std::shared_ptr<RecordingFighter>> fighters;
    core::Entity* casterEntity = nullptr;
    std::shared_ptr<RecordingFighter> caster;
    battle::GizmoRendererComponent* gizmos = nullptr;
};

// The frames as one list, in order.
template <class... Frames>
std::vector<std::unique_ptr<EventFrame>> FramesOf(Frames... frames) {
    std::vector<std::unique_ptr<EventFrame>> list;
    (list.push_back(std::move(frames)), ...);
    return list;
}

}  // namespace skills::testing
