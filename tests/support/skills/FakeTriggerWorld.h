#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/ListenerList.h"
#include "skills/engine/status/ModifierVfxManager.h"
#include "skills/engine/triggers/TriggerWorld.h"
#include "support/skills/CallLog.h"

namespace platform::engine {
class Scene;
}

namespace skills::testing {

// Stats of a fighter: base values with the changes in force added on top,
// unclamped; health as a plain value.
class TestStats : public FighterStats {
public:
    TestStats(float attack, float def, float maxHealth);

    float Current(FighterStat stat) const override;
    float Base(FighterStat stat) const override;
    StatChangeId AddChange(FighterStat stat, float amount) override;
    bool RemoveChange(StatChangeId id) override;
    std::size_t ChangeCount() const { return changes.size(); }

    float health;

private:
    std::map<FighterStat, float> base;
    std::map<StatChangeId, std::pair<FighterStat, float>> changes;
    StatChangeId nextId = 1;
};

class RecordingIcon : public StatusIcon {
public:
    void UpdateRemainingTime(float seconds) override { shown.push_back(seconds); }
    std::vector<float> shown;
};

// The battle as triggers see it, faked: stats given per fighter id, hits
// and requests written to the call log ("world ReceiveDamage <target> ..."),
// damage reports and dash ends raised by the test, a game clock the test
// sets, an effect table of paths the test names, and status effects whose
// spawns are logged as "vfx <path>".
class FakeTriggerWorld : public TriggerWorld {
public:
    explicit FakeTriggerWorld(std::shared_ptr<CallLog> log);
    ~FakeTriggerWorld() override;

    TestStats& GiveStats(int32_t fighterId, float attack, float def, float maxHealth);
    TestStats& Stats(int32_t fighterId) { return *stats.at(fighterId); }
    // Raises a damage report to every listener.
    void Report(const ResolvedHit& hit) { hitListeners.Raise(hit); }
    void EndDash(const Character& fighter);
    void SetGameTime(float seconds) { gameTime = seconds; }
    void SetEffectPath(EffectPathIndex index, std::string path);
    // Effects spawned by path become objects of the scene, named by the path.
    void SpawnEffectsIn(platform::engine::Scene& scene) { effectScene = &scene; }
    RecordingIcon& GiveIcon(int32_t fighterId, ModifierVisualType type);
    void MakeMainCharacter(int32_t fighterId) { mainCharacters.insert(fighterId); }
    void SetRaidBossBattle(bool raid) { raidBoss = raid; }
    void GivePet(int32_t fighterId, PetStats pet) { pets[fighterId] = pet; }
    void SetMonsterId(int32_t fighterId, std::string id) { monsterIds[fighterId] = std::move(id); }
    void Equip(int32_t fighterId, int32_t order, std::string skillId) { equipped[{fighterId, order}] = std::move(skillId); }
    void SetCombos(int32_t heroId, std::vector<std::string> ids) { combos[heroId] = std::move(ids); }
    void SetDamageSource(const Skill& skill, DamageSource source) { damageSources[&skill] = source; }
    // How many listeners of damage reports and of dash ends are registered.
    int HitListenerCount() const { return hitListenerCount; }
    int DashEndListenerCount() const { return dashEndListenerCount; }

    FighterStats* StatsOf(const Character& fighter) override;
    // The health of the fighter's stats; 0 without stats.
    float CurHealth(const Character& fighter) override;
    void ReceiveDamage(Character& target, const TriggerHit& hit) override;
    core::ListenerHandle ListenOnEntityTakeHpChange(HitListener listener) override;
    void UnlistenOnEntityTakeHpChange(core::ListenerHandle handle) override;
    core::ListenerHandle ListenToDashEnd(Character& fighter, DashEndListener listener) override;
    void UnlistenToDashEnd(int32_t fighterId, core::ListenerHandle handle) override;
    float GameTime() const override { return gameTime; }
    HackToolsForEffector& Effects() override { return effects; }
    ModifierVfxTarget* VfxTargetOf(Character& fighter) override;
    platform::engine::SceneObject* SpawnEffect(const std::string& path, Vector3 position) override;
    Vector3 AnchorPosition(Character& fighter, StatusEffectLayer layer) override;
    StatusIcon* GetModifierVisualInfo(Character& fighter, ModifierVisualType type) override;
    bool IsMainCharacter(const Character& fighter) override;
    void UseHpPotion(int32_t count) override;
    bool IsRaidBossBattle() override { return raidBoss; }
    std::optional<PetStats> FirstPetStats(const Character& fighter) override;
    std::string MonsterIdOf(const Character& fighter) override;
    std::string ActiveEquippedSkillId(const Character& fighter, int32_t skillOrder) override;
    void CastSkillInput(Character& fighter, int32_t skillOrder, const std::string& skillId) override;
    std::vector<std::string> ComboSkillIds(const Character& hero) override;
    DamageSource DamageSourceOf(const Skill& skill) override;

private:
    class LoggingVfxTarget;

    std::shared_ptr<CallLog> log;
    std::map<int32_t, std::unique_ptr<TestStats>> stats;
    core::ListenerList<void(const ResolvedHit&)> hitListeners;
    std::map<int32_t, core::ListenerList<void()>> dashEndListeners;
    int hitListenerCount = 0;
    int dashEndListenerCount = 0;
    float gameTime = 100.0f;
    std::vector<EffectEditorInfo> effectTable = std::vector<EffectEditorInfo>(kEffectPathIndexCount);
    HackToolsForEffector effects{effectTable};
    std::unique_ptr<LoggingVfxTarget> vfxTarget;
    platform::engine::Scene* effectScene = nullptr;
    std::map<std::pair<int32_t, ModifierVisualType>, std::unique_ptr<RecordingIcon>> icons;
    std::set<int32_t> mainCharacters;
    bool raidBoss = false;
    std::map<int32_t, PetStats> pets;
    std::map<int32_t, std::string> monsterIds;
    std::map<std::pair<int32_t, int32_t>, std::string> equipped;
    std::map<int32_t, std::vector<std::string>> combos;
    std::map<const Skill*, DamageSource> damageSources;
};

}  // namespace skills::testing
