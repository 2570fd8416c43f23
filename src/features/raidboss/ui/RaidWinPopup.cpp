/*
 * Carries a raid victory from its closing effect to the result popup. ShowRaidWinCmd starts the
 * effect; when that ends, it checks that the result belongs to the battle's room and dispatches
 * it, or null, through the popup signal. ShowRaidWinPopupCmd takes such a result and calls Setup,
 * then Show, an order the popup needs because Show relies on the services and binder that Setup
 * stores. Setup does its work once, while Show refills rank, time, rewards and contributor lines.
 * The mode's own buttons are created and toggled through its interface logic, with
 * RaidWinButtonContainer holding the raid one.
 */
#include "features/raidboss/ui/RaidWinPopup.h"

#include <fmt/format.h>

#include <utility>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "core/DLog.h"
#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/modes/raid/RaidBossModeLogic.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/FeatureUnlocks.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/SceneLoader.h"
#include "dungeon/signals/RaidAndChallengeSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/win/DungeonWinRewardContainer.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidServices.h"
#include "features/raidboss/RaidTypeExtends.h"
#include "features/raidboss/RaidUtils.h"
#include "features/raidboss/battle/RaidBattleContributeView.h"
#include "helpers/FeatureName.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;

}  // namespace

// Builds the contributor lines ahead of time, all hidden, for Show to fill. The flag is set before
// the loop, so a failed attempt is not repeated by a later call. A count of 0, which Setup passes
// when there is no raid table, makes no lines.
void RaidWinRankView::Init(const dungeon::WinScreenServices& services, int32_t lines) {
    if (linesMade) return;
    linesMade = true;
    // Lines go under the view itself when the template links no container.
    platform::engine::SceneObject* parent = container.Get() ? container.Get() : &Owner();
    for (int32_t i = 0; i < lines; ++i) {
        platform::engine::SceneObject* made = services.Make(kRowTemplatePath, *parent);
        auto* line = made ? made->GetComponent<RaidBattleContributeStatView>() : nullptr;
        if (line == nullptr) {
            core::DLog::LogError(fmt::format("The raid's win ranking has no lines from '{0}'", kRowTemplatePath));
            // An object made without the expected component is destroyed, or it would remain in
            // the container as a line nobody fills. Lines added before the failure stay usable.
            if (made) platform::engine::SceneObject::Destroy(*made);
            return;
        }
        line->Hide();
        statViews.push_back(line);
    }
}

void RaidWinRankView::Show(const dungeon::RaidWinParameter& parameter) {
    for (std::size_t i = 0; i < statViews.size(); ++i) {
        if (i < parameter.rankInfos.size()) {
            const dungeon::RaidWinRankInfo& info = parameter.rankInfos[i];
            statViews[i]->Show(static_cast<int32_t>(i) + 1, info.level, info.name, info.damage);
        } else {
            statViews[i]->Hide();
        }
    }
    parts::Relayout(container);
}

// May be called before every Show: the guard keeps click handlers, reward views and mode buttons
// from being added twice. Later arguments are ignored, and the binder is kept by address, so the
// first one passed must outlive the popup's use of it.
void RaidWinPopup::Setup(const dungeon::WinScreenServices& given, const platform::inject::InjectionBinder& battleBinder) {
    if (setUp) return;
    setUp = true;
    services = given;
    battle = &battleBinder;
    // The popup has a handle member with the same name as the container type, so the type needs
    // its namespace here; RaidWinRankView below is qualified for the same reason.
    if (auto* rewards = parts::ComponentOf<dungeon::DungeonWinRewardContainer>(DungeonWinRewardContainer)) rewards->Init(services);
    const auto raid = battleBinder.TryGet<RaidServices>();
    const auto table = raid && raid->table ? raid->table() : nullptr;
    if (auto* ranking = parts::ComponentOf<features::RaidWinRankView>(RaidWinRankView))
        ranking->Init(services, table ? table->GetConfigConstants().maxContributor : 0);
    parts::OnClick(btn_lobby, [this] { BackLobby(); });
    parts::OnClick(btn_inventory, [this] { OpenInventory(); });
    parts::OnClick(btn_skill, [this] { OpenSkill(); });
    parts::OnClick(btn_mastery, [this] { OpenMastery(); });
    platform::engine::SceneObject* parent = rightBottomButtonContainer.Get();
    // The battle mode adds its own buttons to the corner container. A failure there is logged and
    // swallowed, leaving the popup usable with its standard buttons.
    if (services.battleModeLogic && parent) {
        try {
            services.battleModeLogic->GetDungeonInterfaceLogic().InstantiateButtonInWinPopup(*parent);
        } catch (const std::exception& failure) {
            core::DLog::LogError(fmt::format("The raid's win popup lacks the mode's buttons: {0}", failure.what()));
        }
    }
}

