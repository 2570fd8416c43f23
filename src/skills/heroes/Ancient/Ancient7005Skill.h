#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "battle/damage/StatChanges.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "skills/heroes/Ancient/RelicEffects.h"
#include "skills/kinds/DefaultRangerSkill.h"

namespace av {
class VfxAncient7005Controller;
}
namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Ancient {

// A relic's soul tether: the first enemy its shot hits is tied to the hero
// by a line; every interval the hero gains, and the enemy loses, a growing
// multiple of their base attack and defence (step n: n times the relic's
// bonuses), until the tether breaks (beyond the range, a death, or the
// relic's duration after linking), which removes the line and stops the
// drain. The last step's changes stay until the skill ends: however it ends
// (finish, interruption, the hero's death, the battle's end) both fighters
// get back exactly what was taken or given, and every effect it showed goes
// back to its pool. One tether per cast: later first contacts are ignored.
class Ancient7005Skill : public DefaultRangerSkill {
public:
    struct SkillInfo {
        // The longest hero-to-target distance the tether survives; also the
        // stretch at which the line is at its width curve's end.
        float maxRange = 0.0f;
        // Seconds between drain steps.
        float interval = 0.0f;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // A head effect and the head pivot it follows.
    struct VfxFollowTransform {
        HeldEffect vfx;
        platform::engine::ObjectHandle target;
    };

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Ancient7005Skill(const Dependencies& dependencies);
    // Gives back what is still taken while the fighters are still there.
    ~Ancient7005Skill() override;

    // --- Overrides, in slot order ---
    // The first effect frame whose template carries the tether's line
    // controller is held back until a target is linked.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    void OnCast(skills::Character& caster) override;
    void OnFinish(skills::Character& caster) override;
    void OnProjectileHitTargetsForFirstTime(Projectile& projectile,
                                            std::span<skills::Character* const> hitTargets) override;
    void Interrupt() override;
    void OnDeath(skills::Character* attacker) override;
    void OnUpdate(float dt) override;
    void OnAfterVfxPlayed(EventFrame& ef, platform::engine::SceneObject& vfx) override;

    // --- Its own steps ---
    void Activate(skills::Character& target);
    // The hero within maxRange of the target.
    bool IsValidRange() const;
    // Hero and target both alive (one without health counts as alive).
    bool IsValidTarget() const;
    void UpdateStats();
    void UpdateLink();
    // Takes back the last drain step; the bonus amounts are kept.
    void ResetStats();
    void RemoveHeadVfxs();

    const SkillInfo& Info() const { return info; }
    std::optional<int32_t> TargetId() const { return targetId; }
    bool IsLinkBroken() const { return linkBreaked; }
    int32_t StackCount() const { return stackCount; }
    float CasterAttackBonus() const { return casterAttackBonus; }
    float CasterDefBonus() const { return casterDefBonus; }
    float TargetAttackBonus() const { return targetAttackBonus; }
    float TargetDefBonus() const { return targetDefBonus; }
    // The line shown; none before the link or once it broke.
    platform::engine::SceneObject* LinkVfx() const { return linkVfxObj.Get(); }
    const std::vector<VfxFollowTransform>& HeadVfxs() const { return headVfxObjs; }

private:
    // The changes of one drain step on both fighters.
    struct StepChanges {
        std::optional<battle::StatChangeHandle> casterAttack;
        std::optional<battle::StatChangeHandle> casterDef;
        std::optional<battle::StatChangeHandle> targetAttack;
        std::optional<battle::StatChangeHandle> targetDef;
    };

    void PlayOnHeadVfx(int32_t entityId, EffectPathIndex epi, bool isTarget);
    // The changes and the effects given back, the tether broken for good.
    void ReleaseAll();
    std::optional<Vector3> BodyOf(int32_t entityId) const;
    av::VfxAncient7005Controller* LineController() const;

    SkillInfo info;
    // Until the link is made.
    std::unique_ptr<EventFrame> heldVfxEventFrame;
    // The line frame, to know its effect when it plays.
    const EventFrame* vfxEventFrame = nullptr;
    // The line controller of the played line effect.
    std::weak_ptr<av::VfxAncient7005Controller> vfxController;
    std::optional<int32_t> casterId;
    std::optional<int32_t> targetId;
    float casterAttackBonus = 0.0f;
    float casterDefBonus = 0.0f;
    float targetAttackBonus = 0.0f;
    float targetDefBonus = 0.0f;
    StepChanges changes;
    int32_t stackCount = 0;
    HeldEffect linkVfxObj;
    std::vector<VfxFollowTransform> headVfxObjs;
    std::optional<std::size_t> targetIndex;
    float interval = 0.0f;
    float activeTime = std::numeric_limits<float>::max();
    float linkDuration = std::numeric_limits<float>::max();
    bool linkBreaked = false;
};

}  // namespace skills::Ancient
