/*
 * Asks the play state for a fixed list of configuration tables so that their loading checks run.
 * The start-up chain's Execute is empty, so none of this happens unless CheckConfig is called
 * directly.
 */
#include "app/startup/ValidateConfigCmd.h"

#include "config/dungeon/arena/ArenaConfig.h"
#include "config/economy/pets/PetConfig.h"
#include "config/economy/pets/PetGenerationConfig.h"
#include "config/economy/pets/RandomPetConfig.h"
#include "config/economy/progression/MasteryConfig.h"
#include "config/shop/FirstTimePurchaseConfig.h"
#include "config/shop/FlashSaleEventConfig.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "config/shop/ShopNewSubscribePackageConfig.h"
#include "services/state/PlayState.h"

namespace app {

void ValidateConfigCmd::CheckConfig() {
    const std::shared_ptr<GameStaticData> playState = PlayState();
    // Most results are dropped on purpose: the request itself is what matters here.
    playState->GetConfig<config::FirstTimePurchaseConfig>();
    playState->GetConfig<config::ShopNewLevelUpPackageConfig>();
    playState->GetConfig<config::ShopNewSubscribePackageConfig>();
    playState->GetConfig<config::MasteryConfig>();
    // The arena and flash sale tables have a further check of their own, skipped when the table is
    // absent.
    if (const auto arena = playState->GetConfig<config::ArenaConfig>()) arena->CheckError();
    playState->GetConfig<config::PetConfig>();
    playState->GetConfig<config::PetGenerationConfig>();
    playState->GetConfig<config::RandomPetConfig>();
    if (const auto flashSale = playState->GetConfig<config::FlashSaleEventConfig>()) flashSale->Validate();
}

}  // namespace app
