#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/fsm/State.h"

namespace skills {
class Character;
class EquippedSkills;
}  // namespace skills

namespace battle {

class UserInput;

// Casts the skill the fighter asks for, in place of the state it wraps: when
// a castable skill that the white list allows is requested, the fighter's own
// moves still running (dash, dash attack, jump attacks, combo steps) are
// interrupted and the machine moves to "Skill" (taking the interrupted move's
// place in the history, else above the current state). Otherwise the wrapped
// state runs.
class SkillDecorator final : public core::State {
public:
    // The states that are the fighter's own moves.
    static const std::array<std::string_view, 9> STATE_NAMES;

    // The skills that may be cast from the wrapped state.
    class WhiteList {
    public:
        static WhiteList Any();
        static WhiteList One(std::string skillId);
        static WhiteList None();

        bool Contains(std::string_view skillId) const;

    private:
        WhiteList(bool any, std::vector<std::string> skillIds) : any(any), skillIds(std::move(skillIds)) {}

        bool any;
        std::vector<std::string> skillIds;
    };

    // The fighter's moves are looked up in equippedSkills, which may be none
    // (a monster): then nothing is interrupted before a cast. Throws
    // NullReferenceError "Origin state is null", "user input is null" or
    // "character is null".
    SkillDecorator(std::shared_ptr<core::State> origin, UserInput* userInput, skills::Character* character,
                   WhiteList whiteList = WhiteList::Any(), const skills::EquippedSkills* equippedSkills = nullptr);

    std::string_view Name() const override { return origin->Name(); }
    void Execute(float dt, core::StateMachine& stateMachine) override;
    void Enter(bool resume, std::string_view fromStateName) override { origin->Enter(resume, fromStateName); }
    void Exit() override { origin->Exit(); }

private:
    bool IsSkillRequested(const core::StateMachine& stateMachine) const;
    // True when at least one move was interrupted.
    bool InterruptOwnMoves();

    std::shared_ptr<core::State> origin;
    UserInput* userInput;
    skills::Character* character;
    const skills::EquippedSkills* equippedSkills;
    WhiteList whiteList;
};

}  // namespace battle
