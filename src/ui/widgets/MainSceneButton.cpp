/*
 * Runs a button that is either open or locked: the base class holds the flow, and subclasses say
 * what unlocks it and what it opens. On awake the base resolves its links, fetches the tooltip
 * signal and hooks the click, then calls OnButtonAwake, where the store button fetches its shop
 * signal and unlock port. OnClick asks IsUnlock afresh, so it follows the current state even if
 * Check has not repainted the look.
 */
#include "ui/widgets/MainSceneButton.h"

#include "dungeon/ports/ApplicationSignals.h"
#include "helpers/FeatureUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "ui/ports/FeatureUnlocksPort.h"
#include "ui/widgets/LockLook.h"

namespace ui {

void MainSceneButton::OnViewAwake() {
    links.Resolve(Owner());
    if (platform::inject::Context* context = RegisteredContext())
        showTooltip = context->Injection().TryGet<dungeon::ShowTooltipPopupSignal>();
    platform::ui::parts::OnClick(btnClick, [this] { OnClick(); });
    OnButtonAwake();
}

void MainSceneButton::Check() {
    ShowLockLook(wg_active, wg_lock, IsUnlock(), colorUnlock, colorLock, RequirementText(true));
}

std::string MainSceneButton::RequirementText(bool shortForm) {
    const bool mapLock = GetLockType() == LockType::Map;
    // Asks the subclass only for the requirement that applies; the other argument is a filler, 0
    // or an empty string.
    return UnlockRequirementText(mapLock, shortForm, mapLock ? 0 : LevelRequireUnlock(),
                                 mapLock ? MapRequireUnlock() : std::string());
}

void MainSceneButton::OnClick() {
    if (IsUnlock()) {
        ShowPopup();
        return;
    }
    // Null when there was no context or the signal was not found in it; a locked click then does
    // nothing.
    if (showTooltip) showTooltip->Dispatch({RequirementText(false), 0.0f});
}

void MainSceneButtonStore::OnButtonAwake() {
    platform::inject::Context* context = RegisteredContext();
    if (context == nullptr) return;
    showShop = context->Injection().TryGet<dungeon::ShowShopPopupSignal>();
    unlocks = context->Injection().TryGet<FeatureUnlocksPort>();
}

void MainSceneButtonStore::ShowPopup() {
    if (showShop) showShop->Dispatch(tabType);
}

// Without the port the store counts as locked, so a failed lookup keeps the shop shut.
bool MainSceneButtonStore::IsUnlock() { return unlocks && unlocks->IsUnlockFeature(helpers::FeatureName::Store); }

int MainSceneButtonStore::LevelRequireUnlock() {
    // The store's lock type is Map, so RequirementText does not ask for this level; the base's
    // pure virtual still needs an override.
    return unlocks ? unlocks->GetLevelUnlock(helpers::FeatureName::Store) : helpers::FeatureUtils::kLevelWhenLocked;
}

std::string MainSceneButtonStore::MapRequireUnlock() {
    return unlocks ? unlocks->GetMapUnlockName(helpers::FeatureName::Store) : std::string();
}

}  // namespace ui
