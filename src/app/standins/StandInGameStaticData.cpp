/*
 * Decides whether a boost item counts as used in a battle. The battle mode's own rule comes first,
 * and only modes without one fall back to the player's toggle.
 */
#include "app/standins/StandInGameStaticData.h"

#include "config/dungeon/IDungeonInfo.h"
#include "dungeon/mode/IBattleModeLogic.h"

namespace app {

using userdata::BoostItemType;

bool StandInGameStaticData::StoredToggle(BoostItemType type) const {
    const auto found = toggles.find(type);
    if (found != toggles.end()) return found->second;
    return type != BoostItemType::AutoTicket;
}

bool StandInGameStaticData::IsUsedBoostItem(BoostItemType type, config::BattleMode battleMode) {
    switch (battleMode) {
        case config::BattleMode::BloodyTower:
        case config::BattleMode::DailyChallenge: return type == BoostItemType::HpPotion;
        case config::BattleMode::Arena: return false;
        case config::BattleMode::RaidBoss: {
            if (type != BoostItemType::HpPotion || !battleModeLogic) return false;
            // Difficulty comes from the dungeon being entered, hence the check for a battle mode
            // first: a potion passes at 0 or 1 and fails at 2.
            const int difficulty = static_cast<int>(battleModeLogic->CurrentlyEnterDungeonInfo().GetDifficulty());
            return difficulty == 0 || difficulty == 1;
        }
        default: return StoredToggle(type);
    }
}

}  // namespace app
