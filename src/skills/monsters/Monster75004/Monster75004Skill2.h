#pragma once

#include <memory>
#include <span>
#include <string>

#include "skills/kinds/DefaultMeleeSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster75004 {

// Monster 75004's dash into a slam: when the dash hitbox first touches
// enemies the monster lands on one of them, drawn at random, and slams; a
// dash that misses slams in place once its time is up.
class Monster75004Skill2 : public DefaultMeleeSkill {
public:
    struct Info {
        // The slam's animation.
        std::string dmgAnimName;
        // Seconds of the skill's clock at which the slam starts.
        float dmgDuration = 0.0f;

        static const platform::json::FieldTable<Info>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no Info.
    explicit Monster75004Skill2(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The first damage frame is the dash hitbox; every frame goes on.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The melee handling; the dash's first contact slams at the x of one of
    // the touched enemies (one battle draw).
    void OnProjectileHitTargets(Projectile& projectile, std::span<skills::Character* const> hitTargets) override;
    // The melee update; a dash still without contact at dmgDuration slams
    // where the caster stands.
    void OnUpdate(float dt) override;
    // True for every frame but the dash hitbox.
    bool ShouldPlayBeHitVfx(EventFrame& eventFrame, Projectile& projectile) override;

    // The dash stops, the caster stands at pos, plays the slam and the
    // clock is set to dmgDuration.
    void SkipToDamagePhase(Vector3 pos);

    const Info& GetInfo() const { return info; }
    bool Hited() const { return hited; }

private:
    Info info;
    bool hited = false;
    // The dash hitbox's frame; identity only.
    const EventFrame* eventFrame = nullptr;
};

}  // namespace skills::Monster75004
