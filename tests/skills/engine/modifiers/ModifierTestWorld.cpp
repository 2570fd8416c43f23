/*
 * Plays the battle for modifier tests in memory: a world owns fighters, and each fighter's entity
 * carries a stat block, velocity pulls, spawned effects and optional looks that a test can read
 * back. Stat changes and velocity pulls are kept as entries under an id, so undoing one means
 * handing that id back. Calls about looks and effects mostly leave a line in the one call log the
 * world shares with its fighters, which shows their order across fighters as well. The world fills
 * its effect table on construction, and AddFighter then adds entities that GetEntity finds by id.
 */
#include "ModifierTestWorld.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace skills::testing {

namespace {

// The constructor fills this many entries, so the indices SetEntry can take run from 0 to 169.
constexpr int32_t kEffectTableSize = 170;

// Stats whose changes count for nothing while the base is zero; Current skips the summing for
// them.
bool IsProportional(FighterStat stat) {
    return stat == FighterStat::Attack || stat == FighterStat::Def || stat == FighterStat::MagicResist ||
           stat == FighterStat::MaxHealth;
}

// The lower clamp of a stat when read; none for the unclamped ones.
std::optional<float> FloorOf(FighterStat stat) {
    switch (stat) {
        case FighterStat::MaxHealth:
            // Staying at 1 or more also keeps the range 0 to maximum in SetCurHealth valid, since
            // std::clamp needs its upper bound not to be below the lower.
            return 1.0f;
        case FighterStat::Attack:
        case FighterStat::Def:
        case FighterStat::MagicResist:
        case FighterStat::RunSpeed:
            return 0.0f;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string FxPath(EffectPathIndex index) { return fmt::format("fx{0}", static_cast<int32_t>(index)); }

// --- Stats -------------------------------------------------------------------------

FakeFighterStats::FakeFighterStats() = default;

// Sums base and changes afresh on each read and clamps just the result, so the entries keep their
// full amounts. With magic resistance 20, cap 75 and changes of +60 and +10, the sum 90 reads as
// 75; taking the +10 away leaves 80, which still reads as 75.
float FakeFighterStats::Current(FighterStat stat) const {
    float value = base[Index(stat)];
    // A proportional stat with base 0 ignores its changes: attack 0 with +30 reads 0, while a
    // dodge chance of 0 with +0.3 reads 0.3.
    if (!(IsProportional(stat) && value == 0.0f)) {
        for (const Change& change : changes) {
            if (change.stat == stat) value += change.amount;
        }
    }
    // The floor comes before the cap, so a cap set below the floor would win.
    if (const auto floor = FloorOf(stat); floor && value < *floor) value = *floor;
    if (const auto& cap = caps[Index(stat)]; cap && value > *cap) value = *cap;
    return value;
}

// Leaves changes out. Run speed is the one stat clamped here, so a base of 12 with cap 10 gives
// 10, whereas other stats return the stored value even above their cap.
float FakeFighterStats::Base(FighterStat stat) const {
    float value = base[Index(stat)];
    if (stat == FighterStat::RunSpeed) {
        value = std::max(value, 0.0f);
        if (const auto& cap = caps[Index(stat)]; cap && value > *cap) value = *cap;
    }
    return value;
}

// Ids count up from 1 and are not reused after a removal, so a stale id can't hit a later change.
StatChangeId FakeFighterStats::AddChange(FighterStat stat, float amount) {
    changes.push_back(Change{++lastId, stat, amount});
    return lastId;
}

// Returns false for an unknown id or one already removed, which lets a test notice a double
// removal.
bool FakeFighterStats::RemoveChange(StatChangeId id) {
    const auto found = std::find_if(changes.begin(), changes.end(), [id](const Change& c) { return c.id == id; });
    if (found == changes.end()) return false;
    changes.erase(found);
    return true;
}

// --- Movement --------------------------------------------------------------------------

int32_t FakeMotion::AddVelocityModifier(Vector2 valueRight, Vector2 valueLeft, VelocityModifierType type) {
    // Both values are stored as given, without choosing one by direction, and the velocity field
    // stays untouched.
    pulls.push_back(Pull{++lastId, valueRight, valueLeft, type});
    return lastId;
}

bool FakeMotion::RemoveVelocityModifier(int32_t id) {
    const auto found = std::find_if(pulls.begin(), pulls.end(), [id](const Pull& p) { return p.id == id; });
    if (found == pulls.end()) return false;
    pulls.erase(found);
    return true;
}

// --- Fighter ---------------------------------------------------------------------------------

void ModifierFighter::AddAnimationSpeed(const std::string& animationName, float bonus) {
    RecordingFighter::AddAnimationSpeed(animationName, bonus);
    // Bonuses add up, so a modifier that takes its bonus back passes the negative amount and the
    // sum returns towards 0. Other animations reach the base class alone.
    if (animationName == "Run") runAnimationBonus += bonus;
}

void ModifierFighter::PauseAnimation() {
    RecordingFighter::PauseAnimation();
    // A flag and not a count: after two pauses a single unpause clears it.
    paused = true;
}

void ModifierFighter::UnpauseAnimation() {
    RecordingFighter::UnpauseAnimation();
    paused = false;
}

void ModifierFighter::TurnVisibility(bool on) {
    RecordingFighter::TurnVisibility(on);
    visible = on;
}

// --- Looks ---------------------------------------------------------------------------------------

void FakeMaterialConfig::Switch(const std::string& look) {
    // Throws ahead of the log call, so a failed switch leaves no entry.
    if (failing) throw std::runtime_error("no material set to switch");
    log->Add(fmt::format("{0} materials {1}", id, look));
}

float FakeObjectCaching::SetImmuneFlash() {
    log->Add(fmt::format("{0} immune flash", id));
    return flashLength;
}

void FakeObjectCaching::ForceFinishFlash() { log->Add(fmt::format("{0} flash finished", id)); }

void FakeDodgeShadow::Activate() { log->Add(fmt::format("{0} afterimages on", id)); }

void FakeDodgeShadow::Deactivate() { log->Add(fmt::format("{0} afterimages off", id)); }

// --- Entity --------------------------------------------------------------------------------------

FakeModifierEntity::FakeModifierEntity(ModifierTestWorld& world, std::shared_ptr<ModifierFighter> fighter)
    : world(world), fighter(std::move(fighter)) {}

// Writes health directly, because it is 0 until then; the base of maximum health is set to the
// same 1000.
void FakeModifierEntity::UseDefaultStats() {
    stats.SetBase(FighterStat::Attack, 100.0f);
    stats.SetBase(FighterStat::Def, 50.0f);
    stats.SetBase(FighterStat::MagicResist, 20.0f);
    stats.SetCap(FighterStat::MagicResist, 75.0f);
    stats.SetBase(FighterStat::MaxHealth, 1000.0f);
    stats.SetBase(FighterStat::RunSpeed, 5.0f);
    stats.SetCap(FighterStat::RunSpeed, 10.0f);
    stats.SetBase(FighterStat::DamageReduction, 0.2f);
    stats.SetBase(FighterStat::DodgeChance, 0.1f);
    stats.SetBase(FighterStat::CritChance, 0.05f);
    stats.SetCap(FighterStat::CritChance, 1.0f);
    stats.SetBase(FighterStat::SkillCritChance, 0.05f);
    stats.SetCap(FighterStat::SkillCritChance, 1.0f);
    stats.SetBase(FighterStat::CritDamageMultiplier, 1.5f);
    health = 1000.0f;
}

int32_t FakeModifierEntity::Id() const { return fighter->Id(); }

ModifierWorld& FakeModifierEntity::World() { return world; }

void FakeModifierEntity::Log(const std::string& entry) const { world.log->Add(fmt::format("{0} {1}", Id(), entry)); }

Vector3 FakeModifierEntity::Above(float height) const {
    const Vector3 at = fighter->Position();
    return {at.x, at.y + height, at.z};
}

Vector3 FakeModifierEntity::TorsoJointPosition() const { return Above(1.5f); }

// The upper bound is the current maximum with its changes, not the base. A maximum of 1000 with a
// change of -400 limits health to 600, but health already stored above that stays until the next
// call here.
void FakeModifierEntity::SetCurHealth(float value) {
    health = std::clamp(value, 0.0f, stats.Current(FighterStat::MaxHealth));
}

// Health is not reduced; a test reads the damage from the recorded hits.
void FakeModifierEntity::ReceiveDamage(const DamageInfo& hit) {
    if (beatable) hits.push_back(hit);
}

void FakeModifierEntity::RefreshHealthBar() { Log(fmt::format("health bar {0}", health)); }

void FakeModifierEntity::RestartParticles(platform::engine::SceneObject& effect, float duration) {
    Log(fmt::format("restart {0} for {1}", effect.Name(), duration));
}

void FakeModifierEntity::PlayParticles(platform::engine::SceneObject& effect) {
    Log(fmt::format("play particles {0}", effect.Name()));
}

void FakeModifierEntity::SetLinePoints(platform::engine::SceneObject& effect, std::span<const Vector3> points) {
    std::string text;
    // Gives each point as x and y without z, for example " (0,1.5) (2,1.5)".
    for (const Vector3& p : points) text += fmt::format(" ({0},{1})", p.x, p.y);
    Log(fmt::format("line {0}{1}", effect.Name(), text));
}

DodgeShadow* FakeModifierEntity::PrepareDodgeShadow(const std::string& baseShadowPath) {
    if (!hasLegacyAnimation) return nullptr;
    // Created on the first call and reused later, so a second call logs nothing and its path has
    // no effect. The pointer returned points into this entity's own optional and lasts until that
    // is reset.
    if (!shadow) {
        Log("afterimages prepared from " + baseShadowPath);
        shadow.emplace(world.log, Id());
    }
    return &*shadow;
}

core::ListenerHandle FakeModifierEntity::ListenToDashEnd(std::function<void()> listener) {
    const core::ListenerHandle handle{++lastListener};
    dashEndListeners.emplace_back(handle, std::move(listener));
    return handle;
}

void FakeModifierEntity::UnlistenToDashEnd(core::ListenerHandle handle) {
    std::erase_if(dashEndListeners, [&](const auto& entry) { return entry.first == handle; });
}

void FakeModifierEntity::EndDash() {
    // Iterates over a copy, since a listener may unlisten itself or add another during the call,
    // which would invalidate iterators of the member vector. A listener removed midway is still
    // called in this round.
    const auto listeners = dashEndListeners;
    for (const auto& [handle, listener] : listeners) listener();
}

std::vector<std::string> FakeModifierEntity::LiveEffects() const {
    std::vector<std::string> names;
    for (const auto* effect : live) names.push_back(effect->Name());
    return names;
}

Vector3 FakeModifierEntity::PlaceOf(const platform::engine::SceneObject& effect) const {
    const auto found = places.find(&effect);
    // An object never placed reads as the origin, the same as one placed there; ScaleOf tells the
    // two cases apart with nullopt.
    return found == places.end() ? Vector3{} : found->second;
}

std::optional<Vector3> FakeModifierEntity::ScaleOf(const platform::engine::SceneObject& effect) const {
    const auto found = scales.find(&effect);
    if (found == scales.end()) return std::nullopt;
    return found->second;
}

// Bones get a place but don't join the live effects, so handing one to ReturnToPool throws.
void FakeModifierEntity::AddBone(const std::string& name, Vector3 position) {
    platform::engine::SceneObject& bone = world.scene.CreateObject(name);
    places[&bone] = position;
    bones.emplace_back(name, &bone);
}

platform::engine::SceneObject* FakeModifierEntity::FindBone(const std::string& name) {
    for (const auto& [boneName, bone] : bones) {
        if (boneName == name) return bone;
    }
    return nullptr;
}

platform::engine::SceneObject* FakeModifierEntity::SpawnEffect(const std::string& path, Vector3 position) {
    // Fails before an object is made, so neither the live list nor the log shows the attempt.
    if (failingPaths.contains(path)) throw std::runtime_error("no pooled effect for " + path);
    platform::engine::SceneObject& effect = world.scene.CreateObject(path);
    places[&effect] = position;
    live.push_back(&effect);
    Log(fmt::format("spawn {0} at ({1},{2})", path, position.x, position.y));
    return &effect;
}

void FakeModifierEntity::SetPosition(platform::engine::SceneObject& effect, Vector3 position) { places[&effect] = position; }

void FakeModifierEntity::SetFirstChildLocalScale(platform::engine::SceneObject& effect, Vector3 scale) {
    scales[&effect] = scale;
}

// Takes the effect off the live list and leaves its place and scale, so a test can still ask where
// it last was. Returning it again throws, which exposes a modifier that cleans up twice.
void FakeModifierEntity::ReturnToPool(platform::engine::SceneObject& effect) {
    const auto found = std::find(live.begin(), live.end(), &effect);
    if (found == live.end()) throw std::logic_error("returned an effect twice or one never spawned: " + effect.Name());
    live.erase(found);
    Log("return " + effect.Name());
}

// --- World ---------------------------------------------------------------------------------------

ModifierTestWorld::ModifierTestWorld() : effectTable({}) {
    for (int32_t i = 0; i < kEffectTableSize; ++i) {
        EffectEditorInfo entry;
        entry.path = FxPath(static_cast<EffectPathIndex>(i));
        entry.effectPos = StatusEffectLayer::Body;
        entry.durationInFrames = 30;
        entries.push_back(std::move(entry));
    }
    // The member starts from an empty list and is replaced once the entries exist.
    effectTable = HackToolsForEffector(entries);
}

// The index is used unchecked and must lie inside the filled table. Assigning the rebuilt table
// keeps the same member object, so a reference from EffectTable() stays valid.
void ModifierTestWorld::SetEntry(EffectPathIndex index, EffectEditorInfo entry) {
    entries[static_cast<std::size_t>(index)] = std::move(entry);
    effectTable = HackToolsForEffector(entries);
}

FakeModifierEntity& ModifierTestWorld::AddFighter(int32_t id, Vector3 position) {
    auto fighter = std::make_shared<ModifierFighter>(factory, id, "heroes", log);
    fighter->Place(position);
    // Entities sit behind unique_ptr, so references returned earlier hold when the vector grows;
    // the test fixture keeps two such references.
    auto& entity = *entities.emplace_back(std::make_unique<FakeModifierEntity>(*this, std::move(fighter)));
    entity.UseDefaultStats();
    return entity;
}

// Returns null for an unknown id. AddFighter doesn't check for duplicates, and of two fighters
// with one id the first added is found.
ModifierEntity* ModifierTestWorld::GetEntity(int32_t id) {
    for (const auto& entity : entities) {
        if (entity->Id() == id) return entity.get();
    }
    return nullptr;
}

}  // namespace skills::testing
