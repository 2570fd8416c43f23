/*
 * Draws the tower's floors, the reward rows for their stars and the start panel, from the hero's
 * progress records and the tower config. A floor view gets its number and its selection callback
 * through Init; Show then stores the status that a later tap acts on. The start container's Show
 * sets the floor that its other queries read, fills one reward row per star and chooses between
 * the start and the locked button. Starting an unlocked floor dispatches a signal that carries its
 * number.
 */
#include "features/tower/BloodyTowerViews.h"

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/signals/TowerSignals.h"
#include "dungeon/stars/StarRules.h"
#include "dungeon/ui/screen/ScreenTexts.h"
#include "features/worldmap/InstantiateView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "ui/effects/UIFx.h"
#include "ui/rewards/RewardViews.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ItemInfo.h"

namespace features {

namespace {

using platform::ui::parts::OnClick;
using platform::ui::parts::SetSprite;
using platform::ui::parts::SetText;
using platform::ui::parts::ComponentOf;
using platform::ui::parts::SetShown;
using userdata::FloorStatus;

}  // namespace

void BloodyTowerFloorView::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    // The effect is made once and hidden, so Show only has to switch it on and off. Without a
    // context or an effect, fx stays an empty handle.
    if (platform::inject::Context* context = RegisteredContext())
        if (platform::engine::SceneObject* made =
                ui::InstantiateUIFx(context->Injection(), kCurrentFloorFxIndex, Owner(), kFxDepthOffset, true)) {
            fx = made->Handle();
            made->SetActive(false);
        }
    OnClick(Owner().Handle(), [this] { Tap(); });
}

// Has to run before a tap can select the floor: Tap calls onSelect without a check, and an empty
// std::function throws.
void BloodyTowerFloorView::Init(int32_t shownFloor, std::function<void(int32_t)> select) {
    floor = shownFloor;
    onSelect = std::move(select);
}

// The name is a format whose {0} Show replaces with the floor number, so floor 3 reads as 3
// followed by the localized word. That word becomes part of the format, so a translation must not
// contain single braces.
FloorVisual BloodyTowerFloorView::GetFloorVisual(FloorStatus status) {
    const std::string word = av::LocalizationText::GetString("FLOOR", true);
    switch (status) {
        // An unavailable floor has an empty format, which Show turns into an empty label instead
        // of formatting it.
        case FloorStatus::UnAvailable: return {"lock", "", 0};
        case FloorStatus::Locked: return {"lock", "[A0937FFF]{0} " + word, 0};
        case FloorStatus::Unlocked: return {"play", "[b][FFC300FF]{0} " + word, 0};
        case FloorStatus::Cleared1Star: return {"empty", "[A0937FFF]{0} " + word, 1};
        case FloorStatus::Cleared2Star: return {"empty", "[A0937FFF]{0} " + word, 2};
        case FloorStatus::Cleared3Star: return {"empty", "[A0937FFF]{0} " + word, 3};
    }
    // Reached only by a status value outside the cases above.
    return {"empty", "{0} " + word, 0};
}

bool BloodyTowerFloorView::ShowsRewards(FloorStatus status) {
    return status != FloorStatus::UnAvailable && status != FloorStatus::Unlocked;
}

void BloodyTowerFloorView::Show(FloorStatus status, bool) {
    floorStatus = status;
    const FloorVisual visual = GetFloorVisual(status);
    SetSprite(sp_overlay, visual.overlaySpriteName);
    // The format is put together at run time, so it needs fmt::runtime to pass fmt's compile-time
    // check of format strings.
    SetText(lb_floor, visual.floorNameFormat.empty()
                          ? std::string()
                          : fmt::format(fmt::runtime(visual.floorNameFormat), floor));
    // Star indices start at 0: with visual.star at 2, icons 0 and 1 are shown and icon 2 is
    // hidden.
    for (std::size_t i = 0; i < sp_star.size(); ++i) SetShown(sp_star[i], static_cast<int32_t>(i) < visual.star);
    // Comes after the label and the stars are set, so that the layout is worked out from their new
    // state.
    platform::ui::parts::Relayout(table_name);
    SetShown(wgCommingSoon, status == FloorStatus::UnAvailable);
    SetShown(fx, status == FloorStatus::Unlocked);
}

