/*
 * Warns the player about death penalties with two popups that share one kind of picture view. The
 * notify object tests the hero's tombstones and dispatches the warning signal; the warning popup
 * picks its texts, buttons and picture from the parameter's type and runs the parameter's callback
 * when confirmed. The dungeon popup does the same for a first death but answers lost souls with a
 * tooltip. IsNotify and OnShow share a device preference, which keeps a shown warning from
 * repeating while the places stay full.
 */
#include "features/worldmap/DeathPenaltyPopups.h"

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/constants/GameConfig.h"
#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "core/DLog.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ui/screen/ScreenTexts.h"
#include "features/worldmap/WorldmapNodeView.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

using platform::ui::parts::OnClick;
using platform::ui::parts::SetText;
using platform::ui::parts::ComponentOf;
using platform::ui::parts::SetShown;

}  // namespace

void DeathPenaltyUtils::SetWarningEnable(bool enable) {
    helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::DEATH_PENALTY_FULL_WARNING_ENABLE, enable);
}

bool DeathPenaltyUtils::GetWarningEnabled() {
    // The default of true lets the first full warning through on a device where nothing is stored
    // yet.
    return helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::DEATH_PENALTY_FULL_WARNING_ENABLE, true);
}

void DeathPenaltyNodeView::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    if (WorldmapNodeView* node = Node()) node->DisableClick();
}

WorldmapNodeView* DeathPenaltyNodeView::Node() const { return ComponentOf<WorldmapNodeView>(nodeView); }

void DeathPenaltyNodeView::ShowDefault() {
    const auto dungeons = services.Dungeons();
    WorldmapNodeView* node = Node();
    int32_t id = 0;
    // ParseToNodeId turns "1_10_HELL" into a row id, written to id; if that fails, the picture is
    // left as it was.
    if (!dungeons || node == nullptr || !config::WorldMapUtils::ParseToNodeId(kExampleNode, *dungeons, id)) return;
    node->ForceDeathLocation(true);
    node->Show(*dungeons->GetDungeonInfo(id));
}

void DeathPenaltyNodeView::ShowDungeon(int32_t dungeonId) {
    const auto dungeons = services.Dungeons();
    const config::Dungeon* row = dungeons ? dungeons->GetDungeonInfo(dungeonId) : nullptr;
    WorldmapNodeView* node = Node();
    if (row == nullptr || node == nullptr) {
        core::DLog::LogError(fmt::format("The death-penalty popup has no node {0} to show", dungeonId));
        return;
    }
    // The same node object serves ShowDefault, so the forced tombstone is cleared here or it could
    // carry over to a real dungeon.
    node->ForceDeathLocation(false);
    node->Show(*row);
}

void DeathPenaltyNodeView::ShowCurrentDungeon() {
    if (services.playState) ShowDungeon(services.playState->GetCurrentAdventureDungeonEnter());
}

void DeathPenaltyNodeView::ShowOldestDeathLocation() {
    userdata::MainCharacterData* hero = services.Hero();
    const userdata::DeathLocation* oldest = hero ? hero->GetHellModeData().GetOldestDeathLocation() : nullptr;
    // A missing hero and a hero without tombstones both end at the example node.
    if (oldest == nullptr)
        ShowDefault();
    else
        ShowDungeon(oldest->dungeonId);
}

void DeathPenaltyWarningPopup::OnPopupAwake() {
    links.Resolve(Owner());
    // OK and Confirm share one handler, since Show leaves only one of them visible; Cancel hides
    // the popup without running the callback.
    OnClick(btnOk, [this] { Confirm(); });
    OnClick(btnConfirm, [this] { Confirm(); });
    OnClick(btnCancel, [this] { BasePopup::Hide(); });
}

std::string DeathPenaltyWarningPopup::GetHeadline() const {
    return av::LocalizationText::GetString(
        IsConfirmWarning() ? "HELL_MODE_FIRST_WARNING_HEADLINE" : "HELL_MODE_MAX_WARNING_HEADLINE", true);
}

std::string DeathPenaltyWarningPopup::GetContent() const {
    return av::LocalizationText::GetString(
        IsConfirmWarning() ? "HELL_MODE_FIRST_WARNING_CONTENT" : "HELL_MODE_MAX_WARNING_CONTENT", true);
}

void DeathPenaltyWarningPopup::Show(DeathPenaltyWarningParameter shown) {
    // Stored first, because IsConfirmWarning and the two text getters used below read the type
    // from it.
    parameter = std::move(shown);
    Owner().SetActive(true);
    SetShown(btnOk, !IsConfirmWarning());
    SetShown(btnConfirm, IsConfirmWarning());
    SetShown(btnCancel, IsConfirmWarning());
    SetText(lbHeadline, GetHeadline());
    SetText(lbContent, GetContent());
    if (auto* content = ComponentOf<platform::ui::Label>(lbContent))
        content->horizontal =
            IsConfirmWarning() ? platform::render::HorizontalAlignment::Left : platform::render::HorizontalAlignment::Center;
    if (auto* picture = ComponentOf<DeathPenaltyNodeView>(nodeView)) {
        if (IsConfirmWarning())
            picture->ShowDefault();
        else
            picture->ShowOldestDeathLocation();
    }
}

