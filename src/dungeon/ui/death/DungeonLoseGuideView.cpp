/*
 * Offers the loser ways to get stronger and carries each tap over to the main scene. Init must
 * come first, since it resolves the parts, copies the services and hooks the taps; Show then sets
 * what is visible. The four taps all go through LeaveAndOpen, whose callback runs with the battle
 * possibly gone. It therefore relies on captured copies and shared pointers rather than on this
 * view.
 */
#include "dungeon/ui/death/DungeonLoseGuideView.h"

#include <memory>
#include <utility>

#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/SceneLoader.h"
#include "dungeon/ports/TutorialManager.h"
#include "platform/ui/Parts.h"

namespace dungeon {

void DungeonLoseGuideView::Init(const DeathScreenServices& shared) {
    // The handles have to be resolved before the taps are hooked to them below.
    links.Resolve(Owner());
    services = shared;
    platform::ui::parts::OnClick(btnInventory, [this] { OpenInventory(); });
    platform::ui::parts::OnClick(btnSkill, [this] { OpenSkill(); });
    platform::ui::parts::OnClick(btnPotion, [this] { ClickPotion(); });
    platform::ui::parts::OnClick(btnDeal, [this] { OpenDeal(); });
}

// True as soon as one stat would rise, even if another falls: attack going from 100 to 90 with
// defence from 50 to 55 still counts. Equal stats give false, as does having no hero, no advice
// service or no stronger items.
bool DungeonLoseGuideView::IsEquipmentAvailable() const {
    const userdata::MainCharacterData* hero = services.Hero();
    if (hero == nullptr || services.guideAdvice == nullptr || !services.guideAdvice->HasStrongerItems(*hero))
        return false;
    const HeroMainStats before = services.guideAdvice->StatsBeforeAutoEquip(*hero);
    const HeroMainStats after = services.guideAdvice->StatsAfterAutoEquip(*hero);
    return after.attack > before.attack || after.defence > before.defence || after.health > before.health;
}

void DungeonLoseGuideView::Show() {
    const bool available = IsEquipmentAvailable();
    platform::ui::parts::SetShown(objEquipmentAvailable, available);
    platform::ui::parts::SetShown(objEquipmentNotAvailable, !available);
    const userdata::MainCharacterData* hero = services.Hero();
    // The skill button needs at least one point left; without a hero or the advice service it is
    // hidden.
    platform::ui::parts::SetShown(btnSkill, hero && services.guideAdvice && services.guideAdvice->GetAdventureSkillPointRemaining(*hero) > 0);
    // Done last, because the skill button may just have appeared or gone and the grid must close
    // or open the gap.
    platform::ui::parts::Relayout(grid);
}

// Without the scene signal nothing happens at all, and `open` is dropped uncalled.
void DungeonLoseGuideView::LeaveAndOpen(std::function<void()> open) {
    if (services.checkAndLoadMainScene == nullptr) return;
    // The callback holds its own copy of the services, since this view may be destroyed with the
    // battle scene. It uses only shared members of that copy; the raw ones may no longer be valid
    // by then.
    services.checkAndLoadMainScene->Dispatch(
        true,
        [services = services, open = std::move(open)] {
            if (services.showMainScenePopup) services.showMainScenePopup->Dispatch();
            // The hub is dispatched first so that the chosen screen opens after it. During the
            // SHOW_MAIN tutorial step `open` is skipped and the player stays on the hub.
            if (!services.tutorial || !services.tutorial->IsInTutorialWithKey(TutorialKey::SHOW_MAIN)) open();
            if (services.sceneLoader) services.sceneLoader->ForceDestroyLoadingScreen();
        },
        1);
}

void DungeonLoseGuideView::ClickPotion() {
    std::shared_ptr<ShowShopPopupSignal> shop = services.showShopPopup;
    LeaveAndOpen([shop] {
        if (shop) shop->Dispatch(ShopTabType::Booster);
    });
}

void DungeonLoseGuideView::OpenDeal() {
    const userdata::MainCharacterData* hero = services.Hero();
    // Read now, while hero and advice still belong to a running battle; the callback gets just the
    // resulting bool. A missing hero or service counts as not bought, which leads to the
    // first-purchase popup.
    const bool boughtFirstTopUp =
        hero && services.guideAdvice && services.guideAdvice->HasBoughtOneFirstTopUpProduct(*hero);
    std::shared_ptr<ShowShopPopupSignal> shop = services.showShopPopup;
    std::shared_ptr<ShowFirstTimePurchasePopupSignal> firstTime = services.showFirstTimePurchasePopup;
    LeaveAndOpen([boughtFirstTopUp, shop, firstTime] {
        if (boughtFirstTopUp) {
            if (shop) shop->Dispatch(ShopTabType::LimitedTime);
        } else if (firstTime) {
            firstTime->Dispatch();
        }
    });
}

void DungeonLoseGuideView::OpenSkill() {
    std::shared_ptr<ShowSkillTreePopupSignal> skills = services.showSkillTreePopup;
    LeaveAndOpen([skills] {
        if (skills) skills->Dispatch();
    });
}

// Like the other taps, copies the shared signal into the callback instead of capturing this view.
void DungeonLoseGuideView::OpenInventory() {
    std::shared_ptr<ShowEquipmentPopupSignal> equipment = services.showEquipmentPopup;
    LeaveAndOpen([equipment] {
        if (equipment) equipment->Dispatch();
    });
}

}  // namespace dungeon
