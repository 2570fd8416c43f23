#include "ui/widgets/MainSceneButton.h"

#include "app/ports/MainSceneReadsPort.h"
#include "app/ports/ShellPorts.h"
#include "av/localization/LocalizedFormat.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ui/win/WinWidgets.h"
#include "helpers/FeatureUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace ui {

namespace {

template <class T, class F>
void ForEachBelow(platform::engine::SceneObject& object, const F& action) {
    for (T* component : object.GetComponents<T>()) action(*component);
    for (int i = 0; i < object.ChildCount(); ++i) ForEachBelow<T>(*object.GetChild(i), action);
}

platform::ui::Label* FirstLabelBelow(platform::engine::SceneObject& object) {
    if (auto* label = object.GetComponent<platform::ui::Label>()) return label;
    for (int i = 0; i < object.ChildCount(); ++i)
        if (auto* label = FirstLabelBelow(*object.GetChild(i))) return label;
    return nullptr;
}

}  // namespace

void MainSceneButton::OnViewAwake() {
    links.Resolve(Owner());
    if (platform::inject::Context* context = RegisteredContext())
        showTooltip = context->Injection().TryGet<dungeon::ShowTooltipPopupSignal>();
    dungeon::win_widgets::OnClick(btnClick, [this] { OnClick(); });
    OnButtonAwake();
}

void MainSceneButton::Check() {
    const bool unlocked = IsUnlock();
    if (auto* active = wg_active.Get()) {
        // The grey look of a locked button is its sprites drawn in grey.
        ForEachBelow<platform::ui::Sprite>(*active, [&](platform::ui::Sprite& sprite) { sprite.grey = !unlocked; });
        ForEachBelow<platform::ui::Label>(*active, [&](platform::ui::Label& label) {
            label.color = unlocked ? colorUnlock : colorLock;
        });
    }
    dungeon::SetShown(wg_lock, !unlocked);
    if (auto* lock = wg_lock.Get())
        if (auto* label = FirstLabelBelow(*lock)) label->text = RequirementText(true);
}

std::string MainSceneButton::RequirementText(bool shortForm) {
    if (GetLockType() == LockType::Map)
        return av::LocalizedFormat(shortForm ? "REQUIRED_MAP_FORMAT_SHORT" : "REQUIRED_MAP_FORMAT", MapRequireUnlock());
    return av::LocalizedFormat("REQUIRED_LEVEL_FORMAT", LevelRequireUnlock());
}

void MainSceneButton::OnClick() {
    if (IsUnlock()) {
        ShowPopup();
        return;
    }
    if (showTooltip) showTooltip->Dispatch({RequirementText(false), 0.0f});
}

void MainSceneButtonStore::OnButtonAwake() {
    platform::inject::Context* context = RegisteredContext();
    if (context == nullptr) return;
    showShop = context->Injection().TryGet<dungeon::ShowShopPopupSignal>();
    if (const auto ports = context->Injection().TryGet<app::ShellPorts>()) features = ports->mainScene;
}

void MainSceneButtonStore::ShowPopup() {
    if (showShop) showShop->Dispatch(tabType);
}

bool MainSceneButtonStore::IsUnlock() { return features && features->IsUnlockFeature(helpers::FeatureName::Store); }

int MainSceneButtonStore::LevelRequireUnlock() {
    return features ? features->GetLevelUnlock(helpers::FeatureName::Store) : helpers::FeatureUtils::kLevelWhenLocked;
}

std::string MainSceneButtonStore::MapRequireUnlock() {
    return features ? features->GetMapUnlockName(helpers::FeatureName::Store) : std::string();
}

}  // namespace ui