void DeathPenaltyWarningPopup::Confirm() {
    // The local copy keeps the function alive while it runs, even if it leads to another Show that
    // replaces parameter.
    const auto callback = parameter.confirmCallBack;
    if (callback) callback();
    BasePopup::Hide();
}

void DungeonDeathPenaltyPopup::OnPopupAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    OnClick(btnOk, [this] { Confirm(); });
}

void DungeonDeathPenaltyPopup::Show(dungeon::DungeonDeathPenaltyPopupParameter shown) {
    parameter = std::move(shown);
    // Anything but a first death gets the tooltip alone, and the method returns before the texts
    // or the picture are set.
    if (!IsFirstDeath()) {
        ShowLostSouls();
        BasePopup::Hide();
        return;
    }
    Owner().SetActive(true);
    SetText(lbTitle, av::LocalizationText::GetString("HELL_MODE_FIRST_DEATH_TITLE", true));
    SetText(lbHeadline, av::LocalizationText::GetString("HELL_MODE_FIRST_DEATH_HEADLINE", true));
    SetText(lbContent, av::LocalizationText::GetString("HELL_MODE_FIRST_DEATH_CONTENT", true));
    if (auto* picture = ComponentOf<DeathPenaltyNodeView>(nodeView)) picture->ShowCurrentDungeon();
}

void DungeonDeathPenaltyPopup::ShowLostSouls() {
    userdata::MainCharacterData* hero = services.Hero();
    const userdata::DeathLocation* removed = hero ? hero->GetHellModeData().GetLastestRemovedLocation() : nullptr;
    // The amount comes from the hero's last removed location; without a hero or such a location, a
    // text without an amount is used.
    if (removed != nullptr)
        services.TooltipText(dungeon::FormatLocalized("HELL_MODE_LOST_SOUL_TOOLTIP_FORMAT",
                                                      helpers::Utils::NumberQuantityFormat(removed->soul)));
    else
        services.Tooltip("HELL_MODE_LOST_SOUL_CONTENT");
}

void DungeonDeathPenaltyPopup::Confirm() {
    const auto callback = parameter.confirmCallBack;
    if (callback) callback();
    BasePopup::Hide();
}

void ShowDeathPenaltyWarningPopupCmd::Execute(DeathPenaltyWarningParameter Parameter) {
    GetInstance<DeathPenaltyWarningPopup>().Show(std::move(Parameter));
}

void ShowDungeonDeathPenaltyPopupCmd::Execute(dungeon::DungeonDeathPenaltyPopupParameter Parameter) {
    GetInstance<DungeonDeathPenaltyPopup>().Show(std::move(Parameter));
}

// Reaching the limit only asks the preference, while a count below it sets the preference back to
// true. With a limit of 3, the third tombstone warns, OnShow stores false and later checks stay
// quiet; at 2 a check stores true, so the next third tombstone warns again. The drop counts only
// if a call here sees it.
bool DeathPenaltyWarningNotify::IsNotify(const std::string&) {
    userdata::MainCharacterData* hero = sources.currentHero ? sources.currentHero() : nullptr;
    const WorldMapScreenServices services = sources.signals ? WorldMapScreenServices::Of(*sources.signals)
                                                            : WorldMapScreenServices{};
    const config::GameConfig* constants = services.Constants();
    // Without a hero or constants the preference stays untouched, so missing data cannot re-arm
    // the warning.
    if (hero == nullptr || constants == nullptr) return false;
    if (hero->GetHellModeData().GetNumberOfDeathLocations() >= constants->hellModeMaxTombstone)
        return DeathPenaltyUtils::GetWarningEnabled();
    DeathPenaltyUtils::SetWarningEnable(true);
    return false;
}

void DeathPenaltyWarningNotify::Process(std::function<void()> onContinue, std::function<void()>) {
    const auto warning = sources.signals ? sources.signals->TryGet<ShowDeathPenaltyWarningPopupSignal>() : nullptr;
    // With no signal to dispatch, the caller continues at once instead of waiting for a popup that
    // never opens.
    if (!warning) {
        if (onContinue) onContinue();
        return;
    }
    // The full warning shows only OK, so onContinue runs when the player presses it.
    warning->Dispatch(DeathPenaltyWarningParameter(std::move(onContinue), DeathPenaltyWarningType::FullWarning));
}

}  // namespace features
