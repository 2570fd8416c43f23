#include "devtools/doubles/BenchCharacter.h"

#include <array>
#include <span>

#include "devtools/doubles/DoNothingMonsterSpawner.h"
#include "devtools/doubles/NotImplemented.h"
#include "skills/engine/BuffFactory.h"
#include "skills/engine/Environment.h"
#include "skills/engine/EventFrameHandlers.h"
#include "skills/engine/Skill.h"
#include "skills/engine/casting/SkillCastingRequirement.h"
#include "skills/engine/casting/TimeCooldown.h"

namespace devtools {
namespace {

using skills::Character;
using skills::EventFrame;
using skills::FindingFilter;
using skills::Vector2;
using skills::Vector3;

// The battle world of a bench skill, which has no frames and so never asks.
class NoEnvironment final : public skills::Environment {
public:
    // The overrides that return a value have no return statement, so they all rely on
    // NotImplemented not returning. If it ever came back, control would run off the end of a
    // non-void function, which is undefined behaviour.
    Character* FindCharacter(int32_t) override { NotImplemented("FindCharacter"); }
    std::vector<Character*> FindNearbyCharacters(const Character&, Vector3, float,
                                                 std::span<const FindingFilter>) override {
        NotImplemented("FindNearbyCharacters");
    }
    std::vector<Character*> FindCharactersWithIn(const Character&, Vector3, Vector2,
                                                 std::span<const FindingFilter>) override {
        NotImplemented("FindCharactersWithIn");
    }
    float MostLeftOfMap() const override { NotImplemented("MostLeftOfMap"); }
    float MostRightOfMap() const override { NotImplemented("MostRightOfMap"); }
    float CeilOfMap() const override { NotImplemented("CeilOfMap"); }
    float GroundOfMap(float) const override { NotImplemented("GroundOfMap"); }
    void PlayCameraFx(Character&, const EventFrame&) override { NotImplemented("PlayCameraFx"); }
    void PlaySfx(const EventFrame&) override { NotImplemented("PlaySfx"); }
    void FadeoutSfx(const std::string&) override { NotImplemented("FadeoutSfx"); }
    platform::engine::SceneObject* InstantiateSceneObject(const skills::ObjectTemplate&) override {
        NotImplemented("InstantiateSceneObject");
    }
    platform::engine::SceneObject* InstantiateSceneObject(const std::string&) override {
        NotImplemented("InstantiateSceneObject");
    }
    platform::engine::SceneObject* InstantiateSceneObject(const std::string&, const skills::ObjectTemplate&) override {
        NotImplemented("InstantiateSceneObject");
    }
    void RecycleVfx(platform::engine::SceneObject&) override { NotImplemented("RecycleVfx"); }
    core::ResourcesLoader* ResourcesLoader() override { NotImplemented("ResourcesLoader"); }
    skills::ViewPortBoundary ViewPortBoundaryInWorldPosition() const override {
        NotImplemented("ViewPortBoundaryInWorldPosition");
    }
    void StopCameraFromTrackingTargets() override { NotImplemented("StopCameraFromTrackingTargets"); }
    void StartCameraToTrackPosition(Vector2) override { NotImplemented("StartCameraToTrackPosition"); }
    void StartCameraToTrackEntity(int32_t) override { NotImplemented("StartCameraToTrackEntity"); }
    void CinematicControl(std::unique_ptr<skills::CameraControl>) override { NotImplemented("CinematicControl"); }
    bool IsHoldingAttack() const override { NotImplemented("IsHoldingAttack"); }
    void StopCameraFromTrackingOnYAxis() override { NotImplemented("StopCameraFromTrackingOnYAxis"); }
    void StartCameraToTrackingOnYAxis() override { NotImplemented("StartCameraToTrackingOnYAxis"); }
    Vector3 ClampPositionToGround(Vector3) const override { NotImplemented("ClampPositionToGround"); }
    skills::BattleRandom& BattleRandom() override { NotImplemented("BattleRandom"); }
    skills::DecodedHitRuleLists& HitRuleLists() override { NotImplemented("HitRuleLists"); }
};

// Buffs are applied from skill frames, and a bench skill has none, so a call here means that a
// skill with real content got into the bench.
class NoBuffFactory final : public skills::BuffFactory {
public:
    bool Create(const EventFrame&, Character&, Character&, const skills::SkillBuffPower&,
                std::shared_ptr<skills::Modifier>&) override {
        NotImplemented("BuffFactory.Create");
    }
};

// The timing every bench skill shares: half a second long, with no channeling part, and counted as
// an active skill.
class BenchSkillConfig final : public skills::Skill::Config {
public:
    float Duration() const override { return BenchCharacter::kSkillSeconds; }
    float ChannelingDuration() const override { return 0.0f; }
    bool IsActiveSkill() const override { return true; }
};

// A skill of no frames: it runs for its duration and ends.
class BenchSkill final : public skills::Skill {
public:
    // The collaborators come in by reference from the factory that makes the skill, so they belong
    // to the factory and not to the skill. The base gets a default SkillBuffPower.
    BenchSkill(skills::BuffFactory& buffFactory, skills::Environment& environment, skills::MonsterSpawner& spawner,
               std::shared_ptr<const Config> config, const skills::EventFrameHandlers& handlers, std::string skillId,
               BenchCharacter::CastListener onCast)
        : Skill(buffFactory, skills::SkillBuffPower{}, environment, spawner, std::move(config), handlers),
          skillId(std::move(skillId)), onCast(std::move(onCast)) {}

