/*
 * Fills a component registry by calling the registration function of each feature. The sets are
 * nested: the whole game includes the screens, and the screens include the menus, while the
 * template check takes the menus without the rest of the game. Because both paths share one menu
 * list, a component added there reaches the game and the check alike. Developer tools are added
 * only when GAME_DEVELOPER_TOOLS is defined, along with an optional extra registration kept in a
 * file-level variable, which has to be set before the game's components are registered.
 */
#include "app/GameComponents.h"

#include "app/boot/BootComponents.h"
#include "app/hub/MainSceneComponents.h"
#include "app/hub/challengemap/ChallengeMapComponents.h"
#include "app/levelup/CharacterLevelUpPopup.h"
#include "battle/BattleComponents.h"
#include "config/dungeon/level/LevelTemplateComponents.h"
#include "dungeon/map/MapComponents.h"
#include "dungeon/setup/BattleSceneComponents.h"
#include "dungeon/ui/InterfaceComponents.h"
#include "features/arena/ui/ArenaPreparationPopup.h"
#include "features/crafting/ui/ChestPopup.h"
#include "features/crafting/ui/CraftingPopup.h"
#include "features/crafting/ui/RuneInfoView.h"
#include "features/crafting/ui/RuneManagerPopup.h"
#include "features/crafting/ui/RuneQuantityPopups.h"
#include "features/companions/ancients/EnhanceAncientPopup.h"
#include "features/companions/mastery/MasteryPopup.h"
#include "features/companions/pets/PetScreenComponents.h"
#include "features/companions/soullink/SoulLinkPopup.h"
#ifdef GAME_DEVELOPER_TOOLS
#include "features/devtools/scenes/DevToolComponents.h"
#endif
#include "features/liveevents/LiveEventComponents.h"
#include "features/heroroster/CharacterSelectionPopup.h"
#include "features/companions/memoryshards/MemoryShardComponents.h"
#include "features/dailychallenge/DailyChallengeApplication.h"
#include "features/achievement/AchievementPopup.h"
#include "features/campaign/CampaignPopup.h"
#include "features/dailylogin/DailyLoginPopup.h"
#include "features/liveevents/EventHubComponents.h"
#include "features/dailylogin/DailyRewardPopup.h"
#include "features/dailyquest/DailyQuestComponents.h"
#include "features/equipment/EquipmentPopup.h"
#include "features/equipment/iteminfo/ItemInfoComponents.h"
#include "features/online/GiftCodePopup.h"
#include "features/online/social/FacebookCommunityPopup.h"
#include "features/online/social/RatingPopUpView.h"
#include "features/heroroster/skills/ui/SkillManagerPopup.h"
#include "features/shop/ui/ShopScreenComponents.h"
#include "features/shop/draw/CardDrawScreens.h"
#include "features/shop/previews/PackagePreviewScreens.h"
#include "features/raidboss/battle/RaidBattleContributeView.h"
#include "features/raidboss/ui/RaidFindPartyPopup.h"
#include "features/raidboss/ui/RaidGlobalProgressViews.h"
#include "features/raidboss/ui/RaidLeaderboardViews.h"
#include "features/raidboss/ui/RaidPreparationPopup.h"
#include "features/raidboss/ui/RaidPreparationViews.h"
#include "features/raidboss/ui/RaidSeasonPopups.h"
#include "features/raidboss/ui/RaidUserInfoPopup.h"
#include "features/raidboss/ui/RaidWinPopup.h"
#include "features/tower/TowerApplication.h"
#include "features/tutorial/view/TutorialLayer.h"
#include "features/worldmap/WorldMapApplication.h"
#include "services/loading/LoadingComponents.h"
#include "ui/dialogs/ShellContentChecks.h"

