#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/heroes/AdvancedSkillStats.h"
#include "config/heroes/SkillConfigId.h"
#include "core/Errors.h"
#include "core/ListenerHandle.h"
#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledBlocks.h"
#include "skills/engine/SkillFactory.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/triggers/TriggerConfigs.h"
#include "skills/kinds/trajectories/TrajectoryUtils.h"

namespace core {
class EntityWorld;
class RoutineRunner;
}  // namespace core

namespace platform::engine {
class SceneTemplate;
}  // namespace platform::engine

namespace config {
class AbsHeroData;
class HeroConfig;
}  // namespace config

namespace battle {
class Animation;
class AttackComponent;
class CharacterEvent;
class Hero;
class UserInput;
}  // namespace battle

namespace skills {

class BuffFactory;
class Character;
class Dependencies;
class Environment;
class FighterEntities;
class ModifierStatsAdjustment;
class MonsterSpawner;
class PreloadPool;
class ProjectileEntityFactory;
class ProjectileFactory;
class ProjectileTrajectoryConfig;
class SkillClassRegistry;
class SkillConfig;
class SkillEventFrameConfig;
class SkillObjectTemplate;
class TriggerWorld;

// The failure of a skill build, without a message: the cause is in the log.
class SkillBuildError : public core::GameError {
public:
    SkillBuildError() : core::GameError("") {}
};

// Builds a fighter's skills from its skill records, a skill object for
// every cast (one a finished cast of the same class left, when its class
// can be reused, otherwise a new one): the numbers from the fighter's tables, the class the record
// names, the event triggers its rules call for and its event frames, timed by
// the skill's speed and the caster's attack speed. Monsters and pets use it
// as it is; the hero's factory overrides the numbered hooks.
class DefaultSkillFactory : public SkillFactory {
public:
    // The caster's skill tables (monster and pet templates implement it).
    class FactoryMonsterConfig {
    public:
        virtual ~FactoryMonsterConfig() = default;
        virtual const config::AbsHeroConfig::SkillStats* FindSkillStatsById(const std::string& id) = 0;
        // In the order of the caster's skill records; the keys stay as long
        // as this object.
        virtual std::span<const std::string> ListAllActiveAndPassiveSkills(int32_t groupId, int32_t subId) = 0;
        // The skill's place in that list, or nothing when the kind has no
        // such skill; asked at every cast, so it builds no list.
        virtual std::optional<config::AbsHeroConfig::SkillListPlace> FindSkillPlace(int32_t groupId, int32_t subId,
                                                                                    const std::string& skillId) = 0;
        virtual float ShowSkillCooldown(const std::string& skillId) = 0;
    };

    // Maps a configured event frame to the frame used.
    class FrameAdjustment {
    public:
        virtual ~FrameAdjustment() = default;
        virtual int32_t Adjust(const EventFrameConfig& efc) = 0;
    };

    // The facts of the running battle a build asks, and its death reports.
    // The battle world implements it over its blackboard and damage system.
    class BattleFacts {
    public:
        using DeathByAttackerListener = std::function<void(Character& attacker, Character& defender)>;

        virtual ~BattleFacts() = default;
        // The hero on the blackboard is alive and not in its death status.
        virtual bool IsMainCharacterAlive() = 0;
        // Deaths of any fighter by an attacker, until unlistened or the battle
        // ends.
        virtual core::ListenerHandle ListenToEntityDeathByAttacker(DeathByAttackerListener listener) = 0;
        virtual void UnListenToEntityDeathByAttacker(core::ListenerHandle handle) = 0;
    };

    // The material of a Material frame, loaded at every build.
    using MaterialLoader = std::function<std::shared_ptr<const RenderMaterial>(const std::string& path)>;
    // The trajectory configuration of a type, decoded from its text (by
    // default the skill utilities' decoding of the authored JSON).
    using TrajectoryConfigDecoder =
        std::function<std::shared_ptr<const ITrajectoryConfig>(ProjectileTrajectoryType type, const std::string& text)>;

