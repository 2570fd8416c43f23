#pragma once

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/config/AIEnums.h"

namespace battle {

// How a mode action ends once its flag is executed.
enum class ModeExit {
    // By its exit conditions when it has some, else at once.
    ConditionsFirst,
    // At once, whatever its exit conditions.
    AtOnce,
};

// Switches the fighter's AI to the actions of one flag. Enabled until the
// AI has executed that flag; the start step makes the flag the active one,
// so the action fires once and waits for another mode to execute. Actions
// that force the bypass tunables switch whatever the fighter is doing.
template <AIFlag Flag, bool RequiresTarget, bool ForcesBypass, ModeExit Exit>
class ModeAction : public AbsAction {
public:
    using AbsAction::AbsAction;

    void MapValue(const ActionConfig& config) override {
        AbsAction::MapValue(config);
        if (ForcesBypass) bypassCheckState = bypassSkillState = true;
    }
    bool IsEnable() const override { return !GetAIComponent().HasExcuteFlag(Flag); }
    void OnExcute() override { GetAIComponent().AddFlag(Flag); }
    void OnExcute(float) override {}
    bool IsExit() const override {
        const bool executed = GetAIComponent().HasExcuteFlag(Flag);
        return Exit == ModeExit::AtOnce ? executed : exitConditions.empty() && executed;
    }
    bool IsRequireTarget() const override { return RequiresTarget; }
};

class NormalAction final : public ModeAction<AIFlag::NORMAL, false, false, ModeExit::ConditionsFirst> {
public:
    using ModeAction::ModeAction;
};

class RageAction final : public ModeAction<AIFlag::RAGE, true, true, ModeExit::ConditionsFirst> {
public:
    using ModeAction::ModeAction;
};

class BerserkAction final : public ModeAction<AIFlag::BESERK, false, true, ModeExit::ConditionsFirst> {
public:
    using ModeAction::ModeAction;
};

class FuryAction final : public ModeAction<AIFlag::FURY, false, true, ModeExit::AtOnce> {
public:
    using ModeAction::ModeAction;
};

// Its exit step does nothing in place of the base one.
class FortifyAction final : public ModeAction<AIFlag::FORTIFY, false, true, ModeExit::AtOnce> {
public:
    using ModeAction::ModeAction;
    void OnExit() override {}
};

}  // namespace battle
