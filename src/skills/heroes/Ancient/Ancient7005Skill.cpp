/*
 * Ties the hero to the first target a projectile hits and moves attack and defence between them in
 * growing steps. AddEventFrame holds the line effect back, Activate records the link and releases
 * that frame, and OnUpdate then checks the tether, applies the steps and moves the effects. The
 * flag linkBreaked is never cleared, so a broken tether neither drains nor links again. Stat
 * changes are kept as handles, and the ways the skill can end all go through ReleaseAll, which
 * takes them back.
 */
#include "skills/heroes/Ancient/Ancient7005Skill.h"

#include <array>
#include <exception>
#include <utility>

#include "av/effects/VfxAncient7005Controller.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/view/CachingComponent.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/heroes/EffectTemplateMarkers.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Ancient {

namespace {

constexpr std::string_view kLineController = "VfxAncient7005Controller";

using AttackStat = battle::AttackComponent::Stat;
using HealthStat = battle::HealthComponent::Stat;

}  // namespace

const platform::json::FieldTable<Ancient7005Skill::SkillInfo>& Ancient7005Skill::SkillInfo::JsonFields() {
    // The table is a function-local static, built on the first call and shared by later ones.
    static const auto table = platform::json::FieldTable<SkillInfo>("Ancient7005Skill.SkillInfo")
                                  .Field("maxRange", &SkillInfo::maxRange)
                                  .Field("interval", &SkillInfo::interval);
    return table;
}

Ancient7005Skill::Ancient7005Skill(const Dependencies& dependencies) : DefaultRangerSkill(dependencies) {
    info = DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras);
}

