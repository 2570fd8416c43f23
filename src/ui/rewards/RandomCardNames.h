#pragma once

#include <cstdint>
#include <string>

namespace config {
class ConfigManager;
}
namespace userdata {
struct ItemInfo;
}

namespace ui {

// The names of the random-reward cards, in the colour of the lowest rarity
// the card can give ("[RRGGBB]name[-]"). The id -1, a card the table does not
// hold and a missing table give the empty text.
namespace random_card {

std::string RandomEquipmentCardName(config::ConfigManager& configs, int32_t randomEquipmentConfigId);
// "<lowest rune rarity>_RUNE_CARD", or "_ORE_RUNE_CARD" for a card that can
// give a reforge rune, localised.
std::string RandomRuneCardName(config::ConfigManager& configs, int32_t randomRuneConfigId);
std::string RandomPetCardName(config::ConfigManager& configs, int32_t randomPetConfigId);

// The card name of a random equipment, rune or pet item (its value is the
// card's id); the empty text for any other kind.
std::string CardNameOf(config::ConfigManager& configs, const userdata::ItemInfo& item);

}  // namespace random_card

}  // namespace ui
