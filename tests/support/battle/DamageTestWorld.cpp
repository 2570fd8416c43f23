/*
 * Runs damage through the battle's own calculation, status, suicide and death systems while the
 * skill side and the presentation are recorded instead of shown. Fighter builds an entity in the
 * world and a matching battle entity in modifierWorld under the same id, so a hit can arrive
 * directly through Receive or from a modifier through DamageFighterEntity::ReceiveDamage. Both
 * routes end at the target's HealthComponent, and Step then updates the world so that the systems
 * run. What they ask to show is kept as text lines for tests to compare.
 */
#include "support/battle/DamageTestWorld.h"

#include <fmt/format.h>

#include "battle/BattleUtils.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/damage/EntitySuicideSystem.h"
#include "battle/damage/FighterConfigData.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "helpers/EnumNames.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/modifiers/DamageInfo.h"
#include "skills/engine/modifiers/NoSkillTables.h"

namespace battle::testing {

namespace {

// A recorded path gives away the table index it came from: entry 12 is "fx12", and the last of the
// 150 is "fx149".
std::vector<skills::EffectEditorInfo> NamedEffects() {
    std::vector<skills::EffectEditorInfo> entries(150);
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].path = fmt::format("fx{0}", i);
    return entries;
}

std::string Name(int32_t entityId) { return std::to_string(entityId); }

}  // namespace

// The stats stay reachable through a non-const pointer, so WithBody can still change them after
// construction, while GetHeroBasicStats hands them out as const.
DamageFighterRows::DamageFighterRows() : AbsHeroData(3, 2, 1), basicStats(std::make_shared<config::HeroBasicStats>()) {
    basicStats->beatable = true;
}

// Looks the entity up on each call, so max health follows the live component and reads 0 once the
// entity or its health is gone. The knock weights are plain fields and keep answering regardless.
float DamageFighterStats::Current(skills::FighterStat stat) const {
    core::Entity* entity = world.GetEntity(entityId);
    const HealthComponent* health = entity ? entity->GetComponent<HealthComponent>() : nullptr;
    switch (stat) {
        case skills::FighterStat::MaxHealth: return health ? health->MaxHealth() : 0.0f;
        case skills::FighterStat::KnockbackWeight: return knockbackWeight;
        case skills::FighterStat::KnockdownWeight: return knockdownWeight;
        default: return 0.0f;
    }
}

// The change itself is dropped and Current never reflects it; callers only get a fresh id, 1 for
// the first change, then 2.
skills::StatChangeId DamageFighterStats::AddChange(skills::FighterStat, float) { return ++lastId; }

// The names inside the parentheses are the parameters, not the members, so stats can be built
// first although the members entities and id are set after it. The fighter is borrowed;
// DamageTestWorld::fighters owns it.
DamageFighterEntity::DamageFighterEntity(DamageTestModifierWorld& world, core::EntityWorld& entities, int32_t id,
                                         skills::testing::RecordingFighter* fighter)
    : stats(entities, id), world(world), entities(entities), id(id), fighter(fighter) {}

bool DamageFighterEntity::IsMainCharacter() const {
    const core::Entity* entity = entities.GetEntity(id);
    return entity && entity->Tag() == BattleUtils::MAIN_CHARACTER_TAG;
}

skills::ModifierWorld& DamageFighterEntity::World() { return world; }

// The place comes from the recording fighter, not from a component of the entity; without a
// fighter it is the origin.
skills::Vector3 DamageFighterEntity::Position() const { return fighter ? fighter->Position() : skills::Vector3{}; }

int32_t DamageFighterEntity::FacingDirection() const {
    return fighter ? static_cast<int32_t>(fighter->FacingDirection()) : 1;
}

// An entity that has left the world reads as 0 health. One still present must have a
// HealthComponent, which Fighter adds.
float DamageFighterEntity::CurHealth() const {
    const core::Entity* entity = entities.GetEntity(id);
    return entity ? entity->GetComponent<HealthComponent>()->CurHealth() : 0.0f;
}

void DamageFighterEntity::SetCurHealth(float health) {
    if (core::Entity* entity = entities.GetEntity(id)) entity->GetComponent<HealthComponent>()->SetCurHealth(health);
}

// Translates the engine's hit into the battle's own DamageInfo. It lands on this entity's health
// whatever targetId says, and is dropped if the entity has left the world.
void DamageFighterEntity::ReceiveDamage(const skills::DamageInfo& hit) {
    core::Entity* entity = entities.GetEntity(id);
    if (entity == nullptr) return;
    DamageInfo battleHit(hit.damageSource, hit.damageType, hit.casterId, hit.targetId, hit.damage, hit.playBeHitVfx,
                         hit.isHealer);
    // The HUD flag is not among the constructor's arguments, so it has to be carried over
    // separately.
    battleHit.SetEnableHUD(hit.enableHud);
    entity->GetComponent<HealthComponent>()->ReceiveDamage(std::move(battleHit));
}

