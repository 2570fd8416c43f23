#pragma once

#include "battle/ai/actions/AbsAction.h"

namespace battle {

// Presses a fixed skill button at its start and lets it go two ticks later.
// It wakes only with the target in front (checkisInFrontOf) and within
// hasTargetInRangeX on x (0: anywhere), outside the "Skill" state and once
// the fighter's shared skill cooldown has run out, which its start sets.
class CastSkill1Action : public AbsAction {
public:
    using AbsAction::AbsAction;

    static const RecordTunables<ActionConfig, CastSkill1Action>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnChangeToAwake(bool cancelAnimation) override;
    void OnExcute() override;
    void OnExcute(float deltaTime) override;
    void OnExit() override;
    bool IsExit() const override { return exitConditions.empty() && flag; }
    bool AwakeCondition() override;

    // The press this class sends; the release is the value after it.
    virtual ActionType InPutSkill() const { return ActionType::CAST_SKILL1; }
    virtual int32_t SkillConfigOrder() const { return 1; }

    bool checkisInFrontOf = false;
    float hasTargetInRangeX = 0.0f;
    float cooldownAllSkill = 0.0f;
    bool flag = false;
    int32_t delayFrameRelease = 2;
    int32_t frame = 1;
    bool hasReleaseInput = false;

private:
    void SendRelease();
};

// The skill button kOrder (2 to 12).
template <int32_t kOrder>
class CastSkillButtonAction final : public CastSkill1Action {
public:
    static_assert(kOrder >= 2 && kOrder <= 12);
    using CastSkill1Action::CastSkill1Action;

    ActionType InPutSkill() const override { return static_cast<ActionType>(7 + 2 * kOrder); }
    int32_t SkillConfigOrder() const override { return kOrder; }
};

using CastSkill2Action = CastSkillButtonAction<2>;
using CastSkill3Action = CastSkillButtonAction<3>;
using CastSkill4Action = CastSkillButtonAction<4>;
using CastSkill5Action = CastSkillButtonAction<5>;
using CastSkill6Action = CastSkillButtonAction<6>;
using CastSkill7Action = CastSkillButtonAction<7>;
using CastSkill8Action = CastSkillButtonAction<8>;
using CastSkill9Action = CastSkillButtonAction<9>;
using CastSkill10Action = CastSkillButtonAction<10>;
using CastSkill11Action = CastSkillButtonAction<11>;
using CastSkill12Action = CastSkillButtonAction<12>;

}  // namespace battle
