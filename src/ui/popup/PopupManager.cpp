#include "ui/popup/PopupManager.h"

#include <algorithm>
#include <typeindex>

#include "av/sound/CustomSound.h"
#include "av/sound/SoundManager.h"
#include "av/sound/UISfx.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/TowerPopupSignals.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/arena/ArenaSignals.h"
#include "features/companions/CompanionsSignals.h"
#include "features/crafting/CraftingNotBuilt.h"
#include "features/crafting/CraftingSignals.h"
#include "features/raidboss/RaidBossNotBuilt.h"
#include "features/worldmap/WorldMapSignals.h"
#include "platform/engine/scene/SceneObject.h"
#include "ui/challengemap/ChallengeMapSignals.h"

namespace ui {

PopupManager::PopupManager(const platform::inject::InjectionBinder* signals, av::SoundManager* sounds)
    : sounds_(sounds) {
    for (const char* name : {"WorldmapPopup", "MainScenePopup", "EquipmentPopup", "SkillManagerPopup", "ChestPopup",
                             "RuneManagerPopup", "ChallengeMapPopup", "BloodyTowerPopup", "CosmeticGalleryPopup",
                             "MasteryPopup", "ArenaPreparationPopup", "UserInfoPopup", "PetListPopup",
                             "PetManagerPopup", "CraftingMaterialManagerPopup", "RaidPreparationPopup",
                             "RaidUserInfoPopup", "DailyChallengePopup"})
        AddFullScreenPopup(name);
    if (signals != nullptr) RegisterGameTables(*signals);
    AddIgnoreDisable("AchievementUnlockNotifyPopup");
}

void PopupManager::RegisterGameTables(const platform::inject::InjectionBinder& signals) {
    const BackRoute mainScene = Dispatching<dungeon::ShowMainScenePopupSignal>(signals, "ShowMainScenePopupSignal");
    const BackRoute chest = Dispatching<features::ShowChestPopupSignal>(signals, "ShowChestPopupSignal");
    const BackRoute challengeMap =
        Dispatching<ShowChallengeMapPopupSignal>(signals, "ShowChallengeMapPopupSignal");
    const BackRoute worldMap = Dispatching<features::ReshowWorldMapSignal>(signals, "ReshowWorldMapSignal");
    const BackRoute equipment = Dispatching<dungeon::ShowEquipmentPopupSignal>(signals, "ShowEquipmentPopupSignal");
    const BackRoute tower = Dispatching<dungeon::ShowBloodyTowerPopupSignal>(signals, "ShowBloodyTowerPopupSignal");
    const BackRoute mastery = Dispatching<dungeon::ShowMasteryPopupSignal>(signals, "ShowMasteryPopupSignal");
    const BackRoute arenaUser = Dispatching<features::ReshowArenaUserInfoSignal>(signals, "ReshowArenaUserInfoSignal");
    const BackRoute raidUser =
        Dispatching<features::ReshowRaidUserInfoPopupSignal>(signals, "ReshowRaidUserInfoPopupSignal");

    AddAutoBack("EquipmentPopup", mainScene);
    AddAutoBack("SkillManagerPopup", mainScene);
    AddAutoBack("ChestPopup", mainScene);
    AddAutoBack("MasteryPopup", mainScene);
    AddAutoBack("RuneManagerPopup", chest);
    AddAutoBack("WorldmapPopup", mainScene);
    AddAutoBack("ChallengeMapPopup", mainScene);
    AddAutoBack("BloodyTowerPopup", challengeMap);
    AddAutoBack("CosmeticGalleryPopup", mainScene);
    AddAutoBack("ArenaPreparationPopup", challengeMap);
    AddAutoBack("UserInfoPopup", Dispatching<features::CheckShowArenaPopupSignal>(signals, "CheckShowArenaPopupSignal"));
    AddAutoBack("PetListPopup", mainScene);
    AddAutoBack("PetManagerPopup", Dispatching<features::ShowPetListPopupSignal>(signals, "ShowPetListPopupSignal"));
    AddAutoBack("CraftingMaterialManagerPopup", chest);
    AddAutoBack("RaidPreparationPopup", challengeMap);
    AddAutoBack("RaidUserInfoPopup", Dispatching<features::CheckShowRaidPopupSignal>(signals, "CheckShowRaidPopupSignal"));
    AddAutoBack("DailyChallengePopup", challengeMap);
    AddAutoBack("DemonInvasionMainPopup", mainScene);

    AddBack("EquipmentPopup", "WorldmapPopup", worldMap);
    AddBack("SkillManagerPopup", "WorldmapPopup", worldMap);
    AddBack("ChestPopup", "WorldmapPopup", worldMap);
    AddBack("RuneManagerPopup", "EquipmentPopup", equipment);
    AddBack("EquipmentPopup", "ChallengeMapPopup", challengeMap);
    AddBack("SkillManagerPopup", "ChallengeMapPopup", challengeMap);
    AddBack("ChestPopup", "ChallengeMapPopup", challengeMap);
    AddBack("EquipmentPopup", "BloodyTowerPopup", tower);
    AddBack("SkillManagerPopup", "BloodyTowerPopup", tower);
    AddBack("ChestPopup", "BloodyTowerPopup", tower);
    AddBack("ChestPopup", "MasteryPopup", mastery);
    AddBack("EquipmentPopup", "MasteryPopup", mastery);
    AddBack("SkillManagerPopup", "MasteryPopup", mastery);
    AddBack("MasteryPopup", "BloodyTowerPopup", tower);
    AddBack("MasteryPopup", "WorldmapPopup", worldMap);
    AddBack("MasteryPopup", "ChallengeMapPopup", challengeMap);
    AddBack("PetListPopup", "EquipmentPopup", equipment);
    AddBack("PetManagerPopup", "EquipmentPopup", equipment);
    AddBack("SkillManagerPopup", "UserInfoPopup", arenaUser);
    AddBack("MasteryPopup", "UserInfoPopup", arenaUser);
    AddBack("RuneManagerPopup", "PetManagerPopup",
            Dispatching<features::ReShowPetManagerPopupSignal>(signals, "ReShowPetManagerPopupSignal"));
    AddBack("SkillManagerPopup", "RaidUserInfoPopup", raidUser);
    AddBack("MasteryPopup", "RaidUserInfoPopup", raidUser);
    // Takes effect only while the invasion's main popup is full-screen,
    // which it is not: it closes nothing beneath it.
    AddBack("DemonInvasionMainPopup", "ChallengeMapPopup", challengeMap);
}

void PopupManager::AddFullScreenPopup(std::string typeName) {
    if (!IsFullScreen(typeName)) fullScreenPopup.push_back(std::move(typeName));
}

void PopupManager::AddAutoBack(std::string typeName, BackRoute route) {
    if (!FindRoute(autoBackData, typeName)) autoBackData.push_back({std::move(typeName), std::move(route)});
}

void PopupManager::AddBack(std::string_view typeName, std::string_view openedFrom, BackRoute route) {
    std::string key = std::string(typeName) + "_" + std::string(openedFrom);
    if (!FindRoute(backData, key)) backData.push_back({std::move(key), std::move(route)});
}

void PopupManager::AddIgnoreDisable(std::string typeName) { popupIgnoreDisable.push_back(std::move(typeName)); }

bool PopupManager::IsFullScreen(std::string_view typeName) const {
    return !typeName.empty() && std::find(fullScreenPopup.begin(), fullScreenPopup.end(), typeName) != fullScreenPopup.end();
}

std::string PopupManager::CurrentBackRoute(std::string_view typeName) const {
    for (const auto& recorded : currentBackData)
        if (recorded.key == typeName) return recorded.value;
    return {};
}

const PopupManager::BackRoute* PopupManager::FindRoute(const std::vector<Named<BackRoute>>& table,
                                                       std::string_view key) const {
    for (const auto& route : table)
        if (route.key == key) return &route.value;
    return nullptr;
}

void PopupManager::ShowPopup(dungeon::BasePopup& popup) {
    const std::string_view typeName = popup.TypeName();
    if (IsFullScreen(typeName)) {
        const std::string key = std::string(typeName) + "_" + curPopup;
        if (FindRoute(backData, key)) {
            std::erase_if(currentBackData, [&](const auto& recorded) { return recorded.key == typeName; });
            currentBackData.push_back({std::string(typeName), key});
        }
        curPopup = std::string(typeName);
        // Each hide takes its popup off the list and tells the listeners.
        const std::vector<Shown> shown = listPopupShow;
        for (auto at = shown.rbegin(); at != shown.rend(); ++at) {
            if (!at->object.Alive()) continue;
            const std::string_view name = at->popup->TypeName();
            if (std::find(popupIgnoreDisable.begin(), popupIgnoreDisable.end(), name) != popupIgnoreDisable.end())
                continue;
            at->popup->Hide();
        }
        // The ignored ones stay visible, no longer tracked.
        listPopupShow.clear();
    }
    PlayOpeningSound(popup);
    if (popup.AddToListShow()) listPopupShow.push_back({&popup, popup.Owner().Handle()});
}

void PopupManager::PlayOpeningSound(const dungeon::BasePopup& popup) const {
    if (sounds_ == nullptr) return;
    const auto* custom = popup.Owner().GetComponent<av::CustomSound>();
    sounds_->PlaySfx(custom != nullptr ? custom->sfx : av::UISfx::SHOW_POPUP, false, false);
}

void PopupManager::DisablePopup(dungeon::BasePopup& popup, bool showAnotherPopup) {
    const auto found = std::find_if(listPopupShow.begin(), listPopupShow.end(),
                                    [&](const Shown& shown) { return shown.popup == &popup; });
    if (found == listPopupShow.end()) return;
    listPopupShow.erase(found);
    onHidePopup.Raise(popup, showAnotherPopup);
}

void PopupManager::DestroyPopup(dungeon::BasePopup& popup) {
    const std::string_view typeName = popup.TypeName();
    std::erase_if(currentBackData, [&](const auto& recorded) { return recorded.key == typeName; });
    curPopup.clear();
    // A popup destroyed without being switched off first leaves no pointer behind.
    std::erase_if(listPopupShow, [&](const Shown& shown) { return shown.popup == &popup; });
}

void PopupManager::BackPopup(dungeon::BasePopup& popup) {
    const std::string typeName(popup.TypeName());
    const auto recorded = std::find_if(currentBackData.begin(), currentBackData.end(),
                                       [&](const auto& entry) { return entry.key == typeName; });
    if (recorded != currentBackData.end()) {
        const BackRoute* route = FindRoute(backData, recorded->value);
        currentBackData.erase(recorded);
        if (route != nullptr) route->dispatch();
        return;
    }
    if (const BackRoute* route = FindRoute(autoBackData, typeName)) route->dispatch();
}

bool PopupManager::IsLastestPopup(const dungeon::BasePopup& popup) const {
    if (listPopupShow.empty()) return true;
    return listPopupShow.back().popup == &popup;
}

bool PopupManager::IsShowPopup(const std::type_info& type) const {
    return std::any_of(listPopupShow.begin(), listPopupShow.end(), [&](const Shown& shown) {
        return shown.object.Alive() && std::type_index(typeid(*shown.popup)) == std::type_index(type);
    });
}

}  // namespace ui
