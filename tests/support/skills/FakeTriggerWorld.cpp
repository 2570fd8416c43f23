/*
 * Stands in for the battle with lookup tables and a shared call log. Queries read maps keyed
 * mostly by fighter id and fall back to null, zero, an empty value or a default when a test gave
 * nothing. Requests such as damage, potions and skill casts change no battle state here; they
 * become log lines, so a test asserts on text and its order. Listeners travel the other way:
 * triggers register them and the test raises them by hand. The status effect target writes to the
 * same log as the world, which keeps both kinds of entry in one sequence.
 */
#include "support/skills/FakeTriggerWorld.h"

#include <fmt/format.h>

#include "platform/engine/scene/Scene.h"
#include "skills/engine/Character.h"

namespace skills::testing {

// Status effects of the fake: every spawn is logged by its path.
class FakeTriggerWorld::LoggingVfxTarget : public ModifierVfxTarget {
public:
    explicit LoggingVfxTarget(std::shared_ptr<CallLog> log) : log(std::move(log)) {}

    int32_t GroupId() const override { return 0; }
    int32_t SubId() const override { return 0; }
    Vector3 FootPivotPosition() const override { return {}; }
    Vector3 BodyPosition() const override { return {}; }
    Vector3 HeadPivotPosition() const override { return {}; }
    platform::engine::SceneObject* FindBone(const std::string&) override { return nullptr; }
    Vector3 PositionOf(const platform::engine::SceneObject&) const override { return {}; }
    // The position is left out of the entry, and the null result means a caller gets no object to
    // move, scale or return to the pool.
    platform::engine::SceneObject* SpawnEffect(const std::string& path, Vector3) override {
        log->Add("vfx " + path);
        return nullptr;
    }
    void SetPosition(platform::engine::SceneObject&, Vector3) override {}
    void SetFirstChildLocalPosition(platform::engine::SceneObject&, Vector3) override {}
    void SetFirstChildLocalScale(platform::engine::SceneObject&, Vector3) override {}
    void ReturnToPool(platform::engine::SceneObject&) override {}

private:
    std::shared_ptr<CallLog> log;
};

// Health starts full but is held apart from the MaxHealth stat, so a later change to that stat
// leaves it where it was.
TestStats::TestStats(float attack, float def, float maxHealth) : health(maxHealth) {
    base[FighterStat::Attack] = attack;
    base[FighterStat::Def] = def;
    base[FighterStat::MaxHealth] = maxHealth;
}

// Sums over the base in a single pass: a base of 10 with changes of +5 and -2 gives 13. Nothing is
// cached, so a removed change stops counting at the next read.
float TestStats::Current(FighterStat stat) const {
    float value = Base(stat);
    for (const auto& [id, change] : changes) {
        if (change.first == stat) value += change.second;
    }
    return value;
}

// Stats other than the three set by the constructor have a base of 0, though changes to them still
// add up in Current.
float TestStats::Base(FighterStat stat) const {
    const auto found = base.find(stat);
    return found == base.end() ? 0.0f : found->second;
}

// Ids count up from 1 and are not reused, so a stale id cannot remove a later change. Two changes
// to the same stat are kept as separate entries.
StatChangeId TestStats::AddChange(FighterStat stat, float amount) {
    changes[nextId] = {stat, amount};
    return nextId++;
}

// False for an unknown id, which includes one that was already removed.
bool TestStats::RemoveChange(StatChangeId id) { return changes.erase(id) > 0; }

// The member is named through this-> because the parameter of the same name has been moved from by
// then. It also relies on log being declared before vfxTarget, since members are initialised in
// declaration order.
FakeTriggerWorld::FakeTriggerWorld(std::shared_ptr<CallLog> log)
    : log(std::move(log)), vfxTarget(std::make_unique<LoggingVfxTarget>(this->log)) {}

// Defined here because destroying the unique_ptr needs the complete LoggingVfxTarget, which the
// header only declares.
FakeTriggerWorld::~FakeTriggerWorld() = default;

// Giving stats to the same fighter again destroys the old object along with its changes, so
// references and pointers obtained earlier dangle.
TestStats& FakeTriggerWorld::GiveStats(int32_t fighterId, float attack, float def, float maxHealth) {
    auto& entry = stats[fighterId];
    entry = std::make_unique<TestStats>(attack, def, maxHealth);
    return *entry;
}

// A fighter nobody has listened to has no list, and the call then does nothing.
void FakeTriggerWorld::EndDash(const Character& fighter) {
    const auto found = dashEndListeners.find(fighter.Id());
    if (found != dashEndListeners.end()) found->second.Raise();
}

void FakeTriggerWorld::SetEffectPath(EffectPathIndex index, std::string path) {
    const auto at = static_cast<std::size_t>(index);
    // Grows the table for an index past its end: index 7 in a table of 5 resizes it to 8, with
    // default entries in between.
    if (effectTable.size() <= at) effectTable.resize(at + 1);
    effectTable[at].path = std::move(path);
    // The lookup is rebuilt from the edited table and assigned into the same member, so a
    // reference taken from Effects() stays valid.
    effects = HackToolsForEffector(effectTable);
}

// Replaces an icon given earlier for the same fighter and type, so recording starts empty and
// references to the old icon dangle.
RecordingIcon& FakeTriggerWorld::GiveIcon(int32_t fighterId, ModifierVisualType type) {
    auto& icon = icons[{fighterId, type}];
    icon = std::make_unique<RecordingIcon>();
    return *icon;
}

FighterStats* FakeTriggerWorld::StatsOf(const Character& fighter) {
    const auto found = stats.find(fighter.Id());
    return found == stats.end() ? nullptr : found->second.get();
}

float FakeTriggerWorld::CurHealth(const Character& fighter) {
    const auto found = stats.find(fighter.Id());
    return found == stats.end() ? 0.0f : found->second->health;
}

// Only records the hit: the target's health stays as it was, and a test that wants it lower sets
// it on the stats. A missing caster is written as -1. Flags appear only when they differ from the
// plain case, so a hit of 10 by fighter 1 with the HUD off ends in "by 1 damage 10 no-hud".
void FakeTriggerWorld::ReceiveDamage(Character& target, const TriggerHit& hit) {
    std::string entry = fmt::format(
        "world ReceiveDamage {0} source {1} type {2} by {3} damage {4}{5}{6}{7}{8}", target.Id(),
        hit.source == DamageSource::Skill ? "Skill" : "BasicAttack", helpers::EnumToString(hit.type), hit.caster ? hit.caster->Id() : -1,
        hit.damage, hit.playBeHitVfx ? "" : " no-vfx", hit.ignoreDef ? " ignore-def" : "",
        hit.enableHud ? "" : " no-hud", hit.isCcImmune ? " cc-immune" : "");
    // Knockback numbers come last, after the flags, in the order rate, distance, duration, level.
    if (hit.knockback) {
        entry += fmt::format(" knockback {0} {1} {2} {3}", hit.knockback->successRate, hit.knockback->dashDistance,
                             hit.knockback->dashDuration, hit.knockback->level);
    }
    log->Add(entry);
}

// The count is kept beside the list so that a test can check that a trigger gave back what it
// registered.
core::ListenerHandle FakeTriggerWorld::ListenOnEntityTakeHpChange(HitListener listener) {
    ++hitListenerCount;
    return hitListeners.Add(std::move(listener));
}

// The count falls by one per call whatever the handle, so it matches the list as long as each
// handle is returned exactly once.
void FakeTriggerWorld::UnlistenOnEntityTakeHpChange(core::ListenerHandle handle) {
    --hitListenerCount;
    hitListeners.Remove(handle);
}

// Lists are per fighter id, created on first use, while the count covers all fighters together.
core::ListenerHandle FakeTriggerWorld::ListenToDashEnd(Character& fighter, DashEndListener listener) {
    ++dashEndListenerCount;
    return dashEndListeners[fighter.Id()].Add(std::move(listener));
}

// Takes an id rather than the fighter, so a listener can be removed without a Character at hand.
void FakeTriggerWorld::UnlistenToDashEnd(int32_t fighterId, core::ListenerHandle handle) {
    --dashEndListenerCount;
    dashEndListeners[fighterId].Remove(handle);
}

// One target serves all fighters, so the "vfx" entries do not tell whose effect was spawned.
ModifierVfxTarget* FakeTriggerWorld::VfxTargetOf(Character&) { return vfxTarget.get(); }

platform::engine::SceneObject* FakeTriggerWorld::SpawnEffect(const std::string& path, Vector3 position) {
    log->Add(fmt::format("world SpawnEffect {0} at {1} {2}", path, position.x, position.y));
    // The request is already logged at this point, so it shows up even without a scene; the caller
    // then gets null.
    if (!effectScene) return nullptr;
    auto& effect = effectScene->CreateObject(path);
    effect.GetTransform().SetPosition(position);
    return &effect;
}

Vector3 FakeTriggerWorld::AnchorPosition(Character& fighter, StatusEffectLayer layer) {
    const Vector3 position = fighter.Position();
    // The lift is 0 for Ground, 0.5 for Body and 1 for any other layer, so a fighter at y 2 has
    // its Body anchor at 2.5.
    const float lift = layer == StatusEffectLayer::Ground ? 0.0f : layer == StatusEffectLayer::Body ? 0.5f : 1.0f;
    return {position.x, position.y + lift, position.z};
}

StatusIcon* FakeTriggerWorld::GetModifierVisualInfo(Character& fighter, ModifierVisualType type) {
    const auto found = icons.find({fighter.Id(), type});
    return found == icons.end() ? nullptr : found->second.get();
}

bool FakeTriggerWorld::IsMainCharacter(const Character& fighter) { return mainCharacters.contains(fighter.Id()); }

void FakeTriggerWorld::UseHpPotion(int32_t count) { log->Add(fmt::format("world UseHpPotion {0}", count)); }

std::optional<PetStats> FakeTriggerWorld::FirstPetStats(const Character& fighter) {
    const auto found = pets.find(fighter.Id());
    return found == pets.end() ? std::nullopt : std::optional<PetStats>(found->second);
}

std::string FakeTriggerWorld::MonsterIdOf(const Character& fighter) {
    const auto found = monsterIds.find(fighter.Id());
    return found == monsterIds.end() ? std::string() : found->second;
}

std::string FakeTriggerWorld::ActiveEquippedSkillId(const Character& fighter, int32_t skillOrder) {
    const auto found = equipped.find({fighter.Id(), skillOrder});
    return found == equipped.end() ? std::string() : found->second;
}

void FakeTriggerWorld::CastSkillInput(Character& fighter, int32_t skillOrder, const std::string& skillId) {
    log->Add(fmt::format("world CastSkillInput {0} {1} {2}", fighter.Id(), skillOrder, skillId));
}

std::vector<std::string> FakeTriggerWorld::ComboSkillIds(const Character& hero) {
    const auto found = combos.find(hero.Id());
    return found == combos.end() ? std::vector<std::string>{} : found->second;
}

// Looked up by the skill's address, so an equal but distinct skill object does not match. A skill
// without an entry counts as DamageSource::Skill.
DamageSource FakeTriggerWorld::DamageSourceOf(const Skill& skill) {
    const auto found = damageSources.find(&skill);
    return found == damageSources.end() ? DamageSource::Skill : found->second;
}

}  // namespace skills::testing
