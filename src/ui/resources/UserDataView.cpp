/*
 * Fills the player-data block of the bar. A total experience is turned into a fractional level on
 * the hero's curve, DisplayOf makes the texts and the bar value from it, and UpdateData writes
 * them into the parts. The name goes its own way: it is written when the block is shown and again
 * on the display-name signal. The mediator supplies the roster and configs, and while either they
 * or the hero are missing, the experience parts keep what they last showed.
 */
#include "ui/resources/UserDataView.h"

#include <algorithm>
#include <cmath>

#include "av/localization/LocalizationText.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ui/win/ExpProgress.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "services/levelup/LevelUpSignals.h"
#include "ui/ports/HeroRosterPort.h"
#include "userdata/MainCharacterData.h"

namespace ui {

void SetTextIfChanged(const platform::engine::ObjectHandle& part, const std::string& text) {
    auto* label = platform::ui::parts::ComponentOf<platform::ui::Label>(part);
    if (label != nullptr && label->text != text) label->text = text;
}

void UserDataView::OnViewAwake() { links.Resolve(Owner()); }

void UserDataView::Show() {
    Owner().SetActive(true);
    UpdateDisplayName();
}

void UserDataView::Hide() { Owner().SetActive(false); }

void UserDataView::UpdateDisplayName() {
    userdata::MainCharacterData* hero = services.roster ? services.roster->GetMainCharacterData() : nullptr;
    if (hero != nullptr) SetTextIfChanged(lb_name, hero->GetDisplayName());
}

// A level of 7.25 gives level 7, progress 0.25 and "25%". The percent is cut, not rounded, so
// 7.999 still reads 99% until the level is reached.
ExpDisplay UserDataView::DisplayOf(float fractionalLevel, bool isMaxLevel) {
    const float whole = std::floor(fractionalLevel);
    ExpDisplay shown;
    shown.level = av::LocalizationText::LV() + "." + std::to_string(static_cast<int32_t>(whole));
    // At the top the fraction is ignored, so the bar is full even when the level is exactly whole.
    if (isMaxLevel) {
        shown.percent = av::LocalizationText::LEVEL_MAX();
        shown.progress = 1.0f;
        return shown;
    }
    shown.progress = std::clamp(fractionalLevel - whole, 0.0f, 1.0f);
    shown.percent = std::to_string(static_cast<int32_t>(shown.progress * 100.0f)) + "%";
    return shown;
}

void UserDataView::UpdateData(int32_t totalExp) {
    userdata::MainCharacterData* hero = services.roster ? services.roster->GetMainCharacterData() : nullptr;
    if (hero == nullptr || !services.configs) return;
    const auto heroes = services.configs->GetConfig<config::HeroConfig>();
    if (!heroes) return;
    const float level = dungeon::GetExpProgress(totalExp, hero->groupId, hero->subId, *heroes);
    // The whole part is compared: with a maximum of 50, 49.9 is still below it and 50.0 counts as
    // the maximum.
    const bool isMax = static_cast<int32_t>(std::floor(level)) >= dungeon::GetMaxLevel(hero->groupId, hero->subId, *heroes);
    const ExpDisplay shown = DisplayOf(level, isMax);
    SetTextIfChanged(lb_lv, shown.level);
    SetTextIfChanged(lb_expPercent, shown.percent);
    if (auto* bar = platform::ui::parts::ComponentOf<platform::ui::ProgressBar>(ProgressBar)) bar->SetValue(shown.progress);
}

void MainSceneUserDataMediator::Inject(const platform::inject::InjectionBinder& binder) {
    ListeningMediator::Inject(binder);
    UserDataView::Services& services = GetView().services;
    services.roster = binder.TryGet<HeroRosterPort>();
    services.configs = binder.TryGet<config::ConfigManager>();
}

void MainSceneUserDataMediator::OnRegister() {
    UserDataView& view = GetView();
    // The listener keeps a reference to the view, so it must not outlive it.
    listeners.Listen(Binder().TryGet<app::OnChangeDisplayNameSuccessSignal>(), [&view] { view.UpdateDisplayName(); });
}

}  // namespace ui
