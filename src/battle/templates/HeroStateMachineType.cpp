/*
 * Maps a hero's group and sub-id to the function that builds its state machine. Rows are kept in a
 * flat list; a lookup prefers the row with the exact sub-id and falls back to the group's row
 * without one. The shared table is filled once, on first use, and handed out as const, so its
 * callers can look up but not register.
 */
#include "battle/templates/HeroStateMachineType.h"

#include <fmt/format.h>

#include "battle/control/Character2StateMachine.h"
#include "battle/control/Character3StateMachine.h"
#include "battle/control/Character3Sub2StateMachine.h"
#include "battle/control/Character4StateMachine.h"
#include "battle/control/HeroStateMachine.h"
#include "core/Errors.h"

namespace battle {

namespace {

// Heroes whose sub-ids fight differently; a missing sub-id names it.
constexpr int32_t kGroupWithFormsPerSubId = 3;

// The lambda captures nothing, so one stored maker can build machines for any number of heroes.
template <class Machine>
HeroStateMachineType::Maker MakerOf() {
    return [](UserInput& userInput, Animation& animation, Movement& movement, Event& event_, Hero& hero,
              skills::Character& character, const skills::EquippedSkills& equippedSkills)
               -> std::unique_ptr<HeroStateMachine> {
        return HeroStateMachine::Make<Machine>(userInput, animation, movement, event_, hero, character, equippedSkills);
    };
}

}  // namespace

void HeroStateMachineType::Register(int32_t groupId, std::optional<int32_t> subId, Maker maker) {
    rows.push_back(Row{groupId, subId, std::move(maker)});
}

// The reference points into rows, so a later Register on the same table may leave it dangling.
const HeroStateMachineType::Maker& HeroStateMachineType::Find(int32_t groupId, int32_t subId) const {
    const Row* groupRow = nullptr;
    for (const Row& row : rows) {
        if (row.groupId != groupId) continue;
        // An empty subId never equals a number, so a group-wide row cannot match here.
        if (row.subId == subId) return row.maker;
        // Remembers the first group-wide row but keeps scanning, because an exact row may be
        // registered after it.
        if (!row.subId && !groupRow) groupRow = &row;
    }
    if (groupRow) return groupRow->maker;
    if (groupId == kGroupWithFormsPerSubId)
        throw core::ArgumentError(fmt::format("Undefined state machine for char of group 3 sub {0}", subId));
    throw core::ArgumentError(fmt::format("Undefined state machine for char of group {0}", groupId));
}

const HeroStateMachineType& HeroStateMachineType::Shipped() {
    static const HeroStateMachineType table = [] {
        HeroStateMachineType shipped;
        RegisterHeroStateMachines(shipped);
        return shipped;
    }();
    return table;
}

// With these rows (1, 7) gets the plain machine, while (3, 5) has no row to fall back on and
// throws.
void RegisterHeroStateMachines(HeroStateMachineType& table) {
    table.Register(1, std::nullopt, MakerOf<HeroStateMachine>());
    table.Register(2, std::nullopt, MakerOf<Character2StateMachine>());
    table.Register(3, 2, MakerOf<Character3Sub2StateMachine>());
    table.Register(3, 1, MakerOf<Character3StateMachine>());
    table.Register(4, std::nullopt, MakerOf<Character4StateMachine>());
}

}  // namespace battle
