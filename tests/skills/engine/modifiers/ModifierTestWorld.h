#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "skills/engine/modifiers/DamageInfo.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "support/skills/CallLog.h"
#include "support/skills/RecordingFighter.h"
#include "support/skills/FakeSkillTables.h"
#include "support/skills/TestDoubles.h"

// A battle world for modifier tests: fighters with their battle entities,
// whose stat blocks, health, movement and looks record what modifiers do.
namespace skills::testing {

// The effect table of the test world names every entry "fx<index>".
std::string FxPath(EffectPathIndex index);

// A stat block that keeps every change as an entry, as the battle's
// components do, and clamps the reads the same way.
class FakeFighterStats : public FighterStats {
public:
    FakeFighterStats();

    void SetBase(FighterStat stat, float value) { base[Index(stat)] = value; }
    // The upper clamp of a stat (stats cap, maximum run speed).
    void SetCap(FighterStat stat, float cap) { caps[Index(stat)] = cap; }
    std::size_t ChangesInForce() const { return changes.size(); }

    float Current(FighterStat stat) const override;
    float Base(FighterStat stat) const override;
    StatChangeId AddChange(FighterStat stat, float amount) override;
    bool RemoveChange(StatChangeId id) override;

private:
    struct Change {
        StatChangeId id;
        FighterStat stat;
        float amount;
    };
    static constexpr std::size_t kStats = static_cast<std::size_t>(FighterStat::KnockdownWeight) + 1;
    static std::size_t Index(FighterStat stat) { return static_cast<std::size_t>(stat); }

    std::array<float, kStats> base{};
    std::array<std::optional<float>, kStats> caps{};
    std::vector<Change> changes;
    StatChangeId lastId = 0;
};

class FakeMotion : public FighterMotion {
public:
    struct Pull {
        int32_t id;
        Vector2 valueRight;
        Vector2 valueLeft;
        VelocityModifierType type;
    };

    void SetVelocity(Vector2 value) override { velocity = value; }
    int32_t Direction() const override { return direction; }
    void AddMovingRequest(const DashRequest& request) override { dashes.push_back(request); }
    void AddMovingRequest(const RunRequest& request) override { runs.push_back(request); }
    int32_t AddVelocityModifier(Vector2 valueRight, Vector2 valueLeft, VelocityModifierType type) override;
    bool RemoveVelocityModifier(int32_t id) override;

    Vector2 velocity{3.0f, -2.0f};
    int32_t direction = 1;
    std::vector<DashRequest> dashes;
    std::vector<RunRequest> runs;
    std::vector<Pull> pulls;

private:
    int32_t lastId = 0;
};

// A fighter that also keeps what modifiers did to its body.
class ModifierFighter : public RecordingFighter {
public:
    using RecordingFighter::RecordingFighter;

    void AddAnimationSpeed(const std::string& animationName, float bonus) override;
    void PauseAnimation() override;
    void UnpauseAnimation() override;
    void TurnVisibility(bool on) override;

    // The speed bonus of the run animation, summed.
    float RunAnimationBonus() const { return runAnimationBonus; }
    bool IsAnimationPaused() const { return paused; }
    bool IsVisible() const { return visible; }

private:
    float runAnimationBonus = 0.0f;
    bool paused = false;
    bool visible = true;
};

class FakeMaterialConfig : public MaterialConfig {
public:
    FakeMaterialConfig(std::shared_ptr<CallLog> log, int32_t id) : log(std::move(log)), id(id) {}
    void ChangeMaterialToFreeze() override { Switch("frozen"); }
    void ChangeMaterialToCursed() override { Switch("cursed"); }
    void ChangeMaterialToOriginal() override { Switch("original"); }
    bool failing = false;

private:
    void Switch(const std::string& look);
    std::shared_ptr<CallLog> log;
    int32_t id;
};

class FakeObjectCaching : public CharacterObjectCaching {
public:
    FakeObjectCaching(std::shared_ptr<CallLog> log, int32_t id) : log(std::move(log)), id(id) {}
    float SetImmuneFlash() override;
    void ForceFinishFlash() override;
    float flashLength = 0.5f;

private:
    std::shared_ptr<CallLog> log;
    int32_t id;
};

class FakeDodgeShadow : public DodgeShadow {
public:
    FakeDodgeShadow(std::shared_ptr<CallLog> log, int32_t id) : log(std::move(log)), id(id) {}
    void Activate() override;
    void Deactivate() override;

private:
    std::shared_ptr<CallLog> log;
    int32_t id;
};

class ModifierTestWorld;

class FakeModifierEntity : public ModifierEntity {
public:
    FakeModifierEntity(ModifierTestWorld& world, std::shared_ptr<ModifierFighter> fighter);

    ModifierFighter& Fighter() const { return *fighter; }
    // A fighter's stat block for the tests: attack 100, defence 50, magic
    // resistance 20 (cap 75), maximum health 1000 at full health, run speed
    // 5 (at most 10), damage reduction 0.2, dodge 0.1, critical chance 0.05
    // (cap 1), skill critical chance 0.05 (cap 1), critical damage 1.5.
    void UseDefaultStats();
    // The effects spawned and not handed back, by path, in spawn order.
    std::vector<std::string> LiveEffects() const;
    const std::vector<platform::engine::SceneObject*>& LiveObjects() const { return live; }
    // Where an effect was last put.
    Vector3 PlaceOf(const platform::engine::SceneObject& effect) const;
    std::optional<Vector3> ScaleOf(const platform::engine::SceneObject& effect) const;
    // A bone of the view at the position.
    void AddBone(const std::string& name, Vector3 position);

