/*
 * Answers crafting from two sources: rune rolls pass to the battle's random rewards, and a
 * material's type and rarity are read from the craft table.
 */
#include "app/standins/StandInCrafting.h"

#include "app/standins/StandInBinding.h"
#include "config/economy/crafting/CraftConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/RandomRewards.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

std::optional<userdata::Rune> StandInCrafting::GenerateRandomRune(int32_t randomRuneId) {
    return rolls ? rolls->GenerateRandomRune(randomRuneId) : std::nullopt;
}

std::optional<std::pair<userdata::CraftingMaterialType, config::Rarity>> StandInCrafting::GetMaterialInfo(
    int32_t configId) {
    // The source is called on each lookup, so a configuration swapped later is seen. A missing
    // source, manager, table or row ends in no value.
    const auto tables = configs ? configs() : nullptr;
    const auto crafting = tables ? tables->GetConfig<config::CraftConfig>() : nullptr;
    const config::CraftingMaterialInfo* info = crafting ? crafting->GetMaterialInfo(configId) : nullptr;
    if (info == nullptr) return std::nullopt;
    return std::make_pair(info->Type(), info->Rarity());
}

// The rolls are resolved now and kept. If they are not bound yet, rune requests give no value even
// after they are.
void BindStandInCrafting(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources) {
    BindIfAbsent<features::CraftingPort>(
        binder, bound, std::make_shared<StandInCrafting>(binder.TryGet<dungeon::RandomRewards>(), sources.configManager));
}

}  // namespace app
