#pragma once

#include <string>

#include "battle/ai/actions/AbsAction.h"

namespace battle {

// Presses the button of a given equipped skill, for fighters built from
// hero data (computer-driven hero copies): the skill is found once, when
// the action is built, among the fighter's equipped active skills (the last
// position holding it, up to the thirteenth button). It is enabled only for
// a found skill whose own cooldown allows a cast; it presses in every tick
// and lets go at its exit.
class McCastSkill1Action : public AbsAction {
public:
    static constexpr int32_t kButtons = 13;

    using AbsAction::AbsAction;

    static const RecordTunables<ActionConfig, McCastSkill1Action>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnChangeToAwake(bool cancelAnimation) override;
    bool IsEnable() const override;
    void OnExcute() override;
    void OnExcute(float deltaTime) override;
    void OnExit() override;
    bool IsExit() const override { return exitConditions.empty() && flag; }
    bool AwakeCondition() override;

    bool changeDirectionToTarget = false;
    int32_t skillId = 0;
    float cooldownAllSkill = 0.0f;
    std::string skillIdText;
    bool flag = false;
    int32_t delayFrameRelease = 2;
    int32_t frame = 1;
    bool hasReleaseInput = false;
    bool available = false;
    ActionType inputSkill = ActionType::CAST_SKILL1;

private:
    // The hero's group and sub-id joined with the skill number ("" without
    // hero data).
    std::string HeroSkillId(int32_t number) const;
    // The id whose cooldown gates the action.
    std::string CooldownSkillId() const;
};

// The classes 2 to 13 differ only by their name: the button comes from the
// configured skill.
template <int32_t kOrder>
class McCastSkillButtonAction final : public McCastSkill1Action {
public:
    static_assert(kOrder >= 2 && kOrder <= 13);
    using McCastSkill1Action::McCastSkill1Action;
};

// The seventh also writes an error line when an enemy starts it.
class McCastSkill7Action final : public McCastSkill1Action {
public:
    using McCastSkill1Action::McCastSkill1Action;

    void OnExcute() override;
    using McCastSkill1Action::OnExcute;
};

using McCastSkill2Action = McCastSkillButtonAction<2>;
using McCastSkill3Action = McCastSkillButtonAction<3>;
using McCastSkill4Action = McCastSkillButtonAction<4>;
using McCastSkill5Action = McCastSkillButtonAction<5>;
using McCastSkill6Action = McCastSkillButtonAction<6>;
using McCastSkill8Action = McCastSkillButtonAction<8>;
using McCastSkill9Action = McCastSkillButtonAction<9>;
using McCastSkill10Action = McCastSkillButtonAction<10>;
using McCastSkill11Action = McCastSkillButtonAction<11>;
using McCastSkill12Action = McCastSkillButtonAction<12>;
using McCastSkill13Action = McCastSkillButtonAction<13>;

}  // namespace battle
