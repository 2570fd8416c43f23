/*
 * Fills the screen a daily-challenge run ends on and, while the demon invasion runs, hands out and
 * records the invasion's share. ShowChallengeWinCmd starts the win effect, whose ShowWinPopup
 * looks up the run's end and dispatches it together with the invasion data;
 * ShowChallengeWinPopupCmd takes the same pair and picks the plain or the invasion popup. On
 * either popup Setup has to come first, because the texts, reward cells and buttons draw on the
 * services it stores. A missing run end is logged, yet the popup still opens with its way out.
 */
#include "features/dailychallenge/screens/ChallengeWinPopup.h"

#include <fmt/format.h>

#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/ChallengePopupSignals.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/RewardGrantsPort.h"
#include "dungeon/ports/SceneLoader.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/signals/RaidAndChallengeSignals.h"
#include "dungeon/ui/win/DungeonWinRewardContainer.h"
#include "features/dailychallenge/screens/ChallengeResults.h"
#include "features/liveevents/DemonInvasionUtils.h"
#include "features/liveevents/EventWarUtils.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "userdata/MainCharacterData.h"
#include "userdata/RewardReason.h"

namespace features {

namespace {

using platform::ui::parts::OnClick;
using platform::ui::parts::SetText;
using platform::ui::parts::ComponentOf;
using platform::ui::parts::SetShown;

}  // namespace

void ChallengeWinPopup::Setup(const dungeon::WinScreenServices& given) {
    // A second call returns before anything is touched: the first services stay, and neither the
    // click handlers nor the mode's buttons are added twice.
    if (setUp) return;
    setUp = true;
    services = given;
    // The handle member has the same name as the component's type, so the type needs its dungeon::
    // qualifier here. Init comes before Show, which fills the cells through ShowRewardOnly.
    if (auto* rewards = ComponentOf<dungeon::DungeonWinRewardContainer>(DungeonWinRewardContainer))
        rewards->Init(services);
    OnClick(btn_lobby, [this] { BackLobby(); });
    OnClick(btn_inventory, [this] { OpenInventory(); });
    OnClick(btn_skill, [this] { OpenSkill(); });
    OnClick(btn_mastery, [this] { OpenMastery(); });
    platform::engine::SceneObject* parent = rightBottomButtonContainer.Get();
    if (services.battleModeLogic && parent) {
        try {
            // The mode's buttons are an extra: if making them throws, the error is logged and the
            // popup keeps its own buttons, which were wired above.
            services.battleModeLogic->GetDungeonInterfaceLogic().InstantiateButtonInWinPopup(*parent);
        } catch (const std::exception& failure) {
            core::DLog::LogError(fmt::format("The result lacks the mode's buttons: {0}", failure.what()));
        }
    }
}

void ChallengeWinPopup::Show(std::shared_ptr<const dungeon::ChallengeEndParameters> shown) {
    Owner().SetActive(true);
    parameters = std::move(shown);
    // Without an end the texts and rewards keep what they held, but the buttons are still turned
    // on so that the player can leave the screen.
    if (!parameters) {
        core::DLog::LogError("The challenge's result was shown without its end");
        SetActiveButton(true);
        return;
    }
    SetText(lb_title,
            av::LocalizationText::GetString(parameters->isWin ? "DUNGEON_WIN_VICTORY" : "DAILY_CHALLENGE_LOSE_TITLE", true));
    // The end may come without a win parameter; the time then reads as 0 seconds, and GetStageText
    // leaves the stage name empty.
    const int32_t battleTime = parameters->winParameter ? parameters->winParameter->battleTime : 0;
    SetText(lb_battleTime, helpers::TimeUtils::TimeToString(battleTime, false));
    SetText(lb_rounds, GetRoundText(*parameters));
    SetText(lb_stageName, GetStageText(*parameters));
    if (auto* rewards = ComponentOf<dungeon::DungeonWinRewardContainer>(DungeonWinRewardContainer))
        rewards->ShowRewardOnly(parameters->rewards, false);
    SetActiveButton(true);
}

std::string ChallengeWinPopup::GetRoundText(const dungeon::ChallengeEndParameters& shown) {
    // The round is printed as stored, with no offset: a roundOrder of 7 gives the localised word,
    // a space and "7".
    return av::LocalizationText::GetString("ROUND", true) + " " + std::to_string(shown.roundOrder);
}

std::string ChallengeWinPopup::GetStageText(const dungeon::ChallengeEndParameters& shown) const {
    const auto configs = services.Configs();
    const auto table = configs ? configs->GetConfig<config::DailyChallengeConfig>() : nullptr;
    const config::DailyChallengeConfig::Dungeon* row = nullptr;
    // The checks run left to right, so the table and the win parameter are known to exist before
    // the lookup uses them. Any gap ends in an empty label instead of a bare key.
    if (!table || !shown.winParameter || !table->FindDungeonById(shown.winParameter->dungeonId, row) || row == nullptr)
        return {};
    // The row's difficulty is appended as it is written in the table, so its letter case has to
    // match the localisation key.
    return av::LocalizationText::GetString("DIFFICULTY_" + row->difficulty, true);
}

// Switches the lobby button and the mode's own buttons together. The inventory, skill and mastery
// buttons are not touched.
void ChallengeWinPopup::SetActiveButton(bool active) {
    SetShown(btn_lobby, active);
    if (services.battleModeLogic) services.battleModeLogic->GetDungeonInterfaceLogic().SetActiveButtonInWinPopup(active);
}

void ChallengeWinPopup::BackLobby() {
    if (isClickBtnLobby) return;
    // The flag takes the result of BackToHub, so a refused attempt leaves it false and the next
    // press tries again. The back key comes through here too and shares the flag.
    isClickBtnLobby = services.BackToHub();
}

void ChallengeWinPopup::OpenSkill() { services.OpenSkillTree(); }

void ChallengeWinPopup::OpenInventory() { services.OpenEquipment(); }

void ChallengeWinPopup::OpenMastery() { services.OpenMastery(); }

// Needs Setup first, since both the rank's name and the bonus cells use the stored services.
void ChallengeWinWithDemonInvasionPopup::UpdateRewardDemonInvasion(
    const dungeon::ChallengeEndParametersWithDemonInvasion& invasion) {
    const auto configs = services.Configs();
    // The name is looked up with the configs alone; the other two event sources are passed as
    // null.
    SetText(lb_rankName, DemonInvasionUtils(EventSources{nullptr, nullptr, configs}).GetNameRank(invasion.idRank));
    if (auto* bonus = ComponentOf<dungeon::DungeonWinRewardContainer>(DungeonWinRewardBounsContainer)) {
        // Init runs once per popup, however often the rewards are updated. The flag is set only
        // when the container was found, so a later call can still make the cells.
        if (!bonusCellsMade) bonus->Init(services);
        bonusCellsMade = true;
        bonus->ShowRewardOnly(invasion.rewards, true);
    }
}

void ChallengeWinButtonContainer::Setup(const platform::inject::InjectionBinder& given) {
    // Only the address is kept, so the binder has to outlive this container.
    binder = &given;
    OnClick(btnChallenge, [this] { ChallengeCenter(); });
}

void ChallengeWinButtonContainer::ChallengeCenter() {
    if (binder == nullptr) return;
    // The war event takes precedence. The return stands outside the signal lookup, so during a war
    // the invasion's screen is not tried even when the lobby signal is unbound.
    if (EventWarUtils::Of(*binder).IsEventAvailable()) {
        if (const auto lobby = binder->TryGet<dungeon::ShowDailyChallengePopupSignal>()) lobby->Dispatch();
        return;
    }
    if (DemonInvasionUtils::Of(*binder).IsEventAvailable())
        if (const auto invasion = binder->TryGet<dungeon::ShowMainDemonPopupSignal>())
            invasion->Dispatch(dungeon::ShowPopupNotifyParameter{[] {}, [] {}});
}

void ChallengeWinButtonContainer::SetActiveButton(bool active) {
    SetShown(btnChallenge, active);
    // Laid out after the visibility change, so that the row is arranged for the buttons it now
    // shows.
    platform::ui::parts::Relayout(table);
}

ChallengeWinEffect::ChallengeWinEffect(
    const platform::inject::InjectionBinder& binder,
    std::shared_ptr<const dungeon::ChallengeEndParametersWithDemonInvasion> parametersWithDemon)
    : ShowDungeonWinEffectCmd(binder), binder(binder), ParametersWithDemon(std::move(parametersWithDemon)) {}

void ChallengeWinEffect::ShowWinPopup(std::shared_ptr<dungeon::DungeonWinParameter> parameter) {
    // The cast turns both a missing results object and one of another type into null, so a single
    // check covers the two cases.
    const auto* results = dynamic_cast<const DailyChallengeRunResults*>(binder.TryGet<dungeon::DailyChallengeResults>().get());
    auto end = results ? results->EndParametersOf(parameter.get()) : nullptr;
    if (!end) core::DLog::LogError("The challenge's win effect ended without the run's end");
    // A null end is dispatched as well: the popup's Show accepts it and still offers the way out,
    // whereas dropping the signal here would leave the player without a result screen.
    if (const auto popup = binder.TryGet<dungeon::ShowChallengeWinPopupSignal>())
        popup->Dispatch(std::move(end), ParametersWithDemon);
}

void ShowChallengeWinCmd::Execute(
    std::shared_ptr<dungeon::DungeonWinParameter> parameter,
    std::shared_ptr<const dungeon::DungeonWinCinematicData> cinematicData,
    std::shared_ptr<const dungeon::ChallengeEndParametersWithDemonInvasion> parametersWithDemon) {
    // The base effect's Execute takes only the win parameter and the cinematic data, so the
    // invasion data travels in the constructor until ShowWinPopup needs it.
    const auto effect = std::make_shared<ChallengeWinEffect>(binder, std::move(parametersWithDemon));
    effect->Execute(std::move(parameter), std::move(cinematicData));
}

std::string_view ShowChallengeWinPopupCmd::GetAssetPath() const {
    // Depends on the flag that Execute sets before it asks for an instance; path and popup class
    // have to be chosen by the same value.
    return invasionRunning ? ChallengeWinWithDemonInvasionPopup::kTemplatePath : ChallengeWinPopup::kTemplatePath;
}

void ShowChallengeWinPopupCmd::Execute(
    std::shared_ptr<const dungeon::ChallengeEndParameters> Parameters,
    std::shared_ptr<const dungeon::ChallengeEndParametersWithDemonInvasion> ParametersWithDemon) {
    // Both are needed: invasion data from the run and an event that is still available now. If the
    // event closed during the run, the plain popup appears and nothing of the invasion is shown,
    // granted or recorded. Past this line the data is known not to be null on the invasion path.
    invasionRunning = ParametersWithDemon && DemonInvasionUtils::Of(binder).IsEventAvailable();
    const dungeon::WinScreenServices screens = dungeon::WinScreenServices::Of(binder);
    if (!invasionRunning) {
        ChallengeWinPopup& popup = GetInstance<ChallengeWinPopup>();
        popup.Setup(screens);
        popup.Show(Parameters);
        return;
    }
    ChallengeWinWithDemonInvasionPopup& popup = GetInstance<ChallengeWinWithDemonInvasionPopup>();
    popup.Setup(screens);
    popup.UpdateRewardDemonInvasion(*ParametersWithDemon);
    popup.Show(Parameters);
    // The grant is part of showing the result, so every Execute on this path grants the rewards
    // again; it has to run once per result.
    if (const auto grants = binder.TryGet<dungeon::RewardGrants>()) {
        dungeon::AddRewardParameter reward;
        // Each item is cloned, so the grant gets objects of its own and the end data shared with
        // the popup stays as it was.
        for (const userdata::ItemInfo& item : ParametersWithDemon->rewards)
            reward.ItemInfos.push_back(std::make_shared<const userdata::ItemInfo>(item.Clone()));
        reward.finish = [] {};
        reward.source = "Challenge.End";
        reward.rewardReason = userdata::RewardReason::Challenge;
        grants->AddRewardFromItemInfo(std::move(reward));
    } else {
        core::DLog::LogError("The invasion's rewards of the challenge have no one to grant them");
    }
    const auto inventory = binder.TryGet<dungeon::HeroInventory>();
    if (userdata::MainCharacterData* hero = inventory ? inventory->GetMainCharacterData() : nullptr) {
        userdata::DemonInvasionData& invasion = hero->GetDemonInvasionData();
        // The stored rank only rises: with 3 stored, a run that reached 2 changes nothing and one
        // that reached 5 stores 5.
        if (ParametersWithDemon->idRank > invasion.indexRank) invasion.indexRank = ParametersWithDemon->idRank;
    }
}

}  // namespace features
