#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BlackBoard.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/DefaultSpawnerSkill.h"
#include "support/battle/MovementTestWorld.h"
#include "support/battle/RecordingAnimation.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/skills/FighterEntityWorld.h"
#include "support/skills/SkillTestWorld.h"

namespace battle {
class CharacterMediatorComponent;
}

namespace skills::testing {

inline constexpr float kSpawnerStep = 0.02f;
inline const std::string kSpawnSkillId = "3001_1_1";

// The fields of a spawn-monster frame that the summoning tests vary.
struct SeriesFields {
    int32_t count = 1;
    float interval = 0.0f;
    float xAmplitude = 0.0f;
    int32_t xDensity = 1;
    float yAmplitude = 0.0f;
    int32_t yDensity = 1;
    Vector2 offset{-2.0f, 1.0f};
    CoordinateOrigin origin = CoordinateOrigin::CasterPosition;
    OnSpawnMovementType movement = OnSpawnMovementType::Idle;
    float spawnDelay = 0.0f;
    float suicideAfterSeconds = 0.0f;
};

// A frame at `at` summoning monster "2001_1".
std::unique_ptr<EventFrame> SeriesFrame(float at, const SeriesFields& f,
                                        std::shared_ptr<const ObjectTemplate> minionVfx = nullptr);

// A summoner at (2, 0) facing left casting a spawner skill (the default
// one unless Make says otherwise) through its skill factory; the monsters it
// summons are fighters of a movement world with health (100) and skills,
// found from their models.
class SpawnerBattle {
public:
    using Maker = std::function<std::shared_ptr<DefaultSpawnerSkill>(const Dependencies&)>;

    explicit SpawnerBattle(Maker make = {});

    platform::engine::SceneObject& SummonedAt(float x, float y);
    // Builds the skill over the configuration and the frames, and casts it.
    DefaultSpawnerSkill& Cast();
    // One battle step: the caster's skills, then the routines.
    void Step(int times = 1);
    // Steps until the seconds have passed, noting when each monster appeared.
    std::vector<float> StepRecordingSummons(float until);
    const battle::CharacterMediatorComponent& MediatorOf(const core::Entity& monster) const;

    SkillTestWorld skills;
    battle::testing::MovementTestWorld world;
    battle::testing::RecordingAnimation animation;
    BeatableFighterRows rows;
    core::BlackBoard board;
    test_support::SteppedRoutineRunner routines;
    std::shared_ptr<SkillConfig> config = std::make_shared<SkillConfig>();
    std::shared_ptr<RecordingFighter> caster;
    std::unique_ptr<Dependencies> dependencies;
    std::vector<std::unique_ptr<EventFrame>> frames;
    std::shared_ptr<DefaultSpawnerSkill> skill;
    std::vector<core::Entity*> summoned;
    float seconds = 0.0f;

private:
    Maker make;
};

}  // namespace skills::testing
