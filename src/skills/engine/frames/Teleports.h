#pragma once

#include "skills/engine/EngineTypes.h"
#include "skills/engine/SkillRunner.h"

namespace skills {

class Character;
class Environment;
class EventFrame;

struct Teleports {
    // A Teleport frame's runner, made at the cast so that it can fix its
    // destination and show its warning before the frame fires. It runs on
    // the skill's clock: it tracks the destination once, warns once and lands
    // once, at the frame or, for a delayed teleport, at the appear time after
    // the caster vanished upward at the frame.
    class Teleport : public SkillRunner {
    public:
        Teleport(skills::EventFrame& ef, Character& caster, Environment& environment);

        const skills::EventFrame& EventFrame() const { return ef; }
        void Update(float dt) override;
        // A vanished caster lands at once when the skill ends before the
        // appear time.
        void OnSkillEnd() override;
        // The frame fires. Fails with "Teleport too soon" when the runner's
        // clock has not reached the frame's time.
        void PerformTeleport();
        // The landing.
        void TeleportAction();
        // The first enemy, in world order, within 999 units; none without.
        Character* GetTarget() const;
        Vector3 GetTargetPosition() const;
        Vector3 GetTargetPosition(const Character* target) const;
        Vector3 GetRandomPositionAroundTarget() const;
        float GetTargetFacingDirection(const Character* target) const;
        // One battle draw; true for the left side of the target.
        bool IsTeleportToLeftSide(float leftLength, float rightLength, float targetFacingDirection,
                                  Vector3 targetPos) const;

        bool TargetTracked() const { return targetTracked; }
        Vector3 TrackedPosition() const { return trackedPosition; }

    private:
        bool IsDelayed() const;
        void Track();
        void PlayNotification();

        skills::EventFrame& ef;
        Character& caster;
        Environment& environment;
        float elapsed = 0.0f;
        bool notificationPlayed = false;
        bool targetTracked = false;
        bool vanished = false;
        bool isAppear = false;
        Vector3 trackedPosition{};
        float mostLeftX;
        float mostRightX;
    };
};

}  // namespace skills
