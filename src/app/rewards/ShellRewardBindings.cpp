/*
 * Sets up the reward and level-up bindings, filling in only those still absent, so a second call
 * keeps what the first one bound. The signal is bound first because the reward grants are built
 * around the instance fetched from the binder.
 */
#include "app/rewards/ShellRewardBindings.h"

#include <memory>

#include "app/levelup/CharacterLevelUpCacheData.h"
#include "app/rewards/RewardGrantsBySignal.h"
#include "app/state/HeroShopTreasureSeeds.h"
#include "core/Service.h"
#include "dungeon/ports/RewardGrantsPort.h"
#include "dungeon/ports/WinPlayState.h"
#include "platform/inject/InjectionBinder.h"
#include "services/rewards/AddRewardParameter.h"

namespace app {

void BindRewardsAndLevelUps(platform::inject::InjectionBinder& binder) {
    const platform::inject::InjectionBinder::CrossContextScope shared(binder);
    if (!binder.HasBinding<AddRewardFromItemInfoSignal>()) binder.Bind<AddRewardFromItemInfoSignal>().ToSingleton();
    if (!binder.HasBinding<dungeon::RewardGrants>())
        binder.Bind<dungeon::RewardGrants>().ToValue(
            std::make_shared<RewardGrantsBySignal>(binder.Get<AddRewardFromItemInfoSignal>()));
    // The card draws roll from the hero's saved seeds.
    if (!binder.HasBinding<features::ShopTreasureSeeds>())
        binder.Bind<features::ShopTreasureSeeds>().ToValue(std::make_shared<HeroShopTreasureSeeds>());
    // This return ends the function, so a binding added below it is skipped whenever the level-up
    // cache is already bound.
    if (binder.HasBinding<CharacterLevelUpCacheData>()) return;
    std::shared_ptr<CharacterLevelUpCacheData> levelUps = core::Service::Get<CharacterLevelUpCacheData>();
    if (!levelUps) levelUps = std::make_shared<CharacterLevelUpCacheData>();
    binder.Bind<CharacterLevelUpCacheData>().ToValue(levelUps);
    // Both types are bound to the same object, so a change made through one is seen through the
    // other.
    binder.Bind<dungeon::CharacterLevelUpCacheData>().ToValue(levelUps);
}

}  // namespace app
