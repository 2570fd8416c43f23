#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "battle/animation/ScaleTimes.h"
#include "battle/templates/BaseHeroTemplateArgs.h"
#include "battle/templates/TemplateServices.h"
#include "core/ecs/IEntityTemplate.h"

namespace config {
class AbsHeroData;
class ConfigManager;
class EntityAbilities;
class HeroConfig;
}  // namespace config

namespace core {
class RoutineRunner;
}

namespace platform::anim {
class ClipAnimation;
class SkeletonAnimation;
}  // namespace platform::anim

namespace platform::engine {
class Material;
class Renderer;
class SceneObject;
}  // namespace platform::engine

namespace skills {
class SkillConfig;
}

namespace battle {

class Animation;
class AttackComponent;
class CharacterEvent;
class CharacterInput;
class CharacterJump;
class CharacterMediatorComponent;
class CharacterObjectCaching;
class Event;
class Hero;
class HeroStateMachine;
class Movement;
class UserInput;

// The entity template every fighter template derives from: it turns a
// fighter's model (instantiated by the caller) and its arguments into a
// wired fighter entity, asks the subclass for the state machine and lets it
// add its part through the hooks that end the build.
//
// One instance builds every fighter of its kind, one build at a time; the
// arguments of the latest build stay readable through Args().
class BaseEntityTemplate : public core::IEntityTemplate {
public:
    static constexpr std::string_view Name = "Hero";
    // A skill id "group_sub_number" with a number above this is an active
    // skill's.
    static constexpr int32_t ACTIVE_SKILL_NUMBER = 1000;

    explicit BaseEntityTemplate(TemplateServices services);
    ~BaseEntityTemplate() override;
    BaseEntityTemplate(const BaseEntityTemplate&) = delete;
    BaseEntityTemplate& operator=(const BaseEntityTemplate&) = delete;

    // Runs Base and answers the entity.
    core::Entity& BuildEntity(core::Entity& entity, core::EntityWorld& entityWorld,
                              const core::TemplateArgs& args) override;

    // The input a fighter of the kind takes commands through; the pet
    // template gives its own.
    virtual std::unique_ptr<CharacterInput> GetCharacterInput(config::ConfigManager& configManager, int32_t groupId,
                                                              int32_t subId);
    // The fighter's state machine, built and started.
    virtual std::unique_ptr<HeroStateMachine> GetHeroStateMachine(platform::engine::SceneObject& entityObject,
                                                                  core::Entity& entity, UserInput& userInput,
                                                                  Animation& animation, Movement& movement,
                                                                  Event& event_, Hero& hero,
                                                                  const BaseHeroTemplateArgs& args,
                                                                  CharacterInput& characterInput,
                                                                  CharacterJump& characterJump) = 0;
    // A failed build's arguments, before the half-built entity goes: the
    // pooled models go back to their pool. Nothing for models the caller
    // owns.
    virtual void OnBuildFailed(const BaseHeroTemplateArgs& args);
    // The hooks that end the build, in this order.
    virtual void OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args);
    virtual void FinishSetupBase(core::Entity& entity, const BaseHeroTemplateArgs& args);
    virtual void OverrideSetupFromTemplate(core::Entity& entity, const BaseHeroTemplateArgs& args);
    // Puts the mediator at the spawn position, at the depth of the
    // fighter's basic stats.
    virtual void Final(core::Entity& entity, const BaseHeroTemplateArgs& args);
    virtual std::string GetGroup() const = 0;
    // Empty leaves the entity untagged.
    virtual std::string GetTag() const = 0;
    // "Materials/InGame/Mat_character_3d" for a skinned (skeletal) renderer,
    // else "Materials/InGame/Mat_character".
    virtual std::string_view GetBaseMaterial(const platform::engine::Renderer* renderer) const;

    // The build: the entity world's argument array, whose element 0 is a
    // std::shared_ptr<const BaseHeroTemplateArgs>.
    void Base(core::Entity& entity, const core::TemplateArgs& args);

