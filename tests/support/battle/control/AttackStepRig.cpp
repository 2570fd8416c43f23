#include "support/battle/control/AttackStepRig.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "battle/control/StateName.h"
#include "battle/templates/MainCharacterTemplate.h"

namespace battle::testing {

std::shared_ptr<skills::SkillEventFrameConfig> SkillRecordsOf(const std::string& skillId, float scaleTime,
                                                              int activeFrame, int recoveryFrame, int lengthFrame,
                                                              int runIgnoreStartFrame, int runIgnoreEndFrame) {
    skills::SkillConfig sc;
    sc.skillStatsId = skillId;
    sc.scaleTime = scaleTime;
    sc.animationActiveFrame = activeFrame;
    sc.animationRecoveryFrame = recoveryFrame;
    sc.animationLengthInFrame = lengthFrame;
    sc.runIgnoreInputWindowStartFrame = runIgnoreStartFrame;
    sc.runIgnoreInputWindowEndFrame = runIgnoreEndFrame;
    auto records = std::make_shared<skills::SkillEventFrameConfig>();
    records->EditSkillConfigs().push_back(std::move(sc));
    return records;
}

AttackStepRig::AttackStepRig(const HeroStateMachine::TransitionTable& table)
    : harness(rig.log, nullptr, table), machine(harness.machine) {
    harness.Reach({StateName::IDLE});
    machine.ListenToStateTransition([this](std::string_view from, std::string_view to, bool) {
        trace.push_back(fmt::format("{} {}>{}", step, from, to));
    });
}

skills::EquippedSkills::Slot AttackStepRig::Slot(const std::string& skillId, int activeFrame, int recoveryFrame,
                                                 int lengthFrame, int runIgnoreStartFrame, int runIgnoreEndFrame,
                                                 float bonusScaleTime, float scaleTime) {
    // Each slot its own records, so a slot's record stays where it is.
    const auto records = SkillRecordsOf(skillId, scaleTime, activeFrame, recoveryFrame, lengthFrame,
                                        runIgnoreStartFrame, runIgnoreEndFrame);
    // Attack skills are channelled while they play, so breaking off a strike
    // stops them.
    rig.world.factory->Define(skillId, [this, skillId] {
        rig.log.Add("character.CastSkill(" + skillId + ")");
        return rig.world.MakeSkill(1.0f, 1.0f, skillId);
    });
    skills::testing::SkillTestWorld::AllowCasting(*rig.character, skillId);
    return MainCharacterTemplate::CreateEquipSkill(skillId, records, bonusScaleTime);
}

std::string AttackStepRig::HeroAndSkillCalls() const {
    std::vector<std::string> calls;
    for (const std::string& entry : rig.Calls()) {
        if (entry.starts_with("hero.") || entry.starts_with("character.") || entry.ends_with(" OnFinish")) {
            calls.push_back(entry);
        }
    }
    return fmt::format("{}", fmt::join(calls, ", "));
}

void AttackStepRig::Apply(const std::vector<Held>& script, int at, bool landing) {
    for (const Held& held : script) {
        if (at < held.from || at > held.to || (held.press == Press::Land) != landing) continue;
        switch (held.press) {
            case Press::Attack: rig.input.attack = true; break;
            case Press::Jump: rig.input.jump = true; break;
            case Press::Dash: rig.input.dash = true; break;
            case Press::Run: rig.input.run = true; break;
            case Press::RunBack:
                rig.input.run = true;
                rig.input.runInOppositeDirection = true;
                break;
            case Press::Land: rig.event.FallEnds(); break;
        }
    }
}

std::string AttackStepRig::Play(const std::vector<Held>& script, int steps) {
    trace.clear();
    for (int n = 1; n <= steps; ++n) {
        step = n;
        rig.input.ReleaseAll();
        Apply(script, n, false);
        machine.Update(STEP);
        Apply(script, n, true);
    }
    return fmt::format("{}", fmt::join(trace, ", "));
}

}  // namespace battle::testing
