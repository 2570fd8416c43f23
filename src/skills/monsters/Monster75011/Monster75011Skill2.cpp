/*
 * Sends out timed waves of hitboxes and effects, each wave placed at a target picked when it
 * starts. AddEventFrame stores the incoming frames as templates, and OnUpdate counts down to the
 * next wave and calls Activate. That schedules copies with the melee skill and notes where each
 * belongs. When a copy later produces its projectile or effect, the callbacks use those notes to
 * place it, and PostModifierInfoAddition uses them to choose the modifiers of its damage.
 */
#include "skills/monsters/Monster75011/Monster75011Skill2.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/enums/BattleMode.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/heroes/FrameOrderedModifierSelection.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"
#include "skills/kinds/trajectories/StandstillTrajectory.h"
#include "skills/monsters/NotAutoSpawnMarker.h"

namespace skills::Monster75011 {

const platform::json::FieldTable<Monster75011Skill2::Info>& Monster75011Skill2::Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Info>("Monster75011Skill2.Info")
                                  .Field("activateTime", &Info::activateTime)
                                  .Field("interval", &Info::interval)
                                  .Field("spawnDelay", &Info::spawnDelay)
                                  .Field("waveCount", &Info::waveCount)
                                  .Field("disableSeparateModifier", &Info::disableSeparateModifier);
    return table;
}

// The countdown starts at activateTime and changes to info.interval from the first wave on.
// Members are initialized in the order of their declaration, so info must stay declared before
// interval.
Monster75011Skill2::Monster75011Skill2(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)),
      interval(info.activateTime) {}

Monster75011Skill2::~Monster75011Skill2() = default;

void Monster75011Skill2::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Damage) {
        damageEventFrames.push_back(std::move(eventFrame));
        return;
    }
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Vfx) {
        // Marked frames are sorted by kind and wait as templates, while unmarked effects go on to
        // the melee skill and keep their own time.
        if (const std::optional<av::VfxType> marked = NotAutoSpawnTypeOf(*eventFrame)) {
            switch (*marked) {
                case av::VfxType::Break: breakVfxEventFrames.push_back(std::move(eventFrame)); return;
                case av::VfxType::Startup: startupVfxEventFrames.push_back(std::move(eventFrame)); return;
                case av::VfxType::Normal: vfxEventFrames.push_back(std::move(eventFrame)); return;
            }
        }
    }
    DefaultMeleeSkill::AddEventFrame(std::move(eventFrame));
}

void Monster75011Skill2::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    interval -= dt;
    // At most one wave starts per update, even after a long dt. The timer is set anew rather than
    // added to, so time past zero is not carried over: at 0.02 left, a dt of 0.05 still gives the
    // next wave a full interval.
    if (interval <= 0.0f && waveIndex < info.waveCount) {
        interval = info.interval;
        // The count rises before Activate because GetTargetPos uses it: the first wave sees 1 and
        // so lands one step ahead, not on the caster.
        ++waveIndex;
        Activate();
    }
}

void Monster75011Skill2::PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) {
    DefaultMeleeSkill::PostModifierInfoAddition(ef, damageInfo);
    if (info.disableSeparateModifier) return;
    // The address of the scheduled copy is the key, so a frame that did not come from
    // ActivateDamage is left as the melee skill made it.
    const auto mapped = mappingDamageFrameIndex.find(&ef);
    if (mapped == mappingDamageFrameIndex.end()) return;
    const std::string& skillId = Required(SkillData().SkillConfig().get(), "skillConfig").skillStatsId;
    if (mapped->second == 0) {
        FrameOrderedModifierSelection(skillId).KeepModifierAt(0, damageInfo);
        return;
    }
    // The first damage template keeps position 0, and later ones use position 1 in the arena or 2
    // elsewhere. With four modifier types, the list below holds positions 1 to 3 in the arena and
    // 2 to 3 elsewhere.
    const std::size_t keep = Environment().CurrentBattleMode() == config::BattleMode::Arena ? 1 : 2;
    FrameOrderedModifierSelection::WhiteList whiteList;
    const auto& types = damageInfo.ModifierTypes();
    for (std::size_t i = keep; i < types.size(); ++i) whiteList[types[i]] = true;
    FrameOrderedModifierSelection(skillId, std::move(whiteList)).KeepModifierAt(keep, damageInfo);
}

void Monster75011Skill2::OnProjectileCreated(Projectile& projectile) {
    DefaultMeleeSkill::OnProjectileCreated(projectile);
    // Positions are matched to projectiles by order alone, one for each copy queued in
    // ActivateDamage, so projectiles must be created in that same order. Within a wave the entries
    // are equal, so a mix-up could only happen between waves. With an empty queue the projectile
    // keeps its place.
    if (damagePos.empty()) return;
    const Vector3 at = damagePos.front();
    damagePos.pop_front();
    projectile.SetPosition(at);
    projectile.SetTrajectory(std::make_unique<StandstillTrajectory>(at));
}