    // What the factory works with; every pointer belongs to the battle or the
    // fighter and outlives the factory. Only frameAdjustment is owned (none
    // means UnchangedFrameAdjustment).
    struct Services {
        ProjectileFactory* projectileFactory = nullptr;
        ProjectileEntityFactory* projectileEntityFactory = nullptr;
        core::EntityWorld* entityWorld = nullptr;
        // What the movement frames (Move, CornerJump, Drag, ForceStopMove)
        // reach of the fighters.
        FighterEntities* fighterEntities = nullptr;
        FactoryMonsterConfig* monsterConfig = nullptr;
        std::shared_ptr<const SkillEventFrameConfig> skillEventFrameConfig;
        const PreloadPool* preloadPool = nullptr;
        MonsterSpawner* monsterSpawner = nullptr;
        core::RoutineRunner* routineRunner = nullptr;
        MaterialLoader loadMaterial;
        battle::CharacterEvent* characterEvent = nullptr;
        battle::Animation* animation = nullptr;
        const battle::AttackComponent* attackComponent = nullptr;
        std::shared_ptr<const config::HeroConfig> hc;
        config::AbsHeroData* hd = nullptr;
        battle::Hero* hero = nullptr;
        battle::UserInput* ui = nullptr;
        std::unique_ptr<FrameAdjustment> frameAdjustment;
        // The fighter's entity environment; its generator draws the
        // trajectories.
        Environment* environment = nullptr;
        TriggerWorld* triggerWorld = nullptr;
        BattleFacts* battle = nullptr;
        const SkillClassRegistry* skillClasses = nullptr;
        // The battle's buff factory, which every built skill's buffs go
        // through with that skill's power.
        BuffFactory* buffFactory = nullptr;
        TrajectoryConfigDecoder decodeTrajectoryConfig = SkillUtils::DeserializeTrajectoryConfig;
    };

    static constexpr std::string_view ClassWithFolderName = "{0}.Logic.{1}.{2}";
    static constexpr std::string_view ClassWithoutFolderName = "{0}.Logic.{1}";
    static constexpr std::string_view Namespace = "Assets.Scripts.Krel.Combat.Skills";
    static const std::vector<std::string_view>& folderNames();

    explicit DefaultSkillFactory(Services services);
    ~DefaultSkillFactory() override;
    DefaultSkillFactory(const DefaultSkillFactory&) = delete;
    DefaultSkillFactory& operator=(const DefaultSkillFactory&) = delete;

    // Any failure gives a SkillBuildError without a message; the cause
    // is logged once per fighter kind, skill id and message.
    std::shared_ptr<Skill> Create(const std::string& skillId) override;
    std::unique_ptr<EventFrame> CreateDamageFrame(const EventFrameConfig& efc, float scaleTime, int waveOrder,
                                                  float waveInterval) override;
    std::unique_ptr<EventFrame> CreateSpawnMonsterFrame(const EventFrameConfig& efc, float frame) override;

    virtual float BonusTimeScale(const SkillConfig& skillConfig);
    virtual float AdjustScalePower(const config::SkillConfigId& sci, float scalePower);
    virtual std::shared_ptr<const ModifierStatsAdjustment> ConstructModifierStatsAdjustment(
        const config::SkillConfigId& skillConfigId);
    virtual float AdjustSkillPower(const config::SkillConfigId& sci, float origin);
    virtual config::AdvancedSkillStats GetSkillStats(const std::string& skillId);
    // Shares the record with the fighter's skill records.
    virtual std::shared_ptr<const SkillConfig> FindSkillConfig(const std::string& skillId);

    static int32_t ExtractGroupIdFrom(const std::string& skillId);
    static int32_t ExtractSubIdFrom(const std::string& skillId);
    static int32_t ExtractIdFrom(const std::string& skillId);
    static std::string ConstructSkillClassFullName(std::string_view skillClassName);
    // At a battle's load, on the battle's thread: what the first casts of
    // these records would make once for the thread (each record's class full
    // name, the default skills' table of frame handlers, the shared unchanged
    // stats adjustment, the projectiles' collision-pass room, spare lists
    // with room for the frames, launches, hits and target searches), so that
    // the fight does not.
    static void PrepareForCasts(const std::vector<SkillConfig>& records);
    static bool IsHeroDashSkill(const SkillConfig& sc);