void BloodyTowerFloorView::Tap() {
    switch (floorStatus) {
        case FloorStatus::UnAvailable: services.Tooltip("COMING_SOON"); return;
        case FloorStatus::Locked: services.Tooltip("CLICK_FLOOR_LOCK"); return;
        // Unlocked and cleared floors both arrive here, so a cleared floor can be selected again.
        default: onSelect(floor);
    }
}

std::string BloodyTowerFloorView::OverlaySprite() const { return SpriteNameOf(sp_overlay); }

int32_t BloodyTowerFloorView::StarsShown() const {
    int32_t shown = 0;
    for (const auto& star : sp_star)
        if (const auto* object = star.Get(); object && object->ActiveSelf()) ++shown;
    return shown;
}

bool BloodyTowerFloorView::IsFxShown() const {
    const auto* object = fx.Get();
    return object && object->ActiveSelf();
}

void BloodyTowerStarRewardRow::OnViewAwake() {
    links.Resolve(Owner());
    platform::inject::Context* context = RegisteredContext();
    platform::engine::SceneObject* holder = rewardContainer.Get();
    // ReceiveView stays null here and when the creation below throws; Show then still sets the
    // received mark but draws no reward.
    if (context == nullptr || holder == nullptr) return;
    try {
        ReceiveView = &InstantiateViewUnder<ui::RewardReceiveView>(context->Injection(), ui::RewardReceiveView::kTemplatePath,
                                                                   *holder);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("A tower star row lacks its reward view: {0}", failure.what()));
    }
}

// Depends on FloorStatus listing the cleared states in rising order. A floor cleared with two
// stars counts stars 1 and 2 as claimed and star 3 as not. Without a progress or a record nothing
// is claimed.
bool BloodyTowerStarRewardRow::IsClaimed(const userdata::BloodyTowerProgressData* progress, int32_t floor, int32_t star) {
    const userdata::BloodyTowerFloorData* record = progress ? progress->GetBloodyTowerFloorData(floor) : nullptr;
    if (record == nullptr) return false;
    const FloorStatus status = record->GetFloorStatus();
    switch (star) {
        case 1: return status >= FloorStatus::Cleared1Star;
        case 2: return status >= FloorStatus::Cleared2Star;
        case 3: return status == FloorStatus::Cleared3Star;
        default: return false;
    }
}

void BloodyTowerStarRewardRow::Show(const config::BloodyTowerFloorInfo& floorInfo,
                                    const userdata::BloodyTowerProgressData* progress, int32_t star) {
    SetShown(wgReceived, IsClaimed(progress, floorInfo.floor, star));
    if (ReceiveView == nullptr) return;
    // Stars 1 and 2 are matched by number and any other value gets the three-star reward, so
    // callers should pass 1 to 3.
    ReceiveView->Show(star == 1 ? floorInfo.GetReward1Star()
                                : (star == 2 ? floorInfo.GetReward2Star() : floorInfo.GetReward3Star()));
}

void BloodyTowerStartContainer::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    OnClick(btn_start, [this] { ClickStart(); });
    OnClick(btn_startLock, [this] { ClickStartLock(); });
}

const config::BloodyTowerFloorInfo* BloodyTowerStartContainer::FloorInfo() const {
    return services.TowerFloor(floor);
}

// A missing hero or record counts as Locked, so IsUnlock and IsClaimedAllReward are both false in
// that case.
FloorStatus BloodyTowerStartContainer::RecordStatus() const {
    userdata::MainCharacterData* hero = services.Hero();
    const userdata::BloodyTowerFloorData* record =
        hero ? hero->GetBloodyTowerProgressData().GetBloodyTowerFloorData(floor) : nullptr;
    return record ? record->GetFloorStatus() : FloorStatus::Locked;
}

