#include "support/battle/control/AttackStepRig.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "battle/control/StateName.h"
#include "battle/templates/MainCharacterTemplate.h"

namespace battle::testing {

namespace {

// A state that only keeps its name.
class MarkerState final : public core::State {
public:
    explicit MarkerState(std::string_view name) : name(name) {}
    std::string_view Name() const override { return name; }
    void Execute(float, core::StateMachine&) override {}
    void Enter(bool, std::string_view) override {}
    void Exit() override {}

private:
    std::string name;
};

// The generic hero's rows.
const std::vector<std::pair<std::string_view, std::vector<std::string>>>& HeroRows() {
    static const std::vector<std::pair<std::string_view, std::vector<std::string>>> rows = {
        {StateName::SPAWN, {"Idle", "Die"}},
        {StateName::IDLE, {"Run", "Dash", "JumpFall", "ComboAttack2", "Skill", "Modifier", "Die"}},
        {StateName::RUN, {"Idle", "Dash", "JumpFall", "ComboAttack2", "Modifier", "Die", "Skill"}},
        {StateName::JUMP_FALL, {"JumpFall", "Dash", "JumpAttack1", "Modifier", "Die", "Skill"}},
        {StateName::DASH, {"JumpFall", "DashAttack1", "Modifier", "Die", "JumpAttack1", "Skill"}},
        {StateName::DASH_ATTACK_1, {"JumpFall", "Die", "Skill"}},
        {StateName::JUMP_ATTACK_1, {"JumpAttack2", "Modifier", "Die", "Skill", "Dash"}},
        {StateName::JUMP_ATTACK_2, {"Modifier", "Die", "Skill"}},
        {StateName::COMBO_ATTACK_1, {"ComboAttack2", "Run", "JumpFall", "Dash", "Die", "Modifier"}},
        {StateName::COMBO_ATTACK_2,
         {"ComboAttack3", "Run", "JumpFall", "Dash", "Die", "Modifier", "ComboAttack2", "Skill"}},
        {StateName::COMBO_ATTACK_3,
         {"ComboAttack4", "Run", "JumpFall", "Dash", "Die", "Modifier", "ComboAttack2", "Skill"}},
        {StateName::COMBO_ATTACK_4, {"ComboAttack2", "Die", "Modifier", "JumpFall", "Dash", "Skill"}},
        {StateName::MODIFIER, {"Die", "Skill"}},
        {StateName::SKILL, {"Modifier", "Die"}},
    };
    return rows;
}

}  // namespace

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
    records->skillConfigs.push_back(std::move(sc));
    return records;
}

AttackStepRig::AttackStepRig(const std::vector<std::string_view>& missing)
    : machine(std::make_shared<MarkerState>(StateName::IDLE)) {
    for (std::string_view name :
         {StateName::IDLE, StateName::RUN, StateName::DASH, StateName::JUMP_FALL, StateName::DASH_ATTACK_1,
          StateName::JUMP_ATTACK_1, StateName::JUMP_ATTACK_2, StateName::COMBO_ATTACK_2, StateName::COMBO_ATTACK_3,
          StateName::COMBO_ATTACK_4, StateName::SKILL, StateName::MODIFIER, StateName::DIE}) {
        if (std::find(missing.begin(), missing.end(), name) != missing.end()) continue;
        machine.DefineState(name, std::make_shared<MarkerState>(name));
    }
    for (const auto& [from, to] : HeroRows()) machine.DefineTransition(from, to);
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

void AttackStepRig::Define(const std::shared_ptr<core::State>& state) { machine.DefineState(state->Name(), state); }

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
