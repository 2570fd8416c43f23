#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/control/HeroStateMachine.h"
#include "core/fsm/StateMachine.h"
#include "skills/assembly/EquippedSkills.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "support/battle/control/ControlRig.h"
#include "support/battle/control/StateHarness.h"

namespace battle::testing {

// What a step script presses: one control, or the run held forwards or
// backwards, or a landing raised after the step's update.
enum class Press { Attack, Jump, Dash, Run, RunBack, Land };

// A press held from step `from` to step `to`, both counted (steps from 1).
struct Held {
    int from;
    int to;
    Press press;
};

// A press for one step.
inline Held At(int step, Press press) { return {step, step, press}; }

// The frames of the strikes the step tables play: active from frame 5,
// recovery from frame 11, 20 frames long. At 30 frames a second that is
// startup 4/30 s, active 7/30 s, recovery 9/30 s: in 20 ms steps an attack
// counts on steps 7 to 18, the active phase is over from step 19 and the
// strike from step 34. The ignore window of frames 4 to 7 covers steps 7 to
// 11. No bound falls on a step.
struct StrikeFrames {
    static constexpr int ACTIVE = 5;
    static constexpr int RECOVERY = 11;
    static constexpr int LENGTH = 20;
    static constexpr int IGNORE_START = 4;
    static constexpr int IGNORE_END = 7;
};

// Fighter records holding one skill with these frame numbers.
std::shared_ptr<skills::SkillEventFrameConfig> SkillRecordsOf(const std::string& skillId, float scaleTime,
                                                              int activeFrame, int recoveryFrame, int lengthFrame,
                                                              int runIgnoreStartFrame, int runIgnoreEndFrame);

// An attack state under test in a state harness of the generic hero's
// transitions (stand-ins for the other states), in "Idle": step scripts play
// it and the trace shows its own moves. The attack states' records are made
// from skill frame numbers by MainCharacterTemplate::CreateEquipSkill, as the
// game makes them.
class AttackStepRig {
public:
    static constexpr float STEP = 0.02f;

    // The harness has a state for every name the table holds.
    explicit AttackStepRig(const HeroStateMachine::TransitionTable& table = HeroStateMachine::HeroTransitions());

    // A skill record with these frame numbers (30 a second at scaleTime),
    // made castable on the rig's character as a skill channelled for its
    // whole second; its slot is made from it.
    skills::EquippedSkills::Slot Slot(const std::string& skillId, int activeFrame, int recoveryFrame, int lengthFrame,
                                      int runIgnoreStartFrame = 0, int runIgnoreEndFrame = 0,
                                      float bonusScaleTime = 0.0f, float scaleTime = 1.0f);

    // Puts the state in place of the stand-in of its name.
    void Define(std::shared_ptr<core::State> state) { harness.Put(std::move(state)); }
    // Moves the machine without a trace, to set up the history.
    void Push(std::string_view stateName) { machine.ChangeStateWithHistory(stateName); }

    // Runs the steps pressing what the script holds and answers the
    // transitions as "<step> <from>><to>", comma-separated.
    std::string Play(const std::vector<Held>& script, int steps);
    // The calls to the hero and the character, and the skills that ended, in
    // order, comma-separated.
    std::string HeroAndSkillCalls() const;

    ControlRig rig;
    StateHarness harness;
    core::StateMachine& machine;

private:
    void Apply(const std::vector<Held>& script, int step, bool landing);

    std::vector<std::string> trace;
    int step = 0;
};

}  // namespace battle::testing