namespace app {

// The atlases come as a pointer because one caller has none to give: the template check leaves the
// argument out, while the screens pass the address of their library. The pointer goes on untested
// to the shell, the skill screens and the raid's find-party popup, so those three must cope with
// whatever the callers supply. A new menu screen adds its call to this list and needs no change in
// the callers.
void RegisterMenuComponents(platform::engine::ComponentRegistry& registry,
                            const platform::ui::AtlasLibrary* atlases) {
    ui::RegisterShellComponents(registry, atlases);
    ui::RegisterItemInfoComponents(registry);
    features::RegisterEquipmentPopupComponents(registry);
    features::RegisterChestPopupComponents(registry);
    features::RegisterRuneQuantityPopupComponents(registry);
    features::RegisterRuneInfoComponents(registry);
    features::RegisterRuneManagerComponents(registry);
    features::RegisterSkillScreenComponents(registry, atlases);
    ui::RegisterMainSceneComponents(registry);
    ui::RegisterChallengeMapComponents(registry);
    features::RegisterWorldMapComponents(registry);
    features::RegisterTowerComponents(registry);
    features::RegisterDailyChallengeComponents(registry);
    features::RegisterGiftCodeComponents(registry);
    features::RegisterFacebookCommunityComponents(registry);
    features::RegisterRatingPopUpViewComponent(registry);
    features::RegisterArenaScreenComponents(registry);
    features::RegisterCraftingComponents(registry);
    RegisterTitleProgressBarComponent(registry);
    RegisterLevelUpComponents(registry);
    features::RegisterShopScreenComponents(registry);
    features::RegisterPackagePreviewComponents(registry);
    features::RegisterCardDrawComponents(registry);
    features::RegisterRaidBattleComponents(registry);
    features::RegisterPetScreenComponents(registry);
    features::RegisterMasteryScreenComponents(registry);
    features::RegisterAncientScreenComponents(registry);
    features::RegisterSoulLinkComponents(registry);
    features::RegisterCharacterSelectionComponents(registry);
    features::RegisterMemoryShardComponents(registry);
    dailylogin::RegisterDailyLoginComponents(registry);
    dailylogin::RegisterDailyRewardComponents(registry);
    features::RegisterEventHubComponents(registry);
    dailyquest::RegisterDailyQuestComponents(registry);
    achievement::RegisterAchievementComponents(registry);
    campaign::RegisterCampaignComponents(registry);
    features::RegisterLiveEventComponents(registry);
    features::RegisterRaidPreparationComponents(registry);
    features::RegisterRaidLeaderboardComponents(registry);
    features::RegisterRaidPreparationViewComponents(registry);
    features::RegisterRaidWinComponents(registry);
    features::RegisterRaidGlobalProgressComponents(registry);
    features::RegisterRaidSeasonPopupComponents(registry);
    features::RegisterRaidFindPartyComponents(registry, atlases);
    features::RegisterRaidUserInfoComponents(registry);
    features::RegisterTutorialViewComponents(registry);
}

// Takes only a registry, so it can run without an asset store, atlases or boot services. Fighter
// models, maps, the battle interface, loading and boot components are therefore not registered by
// it.
void RegisterCheckedTemplateComponents(platform::engine::ComponentRegistry& registry) {
    RegisterMenuComponents(registry);
#ifdef GAME_DEVELOPER_TOOLS
    // The menu list does not contain the tools, so they are added here and again in
    // RegisterGameComponents. Neither function calls the other, so a registry filled by just one
    // of them gets the tools once.
    features::RegisterDevToolComponents(registry);
#endif
}

// Here the library is a reference, since the interface components take it as one; its address is
// then passed on, so on this path the menus always receive atlases.
void RegisterScreenComponents(platform::engine::ComponentRegistry& registry, const platform::ui::AtlasLibrary& atlases) {
    dungeon::RegisterInterfaceComponents(registry, atlases);
    RegisterMenuComponents(registry, &atlases);
}

namespace {
// Null until a registration is bound, which is why it is tested before the call. There is a single
// slot for the whole process.
ComponentRegistration developerToolComponents = nullptr;
}  // namespace

// Only stores the registration; nothing is added to a registry yet. A later call replaces the
// earlier one: after binding A and then B, RegisterGameComponents calls B alone. Binding null
// empties the slot again.
void BindDeveloperToolComponents(ComponentRegistration registration) { developerToolComponents = registration; }

// The full set for the running game. The asset store serves only the fighter models and the boot
// services only the boot components; the atlases travel through the screens.
void RegisterGameComponents(platform::engine::ComponentRegistry& registry, platform::engine::AssetStore& assets,
                            const platform::ui::AtlasLibrary& atlases, const BootServices& boot) {
    battle::RegisterFighterModelComponents(registry, assets);
    config::RegisterLevelTemplateComponents(registry);
    dungeon::RegisterMapComponents(registry);
    dungeon::RegisterBattleSceneComponents(registry);
    // This already brings in the whole menu list, so calling RegisterMenuComponents here as well
    // would register those components a second time.
    RegisterScreenComponents(registry, atlases);
    RegisterLoadingComponents(registry);
    RegisterBootComponents(registry, boot);
#ifdef GAME_DEVELOPER_TOOLS
    // The tools come after the game's own components and the bound registration comes last, so it
    // is handed a registry that already holds everything registered above.
    features::RegisterDevToolComponents(registry);
    if (developerToolComponents != nullptr) developerToolComponents(registry);
#endif
}

}  // namespace app