    // The playback speed of the clip (1 for a clip that is not there) with a
    // clip component, else the skeleton's time scale; 1 after any error.
    static float BaseTimeScale(const platform::anim::ClipAnimation* nativeAnimation,
                               const platform::anim::SkeletonAnimation* skeletalAnimation,
                               const std::string& animationName);
    // How much the fighter's bonus attack speed speeds up the skill's
    // animation: bonus attack speed × duration / 100; 0 after any error.
    static float BonusTimeScale(const platform::anim::ClipAnimation* nativeAnimation, const skills::SkillConfig& skillConfig,
                                const platform::anim::SkeletonAnimation* skeletalAnimation,
                                const AttackComponent& attackComponent);
    // The time scale of each animation of the fighter: the run's (bonus move
    // speed, stats cap), then every active skill's (the first entry of a name
    // kept; combo skills sped up by the bonus attack speed), then the
    // passive skills' (overwriting).
    ScaleTimes AnimationScaleTimes(const config::AbsHeroData& heroData,
                                                                  const config::EntityAbilities& abilities,
                                                                  core::Entity& entity,
                                                                  platform::engine::SceneObject& entityObject) const;
    // The fighter's animation over its clip component (hero group 2's own
    // kind) or, without one, its skeleton, with the time scales above, and
    // the effects that follow it. Throws core::NullReferenceError naming the
    // object when it has neither.
    std::unique_ptr<Animation> CreateAnimationController(const config::AbsHeroData& heroData,
                                                         const config::EntityAbilities& abilities, core::Entity& entity,
                                                         platform::engine::SceneObject& entityObject,
                                                         core::RoutineRunner& routineRunner) const;
    // 2 for hero group 3, else 1.
    static int32_t MaxJumpCharge(int32_t groupId);

    // The caching behaviour on the mediator's model, added when there is
    // none and initialised when it has not been.
    static CharacterObjectCaching& GetCachingObject(CharacterMediatorComponent& mediator);

    // For monsters and corpses: their own material unless the model is a
    // pooled monster that was recycled before or the group is 9000..9999.
    void ApplyIndividualMaterial(core::Entity& entity, const BaseHeroTemplateArgs& args);
    // A material path held in itself, as one is asked for at every monster
    // spawn: a base path (a literal) or an individual one written in place.
    class MaterialPath {
    public:
        explicit MaterialPath(std::string_view basePath) : base_(basePath) {}
        // "Materials/Individual/Mat_<group>_<sub>".
        MaterialPath(int32_t groupId, int32_t subId);
        std::string_view View() const { return base_.data() ? base_ : std::string_view(chars_.data(), size_); }

    private:
        std::string_view base_;
        // Two ints and the words need at most 47 characters.
        std::array<char, 48> chars_{};
        std::size_t size_ = 0;
    };
    // "Materials/Individual/Mat_<group>_<sub>" when that material exists,
    // else the base material.
    MaterialPath GetIndividualMaterial(int32_t groupId, int32_t subId, const platform::engine::Renderer* renderer) const;
    // Sets material to the material at the path, only while it is unset.
    void LoadMaterial(std::shared_ptr<const platform::engine::Material>& material, std::string_view path) const;
    // Every material of the fighter (the weapon's too when updateWeapon)
    // becomes a copy of loaded under its old name; reApplyTexture carries the
    // old main texture over.
    static void SetMaterial(core::Entity& entity, const platform::engine::Material& loaded, bool reApplyTexture,
                            bool updateWeapon);

    // The arguments of the latest build; null before the first.
    const std::shared_ptr<const BaseHeroTemplateArgs>& Args() const { return args; }

protected:
    const TemplateServices& Services() const { return services; }
    // The battle's routine runner; throws core::NullReferenceError when the
    // blackboard has none.
    core::RoutineRunner& RoutineRunner() const;

    // A pooled model that was handed out before keeps its materials; the
    // monster templates, whose models are pooled, tell.
    virtual bool IsRecycledPoolObject(const platform::engine::SceneObject& object) const;

    // The current configuration registry and its hero table; each throws
    // core::NullReferenceError when missing.
    std::shared_ptr<config::ConfigManager> ConfigManager() const;
    static std::shared_ptr<const config::HeroConfig> Heroes(config::ConfigManager& configManager);

    // Whether a cast skill's id "group_sub_number" names an active skill;
    // false for any other shape.
    static bool IsActiveSkillId(std::string_view skillId);

    // The subscriptions of the build: the fighter's active-skill casts
    // reported to the battle's observer manager (a warning and none without
    // one) become CastSkill actions of its EntityActionListenerComponent, and
    // its movement's dash exit its dash end.
    void ListenOnCastSkill(core::Entity& entity);
    static void ListenMoveState(core::Entity& entity);

private:
    TemplateServices services;
    core::EntityWorld* world = nullptr;
    std::shared_ptr<const BaseHeroTemplateArgs> args;
};

}  // namespace battle