// Activates the popup even when the result is null: texts and rewards are then left untouched, but
// the buttons are enabled so the player can still leave.
void RaidWinPopup::Show(std::shared_ptr<const dungeon::RaidWinParameter> shown) {
    Owner().SetActive(true);
    parameter = std::move(shown);
    if (!parameter) {
        core::DLog::LogError("The raid's win popup was shown without the raid's result");
        SetActiveButton(true);
        return;
    }
    const auto raid = battle ? battle->TryGet<RaidServices>() : nullptr;
    const auto table = raid && raid->table ? raid->table() : nullptr;
    userdata::MainCharacterData* hero = raid && raid->hero ? raid->hero() : nullptr;
    // The rank shown is the hero's own in the difficulty of the room just won, not the best over
    // all difficulties.
    const userdata::RaidDifficulty difficulty = RaidTypeExtends::ConvertToRaidDifficulty(parameter->room.GetDifficulty());
    // Without a hero the rank is -1, and that value is passed on to the icon and name lookups.
    const int32_t rank = hero ? hero->GetRaidData().GetProgress(difficulty).GetRank() : -1;
    // Only the icon needs the raid table; the rank name below is set without it.
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_rankBg); icon && table)
        RaidUtils::GetRaidRankIcon(*table, raid->SeasonalCode(), rank, *icon);
    if (auto* label = parts::ComponentOf<platform::ui::Label>(lb_rank)) RaidUtils::GetRaidRankName(rank, *label);
    parts::SetText(lb_battleTime, helpers::TimeUtils::TimeToString(parameter->battleTime, false));
    parts::SetText(lb_stageName, RaidUtils::GetRaidBossRoomName(parameter->room));
    if (auto* rewards = parts::ComponentOf<dungeon::DungeonWinRewardContainer>(DungeonWinRewardContainer))
        rewards->Show(*parameter, false);
    if (auto* ranking = parts::ComponentOf<features::RaidWinRankView>(RaidWinRankView)) ranking->Show(*parameter);
    // Enabled last, once the result has been filled in.
    SetActiveButton(true);
}

// Switches the popup's lobby and mastery buttons together with the mode's own. The inventory and
// skill buttons are not touched here.
void RaidWinPopup::SetActiveButton(bool active) {
    parts::SetShown(btn_lobby, active);
    // Without the feature service mastery counts as locked, so its button stays hidden even when
    // active is true.
    const bool mastery = services.features != nullptr && services.features->IsUnlockFeature(helpers::FeatureName::Mastery);
    parts::SetShown(btn_mastery, active && mastery);
    // The table is laid out again after the mastery button changes, so a hidden button leaves no
    // gap.
    parts::RelayoutTableAbove(btn_mastery);
    if (services.battleModeLogic) services.battleModeLogic->GetDungeonInterfaceLogic().SetActiveButtonInWinPopup(active);
}

// Remembers what BackToHub returned: after true, further clicks do nothing, so the hub isn't
// requested twice; after false, the next click tries again.
void RaidWinPopup::BackLobby() {
    if (isClickBtnLobby) return;
    isClickBtnLobby = services.BackToHub();
}

void RaidWinPopup::OpenSkill() { services.OpenSkillTree(); }

void RaidWinPopup::OpenInventory() { services.OpenEquipment(); }

void RaidWinPopup::OpenMastery() { services.OpenMastery(); }