platform::engine::SceneObject* DamageFighterEntity::SpawnEffect(const std::string& path, skills::Vector3) {
    spawnedEffects.push_back(path);
    return nullptr;
}

DamageTestModifierWorld::DamageTestModifierWorld() : effectTable(NamedEffects()) {}

// Searches only the map, so a battle entity is still found after its world entity has left; its
// methods therefore check for that themselves.
skills::ModifierEntity* DamageTestModifierWorld::GetEntity(int32_t id) {
    const auto found = entities.find(id);
    return found == entities.end() ? nullptr : found->second.get();
}

const skills::SkillTables& DamageTestModifierWorld::SkillTables() const {
    // Shared by all worlds and alive until the program ends, so the returned reference outlives
    // the world that gave it.
    static const skills::NoSkillTables tables;
    return tables;
}

void RecordingDamagePresentation::PlaySfx(av::UISfx uiSfx) {
    calls.push_back(fmt::format("sfx {0}", helpers::EnumToString(uiSfx)));
}

void RecordingDamagePresentation::PlayVfx(const DamageInfo& hit, skills::EffectPathIndex index) {
    calls.push_back(fmt::format("vfx {0} {1}", Name(hit.targetId), helpers::EnumToString(index)));
}

void RecordingDamagePresentation::PlayBeHitEffect(const DamageInfo& hit, bool blocked) {
    calls.push_back(fmt::format("{0} {1}", blocked ? "behit-blocked" : "behit", Name(hit.targetId)));
}

// The random source is left untouched, so recording a sound does not shift the battle's sequence
// of draws.
void RecordingDamagePresentation::PlayBeHitSoundFx(const DamageInfo& hit, skills::BattleRandom&) {
    calls.push_back(fmt::format("behit-sound {0}", Name(hit.targetId)));
}

void RecordingDamagePresentation::ShowStatusText(const DamageInfo& hit, HitStatusText text) {
    calls.push_back(fmt::format("text {0} {1}", Name(hit.targetId), HitStatusTextKey(text)));
}

void RecordingDamagePresentation::ChangeHp(const DamageInfo& hit, float currentHealth, float maxHpForDisplay,
                                           bool displayText) {
    calls.push_back(fmt::format("hp {0} {1} {2} {3}", Name(hit.targetId), currentHealth, maxHpForDisplay,
                                displayText ? "shown" : "hidden"));
}

void RecordingDamagePresentation::SetHitFlash(core::Entity& target, config::DamageType damageType) {
    calls.push_back(fmt::format("flash {0} {1}", Name(target.Id()), helpers::EnumToString(damageType)));
}

void RecordingDamagePresentation::ShakeCamera() { calls.push_back("shake"); }

// Matching is on plain text: "hp 1" also finds the lines of target 12, while "hp 1 " with the
// trailing space finds target 1 alone. Likewise "behit" also catches the blocked and sound lines.
std::vector<std::string> RecordingDamagePresentation::Starting(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& call : calls) {
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // starts-with test; an empty prefix matches every line.
        if (call.rfind(prefix, 0) == 0) found.push_back(call);
    }
    return found;
}

DamageTestWorld::DamageTestWorld(int32_t seed, config::BattleMode mode, DamagePresentation* shownBy) : random(seed) {
    // The store is set for the whole process, so two of these worlds must not overlap: the later
    // one takes it over, and whichever ends first clears it.
    helpers::PlayerPrefsX::SetStore(&preferences);
    // The services are members declared before world, so they are destroyed after it and its
    // systems. The layers 5, 6, 9 and 10 match those of BattleSystemsWorld.
    system = &world.SystemManager().SetSystem(
        std::make_unique<DamageCalculationSystem>(
            mode, true, DamageCalculationSystem::Services{random, modifierWorld, shownBy ? *shownBy : presentation}),
        core::GameLoopType::Update, 5);
    world.SystemManager().SetSystem(std::make_unique<CharacterStatusSystem>(true), core::GameLoopType::Update, 6);
    world.SystemManager().SetSystem(std::make_unique<EntitySuicideSystem>(true), core::GameLoopType::Update, 9);
    deathSystem = &world.SystemManager().SetSystem(std::make_unique<EntityDeathSystem>(true, &corpsePool),
                                                   core::GameLoopType::Update, 10);
}

bool RecordingCorpsePool::ReturnToPool(platform::engine::SceneObject& body) {
    if (body.Name().rfind("pooled", 0) != 0) return false;
    // The name is copied before Destroy, since the body must not be read afterwards. A refused
    // body is left as it was.
    returned.push_back(body.Name());
    platform::engine::SceneObject::Destroy(body);
    return true;
}

