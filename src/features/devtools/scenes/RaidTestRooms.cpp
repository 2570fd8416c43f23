/*
 * Translates between the raid table's rooms and the two texts the raid test panels show, a lab
 * order and a difficulty name, in either direction.
 */
#include "features/devtools/scenes/RaidTestRooms.h"

#include <fmt/format.h>

#include <stdexcept>

#include "features/devtools/scenes/TestDungeonSkillRows.h"
#include "helpers/EnumNames.h"

namespace features {

RaidTestChoice LastRaidTestChoice(const config::RaidBossConfig* table, int32_t lastRoomId) {
    RaidTestChoice choice;
    const config::RaidBossConfig::Room* room = nullptr;
    if (table != nullptr && table->FindRoomById(lastRoomId == -1 ? 0 : lastRoomId, room)) {
        // A room whose mapId matches no lab still sets the difficulty below, while the lab keeps
        // its default "1".
        if (const config::RaidBossConfig::Lab* found = table->GetLabById(room->mapId)) choice.lab = std::to_string(found->order);
        choice.difficulty = helpers::EnumToString(room->GetDifficulty());
    }
    return choice;
}

const config::RaidBossConfig::Room& RaidTestRoom(const config::RaidBossConfig& table, const std::string& labOrder,
                                                 config::ScenarioDifficulty difficulty) {
    const int32_t order = ParseWholeNumber(labOrder);
    const config::RaidBossConfig::Lab* found = table.GetLabByOrder(order);
    if (found == nullptr) throw std::out_of_range(fmt::format("The raid table has no lab of order {0}", order));
    // The typed text is a lab's order, but rooms are searched by the lab's id, so the lab has to
    // be found first.
    const config::RaidBossConfig::Room* room = table.GetRoomByLabAndDifficulty(found->id, difficulty);
    if (room == nullptr)
        throw std::out_of_range(
            fmt::format("The raid table has no room of lab {0} at {1}", found->id, helpers::EnumToString(difficulty)));
    return *room;
}

}  // namespace features
