/*
 * Reads five texts from a table row and picks one by hero group and sub-id, logging pairs that
 * have no text.
 */
#include "config/registry/ConfigWithCharacter.h"

#include <fmt/format.h>

#include "config/registry/TableMaps.h"
#include "platform/json/Mapper.h"
#include "core/DLog.h"

namespace config {

const FieldTable<ConfigWithCharacter>& ConfigWithCharacter::JsonFields() {
    // Built once, on the first call; the quoted keys must match those in the table text, whatever
    // the members are called.
    static const auto fields = FieldTable<ConfigWithCharacter>("ConfigWithCharacter")
                                   .Field("character11", &ConfigWithCharacter::character11)
                                   .Field("character21", &ConfigWithCharacter::character21)
                                   .Field("character31", &ConfigWithCharacter::character31)
                                   .Field("character41", &ConfigWithCharacter::character41)
                                   .Field("character51", &ConfigWithCharacter::character51);
    return fields;
}

std::string ConfigWithCharacter::GetInfo(int groupId, int subId) const {
    // Group 3 is settled before the sub-id is looked at: (3, 7) gives character31, while (2, 7)
    // ends at the log line.
    if (groupId == 3) return character31;
    if (subId == 1) {
        switch (groupId) {
            case 1: return character11;
            case 2: return character21;
            case 4: return character41;
            case 5: return character51;
            // An unknown group with sub-id 1 leaves the switch and shares the log and answer of a
            // wrong sub-id.
            default: break;
        }
    }
    core::DLog::LogError(fmt::format("Not found config for character :{0} {1}", groupId, subId));
    // This is a four-letter text, not an empty one, so a test for emptiness does not detect the
    // miss.
    return "null";
}

std::vector<std::string> ConfigWithCharacter::GetAllConfig() const {
    return {character11, character21, character31, character41, character51};
}

}  // namespace config
