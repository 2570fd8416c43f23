#include "skills/engine/CharacterStateMethods.h"

#include <algorithm>

#include "skills/engine/EnumValueSet.h"

namespace skills {

namespace {

using CharacterState = Character::CharacterState;

constexpr bool IsIn(std::span<const CharacterState> states, CharacterState state) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

// Every named state but Constructor must block or allow input; this holds at
// build time, so no state can ever be left unclassified.
constexpr bool EveryStateClassified() {
    for (const auto& member : helpers::EnumMembers<CharacterState>()) {
        if (member.value == CharacterState::Constructor) continue;
        const bool blocked = IsIn(CharacterStateMethods::INPUT_BLOCKED, member.value);
        const bool allowed = IsIn(CharacterStateMethods::INPUT_ALLOWED, member.value);
        if (blocked == allowed) return false;
    }
    return true;
}

static_assert(EveryStateClassified(), "every CharacterState must be classified as INPUT_BLOCKED or INPUT_ALLOWED");

}  // namespace

bool CharacterStateMethods::IsInputBlocked(CharacterState state) {
    return EnumValueSet<INPUT_BLOCKED>::Contains(state);
}

}  // namespace skills
