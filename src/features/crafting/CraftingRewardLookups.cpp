/*
 * Answers the reward commands' crafting questions by forwarding them to sources looked up at each
 * call: the binder for rune rolls, the config source for the crafting table. The port may
 * therefore be bound before either source is ready.
 */
#include "features/crafting/CraftingRewardLookups.h"

#include <fmt/format.h>

#include "config/economy/crafting/CraftConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/RandomRewards.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

std::optional<userdata::Rune> CraftingRewardLookups::GenerateRandomRune(int32_t randomRuneId) {
    const auto rolls = binder.TryGet<dungeon::RandomRewards>();
    if (!rolls) {
        core::DLog::LogError(fmt::format("No random rune {0} to roll: no rolled rewards", randomRuneId));
        return std::nullopt;
    }
    return rolls->GenerateRandomRune(randomRuneId);
}

std::optional<std::pair<userdata::CraftingMaterialType, config::Rarity>> CraftingRewardLookups::GetMaterialInfo(
    int32_t configId) {
    // The source, the manager it returns, the table and the row may each be null; a gap at any
    // step ends as none, without a log.
    const auto tables = configs ? configs() : nullptr;
    const auto crafting = tables ? tables->GetConfig<config::CraftConfig>() : nullptr;
    const config::CraftingMaterialInfo* info = crafting ? crafting->GetMaterialInfo(configId) : nullptr;
    if (info == nullptr) return std::nullopt;
    return std::make_pair(info->Type(), info->Rarity());
}

void BindCraftingRewardLookups(platform::inject::InjectionBinder& binder, CraftingRewardLookups::ConfigSource configs) {
    // An earlier binding stays in place, so a repeated call changes nothing.
    if (binder.HasBinding<CraftingPort>()) return;
    binder.Bind<CraftingPort>().ToValue(std::make_shared<CraftingRewardLookups>(binder, std::move(configs)));
}

}  // namespace features