void RaidWinButtonContainer::Setup(const platform::inject::InjectionBinder& given) {
    // Keeps the binder's address only, so the binder must live as long as the button can be
    // clicked. The signal is looked up at the click, which means it need not be bound yet during
    // Setup.
    binder = &given;
    parts::OnClick(btnRaid, [this] {
        if (const auto raid = binder ? binder->TryGet<ShowRaidPreparationPopupSignal>() : nullptr) raid->Dispatch();
    });
}

void RaidWinButtonContainer::SetActiveButton(bool active) {
    parts::SetShown(btnRaid, active);
    // Laid out after the button's visibility changes, as the table's arrangement depends on it.
    parts::Relayout(table);
}

void RaidWinEffect::ShowWinPopup(std::shared_ptr<dungeon::DungeonWinParameter> parameter) {
    // Only the raid's win logic dispatches the raid's win, always with the
    // raid's result of the battle's room.
    const auto raid = std::dynamic_pointer_cast<const dungeon::RaidBossModeLogic>(binder.TryGet<dungeon::IBattleModeLogic>());
    std::shared_ptr<const dungeon::RaidWinParameter> won;
    // The static cast does no check of its own, so this comparison of dungeon id and room id has
    // to come first.
    if (raid && parameter && parameter->dungeonId == raid->Room().id)
        won = std::static_pointer_cast<const dungeon::RaidWinParameter>(parameter);
    else
        core::DLog::LogError("The raid's win effect ended without the raid's result");
    // Dispatched even when won is null: the popup still has to open, or the player would be left
    // without the button back to the lobby.
    if (const auto popup = binder.TryGet<dungeon::ShowRaidWinPopupSignal>()) popup->Dispatch(std::move(won));
}

void ShowRaidWinCmd::Execute(std::shared_ptr<dungeon::DungeonWinParameter> parameter,
                             std::shared_ptr<const dungeon::DungeonWinCinematicData> cinematicData) {
    // Each win gets its own effect, which receives both arguments by move and later hands the
    // result to ShowWinPopup.
    const auto effect = std::make_shared<RaidWinEffect>(binder);
    effect->Execute(std::move(parameter), std::move(cinematicData));
}

void ShowRaidWinPopupCmd::Execute(std::shared_ptr<const dungeon::RaidWinParameter> Parameter) {
    RaidWinPopup& popup = GetInstance<RaidWinPopup>();
    // Setup comes first because Show uses the stored services for the buttons and the stored
    // binder for the rank. On a popup already set up it returns at once.
    popup.Setup(dungeon::WinScreenServices::Of(binder), binder);
    popup.Show(std::move(Parameter));
}

void RegisterRaidWinComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("RaidWinPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<RaidWinPopup>();
        // Each quoted name must match a field of the template. Here they equal the member names,
        // two of which are also the names of component types.
        dungeon::LinkAll(popup.links, f,
                         {{"DungeonWinRewardContainer", &popup.DungeonWinRewardContainer},
                          {"RaidWinRankView", &popup.RaidWinRankView}, {"btn_lobby", &popup.btn_lobby},
                          {"btn_skill", &popup.btn_skill}, {"btn_inventory", &popup.btn_inventory},
                          {"btn_mastery", &popup.btn_mastery},
                          {"rightBottomButtonContainer", &popup.rightBottomButtonContainer},
                          {"lb_battleTime", &popup.lb_battleTime}, {"lb_stageName", &popup.lb_stageName},
                          {"lb_rank", &popup.lb_rank}, {"sp_rankBg", &popup.sp_rankBg}});
    });
    registry.Register("RaidWinRankView", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<RaidWinRankView>();
        dungeon::LinkAll(view.links, f, {{"container", &view.container}});
    });
    // Registered as a component of its own, apart from the popup, with its own links for the
    // button and its table.
    registry.Register("RaidWinButtonContainer", [](SceneObject& o, const ComponentFields& f) {
        auto& row = o.AddComponent<RaidWinButtonContainer>();
        dungeon::LinkAll(row.links, f, {{"btnRaid", &row.btnRaid}, {"table", &row.table}});
    });
}

}  // namespace features