void Monster75011Skill2::OnVfxPlayed(EventFrame& fromEventFrame, int32_t vfxId, platform::engine::SceneObject& vfx) {
    DefaultMeleeSkill::OnVfxPlayed(fromEventFrame, vfxId, vfx);
    const auto at = mappingVfxToPos.find(&fromEventFrame);
    if (at == mappingVfxToPos.end()) return;
    vfx.GetTransform().SetPosition({at->second.x, 0.0f, at->second.z});
    // Each entry serves one effect. Removing it also keeps a later frame that reuses the same
    // address from picking up an old position.
    mappingVfxToPos.erase(at);
}

void Monster75011Skill2::Activate() { Activate(GetTargetPos()); }

void Monster75011Skill2::Activate(Vector3 targetPos) {
    ActivateDamage(targetPos);
    ActivateVfx(targetPos);
    ActivateStartVfx(targetPos);
}

Vector3 Monster75011Skill2::GetTargetPos() {
    const skills::Character& caster = *Caster();
    if (const std::optional<int32_t> target = FindTarget()) {
        // Noting the id makes FindTarget prefer other characters in later waves.
        checkedTargetIds.push_back(*target);
        const skills::Character* found = Environment().FindCharacter(*target);
        const float x = found != nullptr ? found->Position().x : caster.Position().x;
        return {x, caster.SpawnPosition().y, 0.0f};
    }
    // Without a target the waves march forward from the caster: wave 3 lands three times
    // kStepAhead away in the facing direction.
    return caster.Position() +
           Vector3{kStepAhead * static_cast<float>(waveIndex) * caster.FacingDirection(), 0.0f, 0.0f};
}

std::optional<int32_t> Monster75011Skill2::FindTarget() {
    skills::Character& caster = *Caster();
    const std::vector<skills::Character*> found = SkillUtils::FindTargetsPosition(
        Environment(), caster, kTargetSearchRadius, AutoFindTargetMode::Random, info.waveCount);
    // A result holding just the caster means that no target was found.
    if (found.empty() || (found.size() == 1 && found.front() == &caster)) return std::nullopt;
    for (const skills::Character* target : found) {
        if (std::find(checkedTargetIds.begin(), checkedTargetIds.end(), target->Id()) == checkedTargetIds.end()) {
            return target->Id();
        }
    }
    // Everyone found has had a wave already, so one of them is drawn again. The upper bound is
    // exclusive, which keeps the index inside the list.
    const auto drawn = Environment().BattleRandom().RandomRangeInteger(0, static_cast<int32_t>(found.size()));
    return found[static_cast<std::size_t>(drawn)]->Id();
}

void Monster75011Skill2::ActivateDamage(Vector3 targetPos) {
    for (std::size_t i = 0; i < damageEventFrames.size(); ++i) ActivateDamage(targetPos, i);
}

void Monster75011Skill2::ActivateDamage(Vector3 targetPos, std::size_t index) {
    if (index >= damageEventFrames.size()) return;
    const EventFrame& frame = *damageEventFrames[index];
    std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherDamageWithMeleeProjectile(frame);
    // Elapsed() shifts the template's time onto the running skill clock: frame time 0.2,
    // spawnDelay 0.5 and 3.0 elapsed give 3.7.
    copy->SetFrame(frame.Frame() + info.spawnDelay + Elapsed());
    damagePos.push_back(targetPos);
    // The key must be taken before the move below, which empties copy. Calling this class's own
    // AddEventFrame there would store the copy as a new template, and the loop over
    // damageEventFrames would keep growing its own list.
    mappingDamageFrameIndex[copy.get()] = index;
    DefaultMeleeSkill::AddEventFrame(std::move(copy));
}

void Monster75011Skill2::ActivateVfx(Vector3 targetPos) {
    if (const EventFrame* frame = GetVfx()) AddVfxCopy(*frame, frame->Frame() + info.spawnDelay + Elapsed(), targetPos);
}

void Monster75011Skill2::ActivateStartVfx(Vector3 targetPos) {
    // No spawnDelay is added here, so startup effects come before the hit by that delay when their
    // frame times are equal. All of them play in each wave.
    for (const auto& frame : startupVfxEventFrames) AddVfxCopy(*frame, frame->Frame() + Elapsed(), targetPos);
}

void Monster75011Skill2::ActivateBreakVfx(Vector3 targetPos) {
    for (const auto& frame : breakVfxEventFrames) {
        AddVfxCopy(*frame, frame->Frame() + info.spawnDelay + Elapsed(), targetPos);
    }
}

const EventFrame* Monster75011Skill2::GetVfx() {
    if (vfxEventFrames.empty()) return nullptr;
    // Waves take the normal effects in turn: with two templates the order is 0, 1, 0.
    if (vfxIndex >= vfxEventFrames.size()) vfxIndex = 0;
    return vfxEventFrames[vfxIndex++].get();
}

void Monster75011Skill2::AddVfxCopy(const EventFrame& frame, float at, Vector3 targetPos) {
    std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherVfx(frame);
    copy->SetFrame(at);
    // The position is stored under the copy's address before the copy is handed over, so
    // OnVfxPlayed can find it.
    mappingVfxToPos[copy.get()] = {targetPos.x, 0.0f, targetPos.z};
    DefaultMeleeSkill::AddEventFrame(std::move(copy));
}

}  // namespace skills::Monster75011
