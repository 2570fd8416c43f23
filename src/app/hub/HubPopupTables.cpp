/*
 * Fills the popup stack's navigation tables: which popups count as full-screen, where going back
 * from each leads, and which name is exempt from disabling. A route holds no screen; it dispatches
 * a signal that opens or reshows the earlier one. AddAutoBack gives a popup its default route,
 * while AddBack gives a route for a popup paired with a particular earlier popup. Popups are
 * identified by name strings throughout, so a name has to be spelt the same in each table.
 */
#include "app/hub/HubPopupTables.h"

#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/TowerPopupSignals.h"
#include "features/arena/ArenaSignals.h"
#include "features/companions/CompanionsSignals.h"
#include "features/crafting/CraftingSignals.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/worldmap/WorldMapSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "ui/popup/PopupManager.h"
#include "ui/screens/ChallengeMapSignals.h"

namespace app {

namespace {

using PopupManager = ui::PopupManager;
using Route = PopupManager::BackRoute;

// S is checked by the compiler but the name beside it is only text, so nothing verifies that the
// two agree; renaming a signal means changing its string as well.
template <class S>
Route Dispatching(const platform::inject::InjectionBinder& signals, const char* name) {
    return PopupManager::Dispatching<S>(signals, name);
}

void AddHubReturnRoutes(PopupManager& popups, const platform::inject::InjectionBinder& signals) {
    // Routes used in more than one row are made once here; those needed by a single row are made
    // in place below.
    const Route mainScene = Dispatching<dungeon::ShowMainScenePopupSignal>(signals, "ShowMainScenePopupSignal");
    const Route chest = Dispatching<features::ShowChestPopupSignal>(signals, "ShowChestPopupSignal");
    const Route challengeMap =
        Dispatching<ui::ShowChallengeMapPopupSignal>(signals, "ShowChallengeMapPopupSignal");
    const Route worldMap = Dispatching<features::ReshowWorldMapSignal>(signals, "ReshowWorldMapSignal");
    const Route equipment = Dispatching<dungeon::ShowEquipmentPopupSignal>(signals, "ShowEquipmentPopupSignal");
    const Route tower = Dispatching<dungeon::ShowBloodyTowerPopupSignal>(signals, "ShowBloodyTowerPopupSignal");
    const Route mastery = Dispatching<dungeon::ShowMasteryPopupSignal>(signals, "ShowMasteryPopupSignal");
    const Route arenaUser = Dispatching<features::ReshowArenaUserInfoSignal>(signals, "ReshowArenaUserInfoSignal");
    const Route raidUser =
        Dispatching<features::ReshowRaidUserInfoPopupSignal>(signals, "ReshowRaidUserInfoPopupSignal");

    // Default routes, one for each popup. They chain: RuneManagerPopup leads to the chest, and
    // ChestPopup to the main scene, so two steps back reach the hub; BloodyTowerPopup gets there
    // by way of the challenge map. MainScenePopup has no row because these chains end at it.
    popups.AddAutoBack("EquipmentPopup", mainScene);
    popups.AddAutoBack("SkillManagerPopup", mainScene);
    popups.AddAutoBack("ChestPopup", mainScene);
    popups.AddAutoBack("MasteryPopup", mainScene);
    popups.AddAutoBack("RuneManagerPopup", chest);
    popups.AddAutoBack("WorldmapPopup", mainScene);
    popups.AddAutoBack("ChallengeMapPopup", mainScene);
    popups.AddAutoBack("BloodyTowerPopup", challengeMap);
    popups.AddAutoBack("CosmeticGalleryPopup", mainScene);
    popups.AddAutoBack("ArenaPreparationPopup", challengeMap);
    popups.AddAutoBack("UserInfoPopup", Dispatching<features::CheckShowArenaPopupSignal>(signals, "CheckShowArenaPopupSignal"));
    popups.AddAutoBack("PetListPopup", mainScene);
    popups.AddAutoBack("PetManagerPopup", Dispatching<features::ShowPetListPopupSignal>(signals, "ShowPetListPopupSignal"));
    popups.AddAutoBack("CraftingMaterialManagerPopup", chest);
    popups.AddAutoBack("RaidPreparationPopup", challengeMap);
    popups.AddAutoBack("RaidUserInfoPopup", Dispatching<features::CheckShowRaidPopupSignal>(signals, "CheckShowRaidPopupSignal"));
    popups.AddAutoBack("DailyChallengePopup", challengeMap);
    popups.AddAutoBack("DemonInvasionMainPopup", mainScene);
    popups.AddAutoBack("CraftingPopup", mainScene);

    // Popups that can be reached from several screens need a way back for each. EquipmentPopup
    // defaults to the main scene but has four pairs here: with the world map, the challenge map,
    // the tower and the mastery popup. In each row the route must bring back the screen named
    // second; a mismatch would compile and send the player to the wrong place.
    popups.AddBack("EquipmentPopup", "WorldmapPopup", worldMap);
    popups.AddBack("SkillManagerPopup", "WorldmapPopup", worldMap);
    popups.AddBack("ChestPopup", "WorldmapPopup", worldMap);
    popups.AddBack("RuneManagerPopup", "EquipmentPopup", equipment);
    popups.AddBack("EquipmentPopup", "ChallengeMapPopup", challengeMap);
    popups.AddBack("SkillManagerPopup", "ChallengeMapPopup", challengeMap);
    popups.AddBack("ChestPopup", "ChallengeMapPopup", challengeMap);
    popups.AddBack("EquipmentPopup", "BloodyTowerPopup", tower);
    popups.AddBack("SkillManagerPopup", "BloodyTowerPopup", tower);
    popups.AddBack("ChestPopup", "BloodyTowerPopup", tower);
    popups.AddBack("ChestPopup", "MasteryPopup", mastery);
    popups.AddBack("EquipmentPopup", "MasteryPopup", mastery);
    popups.AddBack("SkillManagerPopup", "MasteryPopup", mastery);
    popups.AddBack("MasteryPopup", "BloodyTowerPopup", tower);
    popups.AddBack("MasteryPopup", "WorldmapPopup", worldMap);
    popups.AddBack("MasteryPopup", "ChallengeMapPopup", challengeMap);
    popups.AddBack("PetListPopup", "EquipmentPopup", equipment);
    popups.AddBack("PetManagerPopup", "EquipmentPopup", equipment);
    popups.AddBack("SkillManagerPopup", "UserInfoPopup", arenaUser);
    popups.AddBack("MasteryPopup", "UserInfoPopup", arenaUser);
    // Without this row, the rune manager would have only its default route to the chest and its
    // pair with the equipment popup, and none that leads back to the pet manager.
    popups.AddBack("RuneManagerPopup", "PetManagerPopup",
                   Dispatching<features::ReShowPetManagerPopupSignal>(signals, "ReShowPetManagerPopupSignal"));
    popups.AddBack("SkillManagerPopup", "RaidUserInfoPopup", raidUser);
    popups.AddBack("MasteryPopup", "RaidUserInfoPopup", raidUser);
    // Takes effect only while the invasion's main popup is full-screen,
    // which it is not: it closes nothing beneath it.
    popups.AddBack("DemonInvasionMainPopup", "ChallengeMapPopup", challengeMap);
}

}  // namespace

void AddHubPopupTables(ui::PopupManager& popups, const platform::inject::InjectionBinder& signals) {
    // These names match the default routes with two exceptions: MainScenePopup is full-screen but
    // has no route back, and DemonInvasionMainPopup has routes but is not listed as full-screen. A
    // new full-screen popup normally needs a name here and a default route above.
    for (const char* name : {"WorldmapPopup", "MainScenePopup", "EquipmentPopup", "SkillManagerPopup", "ChestPopup",
                             "RuneManagerPopup", "ChallengeMapPopup", "BloodyTowerPopup", "CosmeticGalleryPopup",
                             "MasteryPopup", "ArenaPreparationPopup", "UserInfoPopup", "PetListPopup",
                             "PetManagerPopup", "CraftingMaterialManagerPopup", "RaidPreparationPopup",
                             "RaidUserInfoPopup", "DailyChallengePopup", "CraftingPopup"})
        popups.AddFullScreenPopup(name);
    AddHubReturnRoutes(popups, signals);
    popups.AddIgnoreDisable("AchievementUnlockNotifyPopup");
}

}  // namespace app
