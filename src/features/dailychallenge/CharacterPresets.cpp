/*
 * Splits the presets file into one JSON text per hero and builds a hero from such a text on
 * request. Read checks only that the four members are objects; their contents are first
 * interpreted in Convert, so a malformed hero shows up when its group is asked for, not when the
 * file is read.
 */
#include "features/dailychallenge/CharacterPresets.h"

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/json/Json.h"
#include "platform/json/JsonOperations.h"
#include "userdata/MainCharacterData.h"
#include "userdata/cloud/CirrusUserDataLoadingOperation.h"
#include "userdata/cloud/UserDataDecompressOperation.h"

namespace features {

CharacterPresets CharacterPresets::Read(std::string_view text) {
    const platform::json::Json file = platform::json::Parse(text);
    if (!file.is_object()) throw platform::Error("The character presets are no JSON object");
    CharacterPresets presets;
    // Writes the member back out as text, since the deserializer in Convert starts from a string.
    // The error carries the member's name only.
    const auto source = [&file](const char* member) {
        const auto found = file.find(member);
        if (found == file.end() || !found->is_object())
            throw platform::Error(fmt::format("The character presets have no hero object '{0}'", member));
        return platform::json::Dump(*found);
    };
    presets.character1Source = source("character1Source");
    presets.character2Source = source("character2Source");
    presets.character3Source = source("character3Source");
    presets.character4Source = source("character4Source");
    return presets;
}

std::shared_ptr<userdata::MainCharacterData> CharacterPresets::GetCharacterData(int32_t groupId) const {
    switch (groupId) {
        case 2: return Convert(character2Source);
        case 3: return Convert(character3Source);
        case 4: return Convert(character4Source);
        // Group 1 lands here along with numbers outside 2 to 4, such as 0 or 5.
        default: return Convert(character1Source);
    }
}

std::shared_ptr<userdata::MainCharacterData> CharacterPresets::Convert(const std::string& text) {
    // The text is parsed anew on each call, so a caller may alter the hero it gets without
    // changing the preset for the next one.
    auto hero = std::make_shared<userdata::MainCharacterData>(
        platform::json::JsonDeserializationOperation(text).Act<userdata::MainCharacterData>());
    // The postfix comes off before decompression, so that step works on a hero whose keys are
    // already plain.
    userdata::cloud::CirrusUserDataLoadingOperation::RemovePostfixFromDictionaryKeys(hero.get());
    userdata::cloud::UserDataDecompressOperation::DecompressCharacter(*hero);
    return hero;
}

}  // namespace features
