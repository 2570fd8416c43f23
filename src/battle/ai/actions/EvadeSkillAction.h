#pragma once

#include <memory>
#include <optional>
#include <string>

#include "battle/ai/AISubscriptions.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/actions/EvadeSkillLogics.h"

namespace battle {

// Dodges the skill the target cast last: when the fighter stands in that
// skill's known hit box at the awake, it dashes (towards the caster, or away
// from it with disableApproachTarget, turning back near the camera's
// edges); otherwise it does nothing and ends at once.
class EvadeSkillAction final : public AbsAction {
public:
    // Listens to the battle's casts for as long as the action lives.
    EvadeSkillAction(NewMonsterAIComponent& aiComponent, const ActionConfig& config);
    static const RecordTunables<ActionConfig, EvadeSkillAction>& Fields();

    void MapValue(const ActionConfig& config) override;
    void OnChangeToAwake(bool cancelAnimation) override;
    void OnExcute() override;
    void OnExcute(float deltaTime) override;
    void OnExit() override;
    bool IsExit() const override;

    // The id of the last skill the current target cast; none before it casts.
    const std::optional<std::string>& SkillId() const { return skillId; }
    const AbsEvadeSkillLogic* Logic() const { return logic.get(); }

    PairView originalDuration;
    bool disableApproachTarget = false;

private:
    std::unique_ptr<AbsEvadeSkillLogic> GeneratEvadeSkillLogic() const;

    std::unique_ptr<AbsEvadeSkillLogic> logic;
    std::optional<std::string> skillId;
    AISubscriptions subscriptions;
};

}  // namespace battle
