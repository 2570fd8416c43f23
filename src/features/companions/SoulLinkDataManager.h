#pragma once

#include <cstdint>
#include <map>

#include "config/economy/roster/CharacterSelectionUtils.h"

namespace features {

// The soul link's record of each hero group's power and level, kept in
// memory only, and the hero the soul-link screen asked the hero selection
// to show. One instance, registered in core::Service at start-up.
class SoulLinkDataManager final {
public:
    using CharacterCode = config::CharacterCode;

    struct CharacterStatus {
        int32_t power = -1;
        int32_t level = -1;
    };

    // Creates or updates the group's entry.
    void UpdateCharacterStatus(int32_t characterId, CharacterStatus status) { characterStatuses[characterId] = status; }
    // The recorded status, or power -1 and level -1 (not stored) for a group
    // without one.
    CharacterStatus GetCharacterStatus(int32_t characterId) const {
        const auto found = characterStatuses.find(characterId);
        return found == characterStatuses.end() ? CharacterStatus{} : found->second;
    }

    void SetCurrentCharacter(CharacterCode characterCode) { curCharacterCode = characterCode; }
    CharacterCode GetCurrentCharacter() const { return curCharacterCode; }
    void ResetCurrentCharacter() { curCharacterCode = CharacterCode::Daz; }

private:
    std::map<int32_t, CharacterStatus> characterStatuses;
    CharacterCode curCharacterCode = CharacterCode::Daz;
};

}  // namespace features