    void ConstructEventTriggers(const SkillConfig& skillConfig, Skill& s, const Dependencies& d);
    void ConstructDamageEventTriggers(const EventFrameConfig& efc, Skill& s, const Dependencies& d,
                                      EventFrame& eventFrame);
    void ConstructDamageEventTriggers(const EventFrameConfig& efc, const std::vector<ModifierConfig>& modifierConfigs,
                                      Skill& s, const Dependencies& d, EventFrame& eventFrame);
    static std::vector<const ModifierConfig*> FindAllModifierActionConfigOf(
        const std::vector<ModifierConfig>& modifierConfigs, TriggerType triggerType, ModifierConfigType modifierType);
    // Tells the caster of s of its death when defender is that caster; true
    // when it did (the listener is then done).
    static bool PostOnDeathByAttacker(Character& attacker, Character& defender, Skill& s);
    ProjectileTrajectoryParams CreateProjectileTrajectoryParams(const std::vector<ProjectileTrajectoryConfig>& list);

protected:
    const Services& GetServices() const { return services; }

private:
    // The listener of one skill record's OnDeath rules: it follows the
    // latest skill built from the record and tells that skill's caster of its
    // death once.
    struct DeathWatch {
        const SkillConfig* skillConfig = nullptr;
        std::weak_ptr<Skill> skill;
        core::ListenerHandle handle;
        bool listening = false;
    };

    // A built skill and what was made for it (see the source).
    struct BuiltSkill;
    // The finished skills of reusable classes, waiting for their next cast.
    struct KeptSkills;

    std::shared_ptr<Skill> Build(const std::string& skillId);
    void AddEventFrames(const std::string& skillId, const SkillConfig& skillConfig, float timeScale, Skill& skill,
                        const Dependencies& d);
    void AddDamageFrames(const EventFrameConfig& efc, float timeScale, Skill& skill, const Dependencies& d);
    std::unique_ptr<EventFrame> CreateJumpFrame(const std::string& skillId, const SkillConfig& skillConfig,
                                                const EventFrameConfig& efc, float t);
    void WatchCasterDeath(const SkillConfig& skillConfig);
    void LogBuildFailureOnce(const std::string& skillId, const std::string& message);
    // ConstructSkillClassFullName, kept per class name for every factory of
    // the thread: a battle's fighters cast the same few skill classes, and
    // each fighter has a factory of its own.
    static const std::string& SkillClassFullName(const std::string& skillClassName);
    std::shared_ptr<const ObjectTemplate> TemplateOf(std::string_view path);
    std::shared_ptr<const ObjectTemplate> TemplateOrNone(std::string_view path);
    // The frames' carrier of a preloaded template, one per template: the
    // frames of every cast share it.
    std::shared_ptr<const ObjectTemplate> CarrierOf(std::shared_ptr<const platform::engine::SceneTemplate> found);

    Services services;
    std::vector<std::unique_ptr<DeathWatch>> deathWatches;
    std::vector<std::string> loggedFailures;
    // CarrierOf's carriers, in the order first asked; each holds its
    // template, so no other template takes its address. Every fighter has
    // a factory: the list is in size-class blocks ended factories' left.
    platform::memory::ObjectList<std::shared_ptr<const SkillObjectTemplate>> templateCarriers;
    // Shared with every skill handed out, which comes back to it when its
    // last owner lets go, even after the factory is gone.
    std::shared_ptr<KeptSkills> keptSkills;
};

// Returns the configured frame as it is. One per factory, so one per
// fighter: made in the memory an ended one left.
class UnchangedFrameAdjustment final : public DefaultSkillFactory::FrameAdjustment,
                                       public platform::memory::RecycledObject<UnchangedFrameAdjustment> {
public:
    int32_t Adjust(const EventFrameConfig& efc) override;
};

// A whole frame count at a playback speed.
class FrameWithTimeScale {
public:
    explicit FrameWithTimeScale(int32_t frame) : frame(frame) {}
    // frame / timeScale, truncated toward zero.
    int32_t ScaleWithTime(float timeScale) const {
        return static_cast<int32_t>(static_cast<float>(frame) / timeScale);
    }

private:
    int32_t frame;
};

}  // namespace skills