    int32_t Id() const override;
    bool IsMainCharacter() const override { return mainCharacter; }
    ModifierWorld& World() override;
    Character* SkillCharacter() override { return hasSkillComponent ? fighter.get() : nullptr; }
    bool IsGrounded() const override { return fighter->IsOnGround(); }
    Vector3 Position() const override { return fighter->Position(); }
    int32_t FacingDirection() const override { return static_cast<int32_t>(fighter->FacingDirection()); }
    bool IsClampedToGround() const override { return clampedToGround; }
    FighterStats& Stats() override { return stats; }
    const FighterStats& Stats() const override { return stats; }
    float CurHealth() const override { return health; }
    void SetCurHealth(float value) override;
    void ReceiveDamage(const DamageInfo& hit) override;
    void RefreshHealthBar() override;
    FighterMotion& Motion() override { return motion; }
    Vector3 TorsoJointPosition() const override;
    void RestartParticles(platform::engine::SceneObject& effect, float duration) override;
    void PlayParticles(platform::engine::SceneObject& effect) override;
    void SetLinePoints(platform::engine::SceneObject& effect, std::span<const Vector3> points) override;
    MaterialConfig* Materials() override { return materials ? &*materials : nullptr; }
    CharacterObjectCaching* ObjectCaching() override { return objectCaching ? &*objectCaching : nullptr; }
    skills::DodgeShadow* PrepareDodgeShadow(const std::string& baseShadowPath) override;
    core::ListenerHandle ListenToDashEnd(std::function<void()> listener) override;
    void UnlistenToDashEnd(core::ListenerHandle handle) override;

    int32_t GroupId() const override { return 2; }
    int32_t SubId() const override { return 1; }
    Vector3 FootPivotPosition() const override { return Above(0.0f); }
    Vector3 BodyPosition() const override { return Above(1.0f); }
    Vector3 HeadPivotPosition() const override { return Above(2.0f); }
    platform::engine::SceneObject* FindBone(const std::string& name) override;
    Vector3 PositionOf(const platform::engine::SceneObject& object) const override { return PlaceOf(object); }
    platform::engine::SceneObject* SpawnEffect(const std::string& path, Vector3 position) override;
    void SetPosition(platform::engine::SceneObject& effect, Vector3 position) override;
    void SetFirstChildLocalPosition(platform::engine::SceneObject& effect, Vector3 position) override {}
    void SetFirstChildLocalScale(platform::engine::SceneObject& effect, Vector3 scale) override;
    void ReturnToPool(platform::engine::SceneObject& effect) override;

    // Ends a dash: every dash-end listener is called.
    void EndDash();
    std::size_t DashEndListenerCount() const { return dashEndListeners.size(); }

    FakeFighterStats stats;
    FakeMotion motion;
    float health = 0.0f;
    // Hits taken, in order; a fighter that cannot be hit drops them.
    std::vector<DamageInfo> hits;
    bool beatable = true;
    bool mainCharacter = false;
    bool clampedToGround = false;
    bool hasSkillComponent = true;
    // Paths whose spawning fails.
    std::set<std::string> failingPaths;
    // The looks the view has; each records its calls in the world's log as
    // "<id> <call>".
    std::optional<FakeMaterialConfig> materials;
    std::optional<FakeObjectCaching> objectCaching;
    std::optional<FakeDodgeShadow> shadow;
    bool hasLegacyAnimation = false;

private:
    Vector3 Above(float height) const;
    void Log(const std::string& entry) const;

    ModifierTestWorld& world;
    std::shared_ptr<ModifierFighter> fighter;
    std::vector<platform::engine::SceneObject*> live;
    std::map<const platform::engine::SceneObject*, Vector3> places;
    std::map<const platform::engine::SceneObject*, Vector3> scales;
    std::vector<std::pair<std::string, platform::engine::SceneObject*>> bones;
    std::vector<std::pair<core::ListenerHandle, std::function<void()>>> dashEndListeners;
    uint64_t lastListener = 0;
};

class FakeRunRecord : public RunRecord {
public:
    void SetMaxHp(float value) override { maxHps.push_back(value); }
    std::vector<float> maxHps;
};

class ModifierTestWorld : public ModifierWorld {
public:
    ModifierTestWorld();
    ModifierTestWorld(const ModifierTestWorld&) = delete;
    ModifierTestWorld& operator=(const ModifierTestWorld&) = delete;

    // A fighter with the default stats, at the position, on the ground,
    // facing right.
    FakeModifierEntity& AddFighter(int32_t id, Vector3 position = {});
    // Replaces the entry of the effect table (every entry starts as a body
    // effect of 30 frames from frame 0 at path FxPath).
    void SetEntry(EffectPathIndex index, EffectEditorInfo entry);

    ModifierEntity* GetEntity(int32_t id) override;
    HackToolsForEffector& EffectTable() override { return effectTable; }
    const skills::SkillTables& SkillTables() const override { return tables; }
    skills::RunRecord* RunRecord() override { return hasRunRecord ? &runRecord : nullptr; }

    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    std::shared_ptr<LambdaSkillFactory> factory = std::make_shared<LambdaSkillFactory>();
    FakeSkillTables tables;
    FakeRunRecord runRecord;
    bool hasRunRecord = true;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};

private:
    std::vector<EffectEditorInfo> entries;
    HackToolsForEffector effectTable;
    std::vector<std::unique_ptr<FakeModifierEntity>> entities;
};

}  // namespace skills::testing