// Gives 0 for a floor without a config row, so the level requirement then holds no hero back.
int32_t BloodyTowerStartContainer::LevelRequireUnlockBloodyTower() const {
    const config::BloodyTowerFloorInfo* info = FloorInfo();
    return info ? info->levelRequire : 0;
}

bool BloodyTowerStartContainer::IsEnoughLevel() const {
    userdata::MainCharacterData* hero = services.Hero();
    platform::inject::Context* context = RegisteredContext();
    const auto progress = context ? context->Injection().TryGet<dungeon::HeroProgress>() : nullptr;
    // Without a hero or the progress port the level cannot be read; the answer is false, and Show
    // offers the locked button.
    if (hero == nullptr || !progress) return false;
    return progress->Level(*hero) >= LevelRequireUnlockBloodyTower();
}

// Relies on FloorStatus placing the unlocked and cleared states after Locked.
bool BloodyTowerStartContainer::IsUnlock() const { return RecordStatus() > FloorStatus::Locked; }

bool BloodyTowerStartContainer::IsClaimedAllReward() const { return RecordStatus() == FloorStatus::Cleared3Star; }

void BloodyTowerStartContainer::Show(int32_t shownFloor) {
    Owner().SetActive(true);
    const auto tower = services.Tower();
    const float hpThreshold = tower ? static_cast<float>(tower->GetConfigConstant().ruleStarHpThreshold) : 0.0f;
    // The rule objects are made only for their descriptions and take no part in judging a battle
    // here. Without a tower config the third one is described with a threshold of 0.
    const std::array<std::string, 3> rules{dungeon::ClearWithinTimeStarRule(kClearSeconds, 0.0f).Description(),
                                           dungeon::NoHpPotionUsedStarRule(0, 0).Description(),
                                           dungeon::DamageTakenStarRule(hpThreshold, 0.0f).Description()};
    for (std::size_t i = 0; i < lb_rules.size() && i < rules.size(); ++i) SetText(lb_rules[i], rules[i]);
    // Has to be set before anything below: FloorInfo, RecordStatus and the level check all read
    // this field, not the parameter.
    floor = shownFloor;
    // Without a config row the rewards, name and stamina keep what they showed before, while the
    // buttons and the received mark below are still updated.
    if (const config::BloodyTowerFloorInfo* info = FloorInfo()) {
        userdata::MainCharacterData* hero = services.Hero();
        const userdata::BloodyTowerProgressData* progress = hero ? &hero->GetBloodyTowerProgressData() : nullptr;
        for (std::size_t i = 0; i < StarRewardRows.size(); ++i)
            if (auto* row = ComponentOf<BloodyTowerStarRewardRow>(StarRewardRows[i]))
                row->Show(*info, progress, static_cast<int32_t>(i) + 1);
        SetText(lb_name, dungeon::FormatLocalized("BLOODYTOWER_START_CONTAINER_FLOOR_NAME_FORMAT", floor));
        SetText(lb_stamina, fmt::format("-{0}", info->staminaRequire));
    }
    const bool enough = IsEnoughLevel();
    // Exactly one of the two buttons is shown, and the choice rests on the hero's level alone, not
    // on whether the floor is unlocked.
    SetShown(btn_start, enough);
    SetShown(btn_startLock, !enough);
    SetShown(wgReceived, IsClaimedAllReward());
    SetText(lb_startLock, dungeon::FormatLocalized("REQUIRED_LEVEL_FORMAT", LevelRequireUnlockBloodyTower()));
}

void BloodyTowerStartContainer::ClickStart() {
    // The start button can be visible on a floor that is still locked, so the unlock state is
    // checked at the click.
    if (!IsUnlock()) {
        services.Tooltip("CLICK_FLOOR_LOCK");
        return;
    }
    services.Dispatch<dungeon::CheckEnterBloodyTowerFloorSignal>(floor);
}

void BloodyTowerStartContainer::ClickStartLock() {
    // Repeats the text that Show writes on the locked button, computed again for the current
    // floor.
    services.TooltipText(dungeon::FormatLocalized("REQUIRED_LEVEL_FORMAT", LevelRequireUnlockBloodyTower()));
}

}  // namespace features
