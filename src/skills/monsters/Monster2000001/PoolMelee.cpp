/*
 * Runs hitboxes on behalf of another skill and keeps the effects shown for them. A frame's address
 * links the steps: Spawn stores a position under it, the created hitbox takes that position, and
 * the finished hitbox is reported with it. The effect records use the same kind of key, so a frame
 * must stay alive while it has an entry.
 */
#include "skills/monsters/Monster2000001/PoolMelee.h"

#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/SkillUtils.h"
#include "skills/kinds/trajectories/StandstillTrajectory.h"

namespace skills::Monster2000001 {

void PoolMelee::OnProjectileFinishEvent(Projectile& projectile) {
    DefaultMeleeSkill::OnProjectileFinishEvent(projectile);
    listener.DespawnMeleeVfx(SkillUtils::GetEventFrameOfProjectile(projectile), projectile.Position());
}

void PoolMelee::PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) {
    mainSkill.PostModifierInfoAddition(ef, damageInfo);
}

void PoolMelee::OnProjectileCreated(Projectile& projectile) {
    DefaultMeleeSkill::OnProjectileCreated(projectile);
    const auto found = positions.find(&SkillUtils::GetEventFrameOfProjectile(projectile));
    if (found == positions.end()) return;
    // The position is read before the entry is erased. One entry serves one hitbox, so a further
    // one from the same frame keeps the trajectory the base gave it.
    projectile.SetTrajectory(std::make_unique<StandstillTrajectory>(found->second));
    positions.erase(found);
}

void PoolMelee::Spawn(std::unique_ptr<EventFrame> meleeFrame, Vector3 position) {
    // Stored before the frame is moved away, and before the timeline can create its hitbox.
    positions[meleeFrame.get()] = position;
    AddEventFrame(std::move(meleeFrame));
}

void PoolMelee::FinishWith(skills::Character& caster) {
    // Without a caster the companion was never cast, so there is nothing to finish.
    if (Caster() == nullptr) return;
    OnPreFinish(caster);
    OnFinish(caster);
    // The main skill stops ticking the companion: its standing hitboxes end now.
    for (const auto& hitbox : Projectiles()) {
        if (!hitbox->IsDestroyed()) hitbox->Destroy();
    }
}

void MeleeEffectRecords::Record(const EventFrame& meleeFrame, platform::engine::SceneObject& effect) {
    effects[&meleeFrame].emplace_back(effect);
}

std::optional<Vector3> MeleeEffectRecords::Release(const EventFrame& meleeFrame) {
    const auto found = effects.find(&meleeFrame);
    if (found == effects.end()) return std::nullopt;
    std::optional<Vector3> firstPosition;
    for (Ancient::HeldEffect& effect : found->second) {
        platform::engine::SceneObject* object = effect.Get();
        // Read before End hands the object back. Effects whose object is gone are skipped for the
        // position but still ended.
        if (object != nullptr && !firstPosition) firstPosition = object->GetTransform().Position();
        effect.End();
    }
    // With the entry gone, a second Release of the same frame answers none.
    effects.erase(found);
    return firstPosition;
}

void MeleeEffectRecords::ReleaseAll() {
    for (auto& [frame, held] : effects) {
        for (Ancient::HeldEffect& effect : held) effect.End();
    }
    effects.clear();
}

// Counts the held effects, not the frames: two frames with 2 and 3 effects give 5.
std::size_t MeleeEffectRecords::Count() const {
    std::size_t count = 0;
    for (const auto& [frame, held] : effects) count += held.size();
    return count;
}

}  // namespace skills::Monster2000001
