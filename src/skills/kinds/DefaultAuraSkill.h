#pragma once

#include <memory>
#include <vector>

#include "skills/kinds/DefaultMeleeSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills {

// A melee skill that lays its buffs on again and again: the buff frames of
// its timeline are held back and, inside an active window of the skill's
// time, all of them are applied at once every auraInterval seconds. Where
// each application lands is the buff frame's own business (its target mode,
// offset and area); the aura adds no area of its own.
class DefaultAuraSkill : public DefaultMeleeSkill {
public:
    // The tunables of the skill configuration's extras.
    struct SkillInfo {
        // Seconds between two applications.
        float auraInterval = 0.0f;
        // Where the active window opens, in seconds of skill time at speed 1
        // (divided by the configuration's playback speed).
        float activeFrame = 0.0f;
        // How long the window stays open, in seconds.
        float duration = 0.0f;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit DefaultAuraSkill(const Dependencies& dependencies);

    // Holds a buff frame back until the buffs are set up (isInitBuffDone);
    // every other frame joins the timeline.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The melee update, then an application when one is due inside the
    // window: the first at the first update at or after activeTime, then
    // every auraInterval seconds counted down in whole updates, none after
    // deactiveTime.
    void OnUpdate(float dt) override;

    // One application of one held-back buff: a copy of it at frame 0 joins
    // the timeline and fires at the next update.
    virtual void ActivateBuff(const EventFrame& buffEventFrame);

    const SkillInfo& Info() const { return info; }
    float ActiveTime() const { return activeTime; }
    float DeactiveTime() const { return deactiveTime; }
    const std::vector<std::unique_ptr<EventFrame>>& BuffEventFrames() const { return buffEventFrames; }

protected:
    // A subclass that adds its own buff frames through AddEventFrame sets it
    // first, so that they reach the timeline instead of being held back.
    bool isInitBuffDone = false;

private:
    SkillInfo info;
    std::vector<std::unique_ptr<EventFrame>> buffEventFrames;
    float interval = 0.0f;
    float activeTime;
    float deactiveTime;
};

}  // namespace skills
