/*
 * Converts between zero-based hero codes and one-based group ids, and builds names, avatars and
 * account lookups on top of that. Two tests of different width steer it: the roster range covers
 * five codes, while availability covers four. Group ids are derived in one place, which the name
 * and account lookups both go through.
 */
#include "config/economy/roster/CharacterSelectionUtils.h"

#include <string>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "userdata/UserData.h"

namespace config {

namespace {

// An enum with a fixed underlying type can hold any int32_t, so the range is tested on the number.
// This relies on the codes having no gaps between Daz and Char5.
bool IsRosterCode(CharacterCode code) {
    const auto value = static_cast<int32_t>(code);
    return value >= static_cast<int32_t>(CharacterCode::Daz) && value <= static_cast<int32_t>(CharacterCode::Char5);
}

}  // namespace

bool CharacterSelectionUtils::IsCharacterAvailable(CharacterCode code) {
    switch (code) {
        case CharacterCode::Daz:
        case CharacterCode::Ruzoz:
        case CharacterCode::Dorav:
        case CharacterCode::Mount: return true;
        default: return false;
    }
}

CharacterCode CharacterSelectionUtils::GetCharacterCode(int32_t groupId) {
    // Checked before the cast, which would accept any number without complaint. Group 5 becomes
    // code 4, Char5.
    if (groupId < 1 || groupId > 5) throw core::ArgumentError("Undinfined " + std::to_string(groupId));
    return static_cast<CharacterCode>(groupId - 1);
}

int32_t CharacterSelectionUtils::GetCharacterId(CharacterCode code) {
    if (!IsRosterCode(code))
        throw core::ArgumentError("Undifined group id: " + std::to_string(static_cast<int32_t>(code)));
    return static_cast<int32_t>(code) + 1;
}

bool CharacterSelectionUtils::GetCharacterId(CharacterCode code, int32_t& groupId, int32_t& subId) {
    // Availability is tested before either output is written. The four available codes all lie in
    // the roster range, so the call below cannot throw.
    if (!IsCharacterAvailable(code)) return false;
    groupId = GetCharacterId(code);
    subId = kRosterSubId;
    return true;
}

userdata::MainCharacterData* CharacterSelectionUtils::FindCharacter(const userdata::UserData& userData,
                                                                   CharacterCode code) {
    int32_t groupId = 0;
    int32_t subId = 0;
    if (!GetCharacterId(code, groupId, subId)) return nullptr;
    return userData.FindCharacterWithGroupId(groupId, subId);
}

std::string CharacterSelectionUtils::GetAvatar(CharacterCode code) {
    switch (code) {
        case CharacterCode::Daz: return "icon_avatar_max";
        case CharacterCode::Ruzoz: return "icon_avatar_ruzoz";
        case CharacterCode::Dorav: return "icon_avatar_dorav";
        case CharacterCode::Mount: return "icon_avatar_mount";
        default: return "icon_avatar_random";
    }
}

std::string CharacterSelectionUtils::GetCharacterFullName(CharacterCode code) {
    // Tested here first because GetCharacterId would throw for such a code. Dorav, code 2, gives
    // "CHARACTER_3_FULLNAME".
    if (!IsRosterCode(code)) {
        core::DLog::LogError("Character Undifined: " + std::to_string(static_cast<int32_t>(code)));
        return {};
    }
    return av::LocalizationText::GetString("CHARACTER_" + std::to_string(GetCharacterId(code)) + "_FULLNAME", true);
}

std::string CharacterSelectionUtils::GetCharacterFirstName(CharacterCode code) {
    const std::string fullName = GetCharacterFullName(code);
    // Without a blank, find returns npos, and substr then takes the whole name.
    return fullName.substr(0, fullName.find(' '));
}

std::string CharacterSelectionUtils::GetCharacterLastName(CharacterCode code) {
    const std::string fullName = GetCharacterFullName(code);
    const std::size_t blank = fullName.find(' ');
    // The npos case needs its own branch: npos + 1 wraps to 0 and would return the whole name. "A
    // B C" gives "B C".
    return blank == std::string::npos ? std::string() : fullName.substr(blank + 1);
}

}  // namespace config
