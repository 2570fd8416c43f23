#pragma once

#include <memory>
#include <string_view>

#include "core/fsm/State.h"

namespace skills {
class Character;
}

namespace battle {

class UserInput;

// Hero 3's chaining of the arcane form's skills around "Skill": during the
// arcane dash a backwards run goes back and a castable arcane ray or blast
// cuts the dash and is cast in its place; an arcane blast whose channelling
// ends while attack is held flows once into the arcane ray when the ray can
// be cast. Otherwise the wrapped state runs.
class Character3SkillDecorator final : public core::State {
public:
    static constexpr std::string_view ARCANE_DASH_SKILL_ID = "3_2_10";
    static constexpr std::string_view ARCANE_RAY_SKILL_ID = "3_2_1001";
    static constexpr std::string_view ARCANE_BLAST_SKILL_ID = "3_2_1002";

    Character3SkillDecorator(std::shared_ptr<core::State> origin, UserInput& userInput, skills::Character& character)
        : origin(std::move(origin)), userInput(userInput), character(character) {}

    std::string_view Name() const override { return origin->Name(); }
    void Execute(float dt, core::StateMachine& stateMachine) override;
    void Enter(bool resume, std::string_view fromStateName) override { origin->Enter(resume, fromStateName); }
    void Exit() override;

private:
    bool IsOngoing(std::string_view skillId) const;
    // True when the arcane dash was cut (the step is over).
    bool CutArcaneDash(core::StateMachine& stateMachine);
    // True when the finished blast flowed into the ray.
    bool FollowUpArcaneBlast();

    std::shared_ptr<core::State> origin;
    UserInput& userInput;
    skills::Character& character;
    bool isArcaneBlastSkillOngoing = false;
    bool isArcaneBlastJustFinishChanneling = false;
};

}  // namespace battle