// With id 3 the model is called "body 3", or "pooled body 3" when the corpse pool should accept
// it. The returned reference must not be used once the pool has destroyed the body.
platform::engine::SceneObject& DamageTestWorld::WithBody(core::Entity& entity, const BodySetup& setup) {
    platform::engine::SceneObject& body =
        scene.CreateObject(fmt::format("{0}body {1}", setup.pooled ? "pooled " : "", entity.Id()));
    if (setup.deathDuration) body.AddComponent<CharacterDeathConfigData>().deathDuration = *setup.deathDuration;
    entity.AddComponent(CharacterMediatorComponent({0.0f, 0.0f, 0.0f}, body, "Default"));
    // Each body gets its own rows instead of the shared member, so keeping one fighter's corpse
    // does not affect the others.
    auto heroData = std::make_shared<DamageFighterRows>();
    heroData->basicStats->keepCorpseWhenDie = setup.keepCorpseWhenDie;
    entity.AddComponent(CacheTemplateArgsComponent(std::make_shared<BaseHeroTemplateArgs>(
        heroData, std::make_shared<config::EntityAbilities>(), platform::engine::Vector3{}, body, HpBarType::SMALL)));
    return body;
}

// Runs before the members are destroyed, so PlayerPrefsX never points at a store that is gone.
DamageTestWorld::~DamageTestWorld() { helpers::PlayerPrefsX::SetStore(nullptr); }

core::Entity& DamageTestWorld::Fighter(const std::string& group, float x, const FighterSetup& setup) {
    core::Entity& entity = world.CreateEntity();
    entity.SetGroup(group);
    if (!setup.tag.empty()) entity.SetTag(setup.tag);
    config::EntityAbilities block;
    block.HP = setup.hp;
    block.Def = setup.def;
    block.Atk = setup.attack;
    block.BossDamageReduction = setup.bossDamageReduction;
    block.HpRecoveryPerSecond = setup.hpRecoveryPerSecond;
    block.BonusHpPerHit = setup.hpPerHit;
    block.LifeSteal = setup.lifeSteal;
    block.BonusHpPercentPerKill = setup.hpPercentPerKill;
    block.MissChance = setup.missChance;
    block.CritChance = setup.critChance;
    // One setup value feeds both the normal and the skill stat, for the crit chance and the crit
    // damage alike.
    block.SkillCritChance = setup.critChance;
    block.CritDamage = setup.critDamage;
    block.SkillCritDamage = setup.critDamage;
    entity.AddComponent(HealthComponent(rows, block, nullptr));
    entity.AddComponent(AttackComponent(rows, block, nullptr));
    entity.AddComponent(CharacterStatusComponent());
    // Held by pointer so that the address given to the battle entity below stays valid when the
    // vector grows.
    auto& fighter = fighters.emplace_back(
        std::make_unique<skills::testing::RecordingFighter>(nullptr, entity.Id(), group, nullptr));
    fighter->Place({x, 0.0f, 0.0f});
    modifierWorld.entities[entity.Id()] =
        std::make_unique<DamageFighterEntity>(modifierWorld, world, entity.Id(), fighter.get());
    return entity;
}

DamageInfo DamageTestWorld::Hit(const core::Entity& caster, const core::Entity& target, float damage) {
    return DamageInfo(skills::DamageSource::Skill, config::DamageType::Pure, caster.Id(), target.Id(), damage,
                      /*playBeHitVfx=*/true, /*isHealer=*/false);
}

void DamageTestWorld::Receive(core::Entity& target, DamageInfo hit) {
    target.GetComponent<HealthComponent>()->ReceiveDamage(std::move(hit));
}

// Advances only the entity world, by 0.02 a step, so Step(50) covers 1 second; the scene and
// physics are not stepped.
void DamageTestWorld::Step(int steps) {
    for (int i = 0; i < steps; ++i) world.Update(kStep);
}

HealthComponent& DamageTestWorld::Health(core::Entity& entity) const { return *entity.GetComponent<HealthComponent>(); }

// The cast holds because Fighter puts a RecordingFighter behind every entry it makes. An entity
// not built by Fighter makes at() throw.
skills::testing::RecordingFighter& DamageTestWorld::CharacterOf(const core::Entity& entity) const {
    return static_cast<skills::testing::RecordingFighter&>(*modifierWorld.entities.at(entity.Id())->SkillCharacter());
}

DamageFighterEntity& DamageTestWorld::BattleEntityOf(const core::Entity& entity) const {
    return *modifierWorld.entities.at(entity.Id());
}

}  // namespace battle::testing
