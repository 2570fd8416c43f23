#pragma once

#include <cstdint>
#include <string>

#include "helpers/EnumNames.h"

namespace userdata {
class MainCharacterData;
class UserData;
}  // namespace userdata

namespace config {

// The hero groups as the hero roster codes them.
enum class CharacterCode : int32_t { Daz = 0, Ruzoz = 1, Dorav = 2, Mount = 3, Char5 = 4 };

constexpr auto EnumNames(CharacterCode) {
    using E = CharacterCode;
    return helpers::MakeEnumNames<E>("CharacterCode", {
        {E::Daz, "Daz"},
        {E::Ruzoz, "Ruzoz"},
        {E::Dorav, "Dorav"},
        {E::Mount, "Mount"},
        {E::Char5, "Char5"},
    });
}

// The roster's hero codes against hero groups, which heroes can be played,
// and their names and avatars. Every roster hero has sub-id 1.
struct CharacterSelectionUtils {
    static constexpr int32_t kRosterSubId = 1;

    // Daz, Ruzoz, Dorav and Mount; Char5 has a tab but can be neither
    // created nor selected.
    static bool IsCharacterAvailable(CharacterCode code);
    // Groups 1 to 5; any other group throws core::ArgumentError "Undinfined "
    // and the group id.
    static CharacterCode GetCharacterCode(int32_t groupId);
    // The group id of any of the five codes, Daz 1 to Char5 5; another value
    // throws core::ArgumentError "Undifined group id: " and the value.
    static int32_t GetCharacterId(CharacterCode code);
    // For an available code: true with its group id and the roster sub-id;
    // false, leaving both alone, for an unavailable one.
    static bool GetCharacterId(CharacterCode code, int32_t& groupId, int32_t& subId);
    // The account's hero of an available code; null for an unavailable code
    // or a hero the account does not hold.
    static userdata::MainCharacterData* FindCharacter(const userdata::UserData& userData, CharacterCode code);

    // The avatar sprite: "icon_avatar_random" for an unavailable code.
    static std::string GetAvatar(CharacterCode code);
    // The localised "CHARACTER_<group>_FULLNAME"; for a value outside the
    // five codes, an empty text (logged).
    static std::string GetCharacterFullName(CharacterCode code);
    // The full name up to its first blank, the whole name without one.
    static std::string GetCharacterFirstName(CharacterCode code);
    // The full name after its first word and the blank behind it; empty for
    // a one-word name.
    static std::string GetCharacterLastName(CharacterCode code);
};

}  // namespace config