Ancient7005Skill::~Ancient7005Skill() {
    // A destructor is noexcept by default, so an exception leaving it would terminate the program;
    // it is logged instead.
    try {
        ReleaseAll();
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void Ancient7005Skill::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    // Only one frame is held. Since vfxEventFrame stays set after the held frame is released,
    // further frames with the same controller go straight to the base.
    if (vfxEventFrame == nullptr && eventFrame != nullptr && eventFrame->Type() == EventType::Vfx &&
        EffectTemplateCarries(*eventFrame, kLineController)) {
        // The raw pointer is taken before ownership moves and later serves only to recognise the
        // frame by its address.
        vfxEventFrame = eventFrame.get();
        heldVfxEventFrame = std::move(eventFrame);
        return;
    }
    DefaultRangerSkill::AddEventFrame(std::move(eventFrame));
}

void Ancient7005Skill::OnCast(skills::Character& caster) {
    DefaultRangerSkill::OnCast(caster);
    casterId = caster.Id();
    // Counted from the moment of linking, not from the cast.
    linkDuration = SkillData().GetExtraStat(config::SkillExtraStatType::duration);
}

void Ancient7005Skill::OnFinish(skills::Character& caster) {
    DefaultRangerSkill::OnFinish(caster);
    ReleaseAll();
}

void Ancient7005Skill::Interrupt() {
    DefaultRangerSkill::Interrupt();
    ReleaseAll();
}

void Ancient7005Skill::OnDeath(skills::Character* attacker) {
    DefaultRangerSkill::OnDeath(attacker);
    ReleaseAll();
}

void Ancient7005Skill::OnProjectileHitTargetsForFirstTime(Projectile& projectile,
                                                         std::span<skills::Character* const> hitTargets) {
    DefaultRangerSkill::OnProjectileHitTargetsForFirstTime(projectile, hitTargets);
    // Only the first target of the contact is considered. targetId is not cleared when the tether
    // breaks, so a later shot cannot start a second one.
    if (hitTargets.empty() || hitTargets.front() == nullptr || targetId || linkBreaked) return;
    Activate(*hitTargets.front());
}

void Ancient7005Skill::Activate(skills::Character& target) {
    // Until this assignment activeTime is the largest float, so the expiry test in OnUpdate cannot
    // pass before a target is linked.
    activeTime = Elapsed();
    targetId = target.Id();
    // The line's effect can only play from here on, so the link exists before linkVfxObj is
    // filled. The drain does not wait for it.
    if (heldVfxEventFrame != nullptr) DefaultRangerSkill::AddEventFrame(std::move(heldVfxEventFrame));
    if (casterId) PlayOnHeadVfx(*casterId, EffectPathIndex::AttackUpLoop, false);
    PlayOnHeadVfx(target.Id(), EffectPathIndex::AttackDownLoop, true);
}

void Ancient7005Skill::PlayOnHeadVfx(int32_t entityId, EffectPathIndex epi, bool isTarget) {
    core::Entity* entity = EntityWorld() != nullptr ? EntityWorld()->GetEntity(entityId) : nullptr;
    const auto* view = entity != nullptr ? entity->GetComponent<battle::CachingComponent>() : nullptr;
    platform::engine::SceneObject* head = view != nullptr ? view->GetHeadPivot() : nullptr;
    HackToolsForEffector* paths = Environment().EffectPaths();
    // The head markers are decoration: without a pivot or effect paths they are skipped and the
    // tether still works.
    if (head == nullptr || paths == nullptr) return;
    const std::string& path = paths->GetEffectPath(epi);
    if (path.empty()) return;
    try {
        platform::engine::SceneObject& effect = SpawnEffectAt(Environment(), path, head->GetTransform().Position());
        headVfxObjs.push_back({HeldEffect(effect), head->Handle()});
        // The index has to be recorded rather than assumed: the hero's marker is played first, so
        // the target's is normally at 1, but at 0 when the hero's could not be played.
        if (isTarget) targetIndex = headVfxObjs.size() - 1;
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void Ancient7005Skill::OnAfterVfxPlayed(EventFrame& ef, platform::engine::SceneObject& vfx) {
    DefaultRangerSkill::OnAfterVfxPlayed(ef, vfx);
    // Other effects of the skill pass through here too; only the held frame's effect is the line.
    if (&ef != vfxEventFrame) return;
    linkVfxObj = HeldEffect(vfx);
    const auto controllers = platform::engine::ComponentsInChildren<av::VfxAncient7005Controller>(vfx);
    // An effect without the controller leaves the pointer empty; the line is then not steered,
    // while the drain goes on.
    if (!controllers.empty()) vfxController = controllers.front();
    // A tether that broke before its line played shows none.
    if (linkBreaked) linkVfxObj.End();
}

void Ancient7005Skill::OnUpdate(float dt) {
    DefaultRangerSkill::OnUpdate(dt);
    if (targetId) {
        // Breaking by range leaves both head markers in place until the skill ends; the death
        // check below also removes the target's.
        if (!IsValidRange()) linkBreaked = true;
        if (!IsValidTarget()) {
            linkBreaked = true;
            if (targetIndex && *targetIndex < headVfxObjs.size()) {
                headVfxObjs[*targetIndex].vfx.End();
                headVfxObjs.erase(headVfxObjs.begin() + static_cast<std::ptrdiff_t>(*targetIndex));
                // The entry is gone, so without this reset the following update would erase
                // whatever sits at the old index.
                targetIndex.reset();
            }
        }
    }
    // Linked at 1.5 seconds with a duration of 6, the tether still holds at 7.5 and breaks on the
    // first update after it.
    if (Elapsed() > activeTime + linkDuration) linkBreaked = true;
    if (targetId && !linkBreaked) {
        // The countdown starts at 0, so the first step falls on the first update that finds the
        // link intact.
        interval -= dt;
        if (interval <= 0.0f) {
            // The overshoot is not carried over: at an interval of 0.5 and updates of 0.2 seconds,
            // the next step comes on the third update, after 0.6 seconds. An interval of 0 gives a
            // step on each update.
            interval = info.interval;
            UpdateStats();
        }
        if (LineController() != nullptr) UpdateLink();
    }
    if (linkBreaked) linkVfxObj.End();
    // This runs for a broken tether as well, so the remaining markers keep following their pivots.
    // An effect or pivot that no longer resolves is passed over.
    for (VfxFollowTransform& head : headVfxObjs) {
        platform::engine::SceneObject* effect = head.vfx.Get();
        const platform::engine::SceneObject* pivot = head.target.Get();
        if (effect != nullptr && pivot != nullptr) effect->GetTransform().SetPosition(pivot->GetTransform().Position());
    }
}

bool Ancient7005Skill::IsValidRange() const {
    const std::optional<Vector3> hero = casterId ? BodyOf(*casterId) : std::nullopt;
    const std::optional<Vector3> target = targetId ? BodyOf(*targetId) : std::nullopt;
    // A fighter whose body point cannot be found counts as out of range, which breaks the tether.
    // A distance of exactly maxRange still holds.
    if (!hero || !target) return false;
    return Vector3::Distance(*hero, *target) <= info.maxRange;
}

bool Ancient7005Skill::IsValidTarget() const {
    const auto alive = [this](const std::optional<int32_t>& id) {
        // A missing id, world or entity counts as dead. OnUpdate relies on this: once the check
        // has passed, UpdateStats may dereference both ids and the world.
        const core::Entity* entity = id && EntityWorld() != nullptr ? EntityWorld()->GetEntity(*id) : nullptr;
        if (entity == nullptr) return false;
        const auto* health = entity->GetComponent<battle::HealthComponent>();
        return health == nullptr || health->IsAlive();
    };
    return alive(casterId) && alive(targetId);
}

void Ancient7005Skill::UpdateStats() {
    // The previous step is removed first because each step applies the whole sum, not an
    // increment. With 100 base attack and a bonus of 0.05, step 3 replaces the +10 of step 2 with
    // +15.
    ResetStats();
    const float a = SkillData().GetExtraStat(config::SkillExtraStatType::attackBonus);
    const float d = SkillData().GetExtraStat(config::SkillExtraStatType::defBonus);
    ++stackCount;
    const auto n = static_cast<float>(stackCount);
    // Both ids and the world must be present here; OnUpdate calls this only while the link is
    // intact.
    core::Entity* hero = EntityWorld()->GetEntity(*casterId);
    core::Entity* target = EntityWorld()->GetEntity(*targetId);
    auto* heroAttack = hero != nullptr ? hero->GetComponent<battle::AttackComponent>() : nullptr;
    auto* heroHealth = hero != nullptr ? hero->GetComponent<battle::HealthComponent>() : nullptr;
    auto* targetAttack = target != nullptr ? target->GetComponent<battle::AttackComponent>() : nullptr;
    auto* targetHealth = target != nullptr ? target->GetComponent<battle::HealthComponent>() : nullptr;
    // The original values are used, not the current ones, so earlier steps and other buffs do not
    // compound. Each fighter's amount comes from their own base, so the hero's gain need not equal
    // the target's loss.
    casterAttackBonus = heroAttack != nullptr ? a * heroAttack->originalAttackDamage * n : 0.0f;
    casterDefBonus = heroHealth != nullptr ? d * heroHealth->originalDef * n : 0.0f;
    targetAttackBonus = targetAttack != nullptr ? a * targetAttack->originalAttackDamage * n : 0.0f;
    targetDefBonus = targetHealth != nullptr ? d * targetHealth->originalDef * n : 0.0f;
    if (heroAttack != nullptr) changes.casterAttack = heroAttack->AddChange(AttackStat::AttackDamage, casterAttackBonus);
    if (heroHealth != nullptr) changes.casterDef = heroHealth->AddChange(HealthStat::Def, casterDefBonus);
    if (targetAttack != nullptr) {
        // The bonus is stored without the minus, which is applied only to the change, so
        // TargetAttackBonus reports the size of the loss.
        changes.targetAttack = targetAttack->AddChange(AttackStat::AttackDamage, -targetAttackBonus);
    }
    if (targetHealth != nullptr) changes.targetDef = targetHealth->AddChange(HealthStat::Def, -targetDefBonus);
}

void Ancient7005Skill::ResetStats() {
    // Without a world the handles are kept, as nothing could be taken back.
    if (EntityWorld() == nullptr) return;
    const auto takeBack = [this](const std::optional<int32_t>& id, std::optional<battle::StatChangeHandle>& attack,
                                 std::optional<battle::StatChangeHandle>& def) {
        core::Entity* entity = id ? EntityWorld()->GetEntity(*id) : nullptr;
        if (entity != nullptr && attack) {
            if (auto* component = entity->GetComponent<battle::AttackComponent>()) component->RemoveChange(*attack);
        }
        if (entity != nullptr && def) {
            if (auto* component = entity->GetComponent<battle::HealthComponent>()) component->RemoveChange(*def);
        }
        // Handles are dropped even when the entity or component is gone, so a repeated call cannot
        // remove the same change twice.
        attack.reset();
        def.reset();
    };
    takeBack(casterId, changes.casterAttack, changes.casterDef);
    takeBack(targetId, changes.targetAttack, changes.targetDef);
}

void Ancient7005Skill::UpdateLink() {
    av::VfxAncient7005Controller* line = LineController();
    const std::optional<Vector3> hero = BodyOf(*casterId);
    const std::optional<Vector3> target = BodyOf(*targetId);
    if (line == nullptr || !hero || !target) return;
    const std::array<Vector3, 2> path{*hero, *target};
    line->SetPath(path);
    // The range is the share of maxRange in use: a distance of 3 out of 12 gives 0.25. A maxRange
    // of 0 or less gives 1 and avoids the division.
    line->SetRange(info.maxRange > 0.0f ? Vector3::Distance(*hero, *target) / info.maxRange : 1.0f);
}

void Ancient7005Skill::RemoveHeadVfxs() {
    for (VfxFollowTransform& head : headVfxObjs) head.vfx.End();
    headVfxObjs.clear();
    // The index points into the list just emptied and must not outlive it.
    targetIndex.reset();
}

void Ancient7005Skill::ReleaseAll() {
    ResetStats();
    // Set so that an update arriving after the release cannot apply a new step that nobody would
    // take back.
    linkBreaked = true;
    linkVfxObj.End();
    RemoveHeadVfxs();
}

std::optional<Vector3> Ancient7005Skill::BodyOf(int32_t entityId) const {
    const core::Entity* entity = EntityWorld() != nullptr ? EntityWorld()->GetEntity(entityId) : nullptr;
    if (entity == nullptr) return std::nullopt;
    // Range check and line both measure from this point, so the line's stretch matches the
    // distance that breaks the tether.
    return BodyPoint(*entity, StatusEffectLayer::Body);
}

av::VfxAncient7005Controller* Ancient7005Skill::LineController() const {
    // The controller may outlive this showing of a pooled effect, so the held effect is asked
    // first; otherwise a reused line could be steered from here.
    if (linkVfxObj.Get() == nullptr) return nullptr;
    return vfxController.lock().get();
}

}  // namespace skills::Ancient
