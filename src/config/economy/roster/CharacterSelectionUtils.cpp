#include "config/economy/roster/CharacterSelectionUtils.h"

#include <string>

#include "core/Errors.h"

namespace config {

CharacterCode CharacterSelectionUtils::GetCharacterCode(int32_t groupId) {
    if (groupId < 1 || groupId > 5) throw core::ArgumentError("Undinfined " + std::to_string(groupId));
    return static_cast<CharacterCode>(groupId - 1);
}

}  // namespace config
