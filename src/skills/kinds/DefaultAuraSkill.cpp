/*
 * Holds buff frames out of the timeline and replays copies of them at intervals while the skill's
 * elapsed time is inside a window. The constructor derives the window from the configuration's
 * extras, AddEventFrame sorts frames into held or ordinary, and OnUpdate counts down and sends a
 * clone of each held frame through the base class's AddEventFrame, which bypasses the holding.
 */
#include "skills/kinds/DefaultAuraSkill.h"

#include <utility>

#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills {

const platform::json::FieldTable<DefaultAuraSkill::SkillInfo>& DefaultAuraSkill::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("DefaultAuraSkill.SkillInfo")
                                  .Field("auraInterval", &SkillInfo::auraInterval)
                                  .Field("activeFrame", &SkillInfo::activeFrame)
                                  .Field("duration", &SkillInfo::duration);
    return table;
}

DefaultAuraSkill::DefaultAuraSkill(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {
    const SkillConfig& config = Required(SkillData().SkillConfig().get(), "skillConfig");
    info = DecodeSkillExtras<SkillInfo>(config.extras);
    // Only the opening is scaled: activeFrame 1.2 at scaleTime 2 opens the window at 0.6, and
    // duration 3 closes it at 3.6.
    activeTime = info.activeFrame / config.scaleTime;
    deactiveTime = activeTime + info.duration;
}

void DefaultAuraSkill::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (!isInitBuffDone && eventFrame != nullptr && eventFrame->Type() == EventType::Buff) {
        buffEventFrames.push_back(std::move(eventFrame));
        return;
    }
    DefaultMeleeSkill::AddEventFrame(std::move(eventFrame));
}

void DefaultAuraSkill::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    interval -= dt;
    if (interval > 0.0f) return;
    if (Elapsed() < activeTime || Elapsed() > deactiveTime) return;
    // The overshoot is dropped: with auraInterval 0.5 and updates of 0.2, the next application
    // comes three updates, or 0.6 seconds, later.
    interval = info.auraInterval;
    for (const std::unique_ptr<EventFrame>& buff : buffEventFrames) ActivateBuff(*buff);
}

void DefaultAuraSkill::ActivateBuff(const EventFrame& buffEventFrame) {
    std::unique_ptr<EventFrame> application = EventFrame::CloneFromOtherBuff(buffEventFrame);
    application->SetFrame(0.0f);
    DefaultMeleeSkill::AddEventFrame(std::move(application));
}

}  // namespace skills
