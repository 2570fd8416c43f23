#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace skills {
class Character;
class EquippedSkills;
}  // namespace skills

namespace battle {

class Animation;
class Event;
class Hero;
class HeroStateMachine;
class Movement;
class UserInput;

// Which state machine a hero of a group and sub-id fights with. Each
// variant registers its row in RegisterHeroStateMachines.
class HeroStateMachineType {
public:
    // Builds and starts the machine of one variant.
    using Maker = std::function<std::unique_ptr<HeroStateMachine>(
        UserInput& userInput, Animation& animation, Movement& movement, Event& event_, Hero& hero,
        skills::Character& character, const skills::EquippedSkills& equippedSkills)>;

    // The variant of every sub-id of the group when subId is none.
    void Register(int32_t groupId, std::optional<int32_t> subId, Maker maker);

    // The maker of the hero's variant: a row of its group and sub-id, else
    // its group's row for every sub-id. Throws core::ArgumentError "Undefined
    // state machine for char of group 3 sub <sub>" for a group-3 sub-id
    // without a row and "Undefined state machine for char of group <group>"
    // for any other group without one.
    const Maker& Find(int32_t groupId, int32_t subId) const;

    // The shipped table.
    static const HeroStateMachineType& Shipped();

private:
    struct Row {
        int32_t groupId;
        std::optional<int32_t> subId;
        Maker maker;
    };
    std::vector<Row> rows;
};

// The shipped variants: hero group 1 fights with the plain hero machine,
// groups 2 and 4 with their own, group 3 with one machine a form (sub-ids 1
// and 2).
void RegisterHeroStateMachines(HeroStateMachineType& table);

}  // namespace battle