    // The engine's own cast step runs first, so the listener is told of a cast that the base class
    // has already handled. If the base throws, the listener hears nothing.
    void OnCast(Character& character) override {
        Skill::OnCast(character);
        // The listener is optional: calling an empty std::function would throw
        // std::bad_function_call.
        if (onCast) onCast(skillId);
    }

    // The remaining hooks are empty because there is nothing to clean up, hit or show. They return
    // quietly, unlike the environment's methods, because the engine may call them in the normal
    // course of a skill.
    void OnFinish(Character&) override {}
    void OnProjectileHitTargets(skills::Projectile&, std::span<Character* const>) override {}
    void OnProjectileHitObstacles(skills::Projectile&, std::span<skills::Obstacle* const>) override {}
    void PlayVfx(EventFrame&) override {}
    std::vector<std::shared_ptr<skills::Projectile>> LaunchProjectiles(EventFrame&) override { return {}; }
    // Both ends are zero, which gives a window of no length.
    std::array<float, 2> InputIgnoreWindow() const override { return {0.0f, 0.0f}; }

private:
    std::string skillId;
    BenchCharacter::CastListener onCast;
};

// Owns what its skills are given by reference, so it has to live at least as long as any skill it
// made. The character is handed it as a shared pointer.
class BenchSkillFactory final : public skills::SkillFactory {
public:
    explicit BenchSkillFactory(BenchCharacter::CastListener onCast) : onCast(std::move(onCast)) {}

    // Accepts any id without checking it, even an unknown or empty one. Which ids may be cast is
    // settled by the requirements the character's constructor registers, not here. Each call makes
    // a new skill with its own copy of the listener.
    std::shared_ptr<skills::Skill> Create(const std::string& skillId) override {
        return std::make_shared<BenchSkill>(buffFactory, environment, spawner, config, handlers, skillId, onCast);
    }

private:
    BenchCharacter::CastListener onCast;
    NoEnvironment environment;
    NoBuffFactory buffFactory;
    DoNothingMonsterSpawner spawner;
    skills::EventFrameHandlers handlers;
    // One immutable object serves all skills of this factory, since nothing in it depends on the
    // skill id.
    std::shared_ptr<const BenchSkillConfig> config = std::make_shared<BenchSkillConfig>();
};

}  // namespace

BenchCharacter::BenchCharacter(const std::vector<std::string>& castableSkillIds, CastListener onCast,
                               float cooldownSeconds)
    : Character(std::make_shared<BenchSkillFactory>(std::move(onCast))) {
    // Each id gets a TimeCooldown object of its own, so casting one move does not put another on
    // cooldown. With the ids "a" and "b" and 2 seconds, casting "a" leaves the timer of "b" alone.
    // The default Conditions add no bench-specific condition, and an empty list registers nothing.
    for (const std::string& id : castableSkillIds)
        AddSkillCastingRequirement(id, std::make_shared<skills::SkillCastingRequirement>(
                                           std::make_shared<skills::TimeCooldown>(cooldownSeconds),
                                           skills::SkillCastingRequirement::Conditions{}));
}

BenchCharacter::~BenchCharacter() = default;

}  // namespace devtools
