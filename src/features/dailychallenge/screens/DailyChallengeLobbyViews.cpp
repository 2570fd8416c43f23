/*
 * Fills the parts of the daily-challenge lobby: the war event's tokens and countdowns, the hero's
 * record, and the reward rows of a difficulty. The views take their links and services on awake,
 * and their Show methods read the hero and the config tables anew, so Show has to be called again
 * after that data changes. Between such calls the event view counts down by itself from the end
 * time it stored. The reward container makes its rows once and later hands each a pool or hides
 * it.
 */
#include "features/dailychallenge/screens/DailyChallengeLobbyViews.h"

#include <fmt/format.h>

#include <algorithm>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ui/screen/ItemSprites.h"
#include "dungeon/ui/win/DungeonRewardView.h"
#include "dungeon/ui/win/DungeonWinRewardContainer.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "features/dailychallenge/DailyChallengeUtils.h"
#include "features/equipment/UserDataUtils.h"
#include "features/liveevents/EventCountdown.h"
#include "features/liveevents/EventWarUtils.h"
#include "features/worldmap/InstantiateView.h"
#include "helpers/EnumNames.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/TextUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchArea.h"
#include "ui/rewards/RewardDisplayForm.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

using platform::ui::parts::SetText;
using platform::ui::parts::SetShown;

std::string Localized(std::string_view key) { return av::LocalizationText::GetString(key, true); }

// The localised format filled with the arguments; the bare format when it
// does not take them.
template <class... Args>
std::string LocalizedFormat(std::string_view key, const Args&... args) {
    const std::string format = Localized(key);
    try {
        // The format is known only at run time, so a mismatch throws here instead of failing to
        // compile. Surplus arguments are no mismatch: a text that uses just {0} still accepts
        // three values.
        return fmt::format(fmt::runtime(format), args...);
    } catch (const fmt::format_error&) {
        core::DLog::LogError(fmt::format("The text '{0}' does not take its values", key));
        return format;
    }
}

std::string Upper(std::string text) {
    // The bytes go in as unsigned char because std::toupper is undefined for negative values other
    // than EOF. The change is made byte by byte, so in the default C locale only a to z are
    // affected and the bytes of multi-byte characters pass through.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string DifficultyKey(config::ScenarioDifficulty difficulty) {
    // Upper-casing makes the key independent of the case in which the enum's name is spelled:
    // NORMAL gives "DIFFICULTY_NORMAL".
    return "DIFFICULTY_" + Upper(helpers::EnumToString(difficulty));
}

}  // namespace

std::string DailyChallengeTabView::GetTabName(config::ScenarioDifficulty tabtype) {
    // Upper is applied twice over the whole path: once to build the key, and here to the
    // translated text itself.
    return Upper(Localized(DifficultyKey(tabtype)));
}

void DailyChallengeEventInfoView::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
}

void DailyChallengeEventInfoView::Show() {
    userdata::MainCharacterData* hero = services.Hero();
    const userdata::EventWarData* war = hero ? hero->GetEventWarData() : nullptr;
    // Without a hero or war data the label shows 0 tokens rather than an old amount.
    SetText(lbToken, helpers::Utils::NumberQuantityFormat(war ? war->tokenData.token : 0));
    const auto remote = services.binder ? services.binder->TryGet<platform::cloud::RemoteConfig>() : nullptr;
    SetText(lbEntryPerDay,
            LocalizedFormat("DAILY_CHALLENGE_EVENT_ENTRY", DailyChallengeUtils::GetMaxEntryPerDay(remote.get())));
    UpdateTime();
}

void DailyChallengeEventInfoView::UpdateTime() {
    // The end is looked up here and kept, so the per-frame Update only subtracts the clock from
    // it. A changed event window shows up after the next UpdateTime or Show.
    endTime = services.binder ? EventWarUtils::Of(*services.binder).GetEventEndTime() : std::nullopt;
    UpdateEventTimeDisplay();
    UpdateResetTimeDisplay();
}

void DailyChallengeEventInfoView::Update(float) {
    UpdateEventTimeDisplay();
    UpdateResetTimeDisplay();
}

std::string DailyChallengeEventInfoView::EventTimeText(int64_t secondsLeft) {
    return EventCountdownText(secondsLeft, "XMAS_LOGIN_TIME_REMAIN_END");
}

std::string DailyChallengeEventInfoView::ResetTimeText(int64_t secondsLeft) {
    if (secondsLeft <= 0) return {};
    // Hours are not wrapped into days. For 7384 seconds the values are 7384 / 3600 = 2, then 7384
    // / 60 = 123 and 123 % 60 = 3, and 7384 % 60 = 4; for 90000 they are 25, 0 and 0.
    return LocalizedFormat("DAILY_CHALLENGE_EVENT_ENTRY_RESET_TIME", secondsLeft / 3600, secondsLeft / 60 % 60,
                           secondsLeft % 60);
}

void DailyChallengeEventInfoView::UpdateEventTimeDisplay() {
    const int64_t now = helpers::TimeUtils::CurrentTime().SecondsSince1970();
    // No stored end counts as 0 seconds left, which gives the same text as an event that is over.
    SetText(lbTimeRemain, EventTimeText(endTime ? endTime->SecondsSince1970() - now : 0));
}

void DailyChallengeEventInfoView::UpdateResetTimeDisplay() {
    // The time left is asked for on each call and not stored, so the count starts over by itself
    // when the day changes.
    SetText(lbTimeResetEntry, ResetTimeText(helpers::TimeUtils::TimeToNextDayInSecond()));
}

void DailyChallengePersonalInfoView::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
}

void DailyChallengePersonalInfoView::Show(config::ScenarioDifficulty difficulty) {
    // Stored before the hero is checked, so a Refresh after the hero becomes available shows the
    // difficulty chosen last.
    curDifficulty = difficulty;
    userdata::MainCharacterData* hero = services.Hero();
    if (hero == nullptr) return;
    SetText(lb_lvText, av::LocalizationText::LV() + ".");
    const auto progress = services.binder ? services.binder->TryGet<dungeon::HeroProgress>() : nullptr;
    // Without the progress service the level reads 1, while the attack power further down is left
    // untouched, as it cannot be computed without it.
    SetText(lb_lv, std::to_string(progress ? progress->Level(*hero) : 1));
    SetText(lb_name, hero->GetDisplayName());
    platform::ui::parts::SetSprite(sp_avatar, dungeon::CharacterAvatarSprite(hero->groupId));
    // Follows SetSprite so that the fixed height is applied to the new picture and not to the one
    // it replaces.
    if (auto* avatar = platform::ui::parts::ComponentOf<platform::ui::Sprite>(sp_avatar)) avatar->ResizeToHeight(kAvatarHeight);
    if (progress)
        SetText(lb_attackpower,
                helpers::Utils::NumberQuantityFormat(app::UserDataUtils::GetCharacterTotalPower(*hero, *progress)));
    const auto configs = services.Configs();
    // Without the table the suggested power keeps its earlier text; the rest of the view is still
    // filled.
    if (const auto table = configs ? configs->GetConfig<config::DailyChallengeConfig>() : nullptr)
        SetText(lb_powerRecommend,
                helpers::Utils::NumberQuantityFormat(DailyChallengeUtils::GetPowerRecommend(difficulty, *table)));
    SetText(lb_difficulty, Localized(DifficultyKey(difficulty)));
    // Battle count and rounds passed come from the difficulty's progress itself; the round, kills
    // and time below all come from its one highestRecord.
    const userdata::DailyChallengeProgress& record = hero->GetDailyChalllengeData().GetProgress(difficulty);
    SetText(lb_battleCount, std::to_string(record.battleCount));
    SetText(lb_roundDefeated, std::to_string(record.roundPassed));
    SetText(lb_highestRound, std::to_string(record.highestRecord.Round()));
    SetText(lb_enemiesKilled, std::to_string(record.highestRecord.EnemiesDefeated()));
    SetText(lb_playedTime, helpers::TimeUtils::TimeToHoursFormat(record.highestRecord.BattleTime()));
    // The challenge has no division of its own: the raid's unranked one.
    SetText(lb_divisionPoint, Localized(kUnrankKey));
    // An absolute position, not an offset, so repeated calls to Show do not move the label
    // further.
    if (platform::engine::SceneObject* division = lb_divisionPoint.Get())
        division->GetTransform().SetLocalPosition({0.0f, -7.0f, 0.0f});
    platform::ui::parts::SetSprite(sp_division, kUnrankSprite);
    // Comes last because the texts set above may have changed the size of what the table arranges.
    platform::ui::parts::Relayout(table);
}

void DailyChallengeRewardView::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    platform::engine::SceneObject* holder = container.Get();
    // Without a binder or a holder the row stays without an item; rewardView is then null, and
    // Show still writes the round.
    if (services.binder == nullptr || holder == nullptr) return;
    try {
        platform::engine::SceneObject& item =
            InstantiateUnder(*services.binder, dungeon::DungeonWinRewardContainer::kItemTemplatePath, *holder);
        // The pointer refers to the item placed under the holder and does not own it.
        rewardView = &dungeon::InventoryTools::MapClassValue<dungeon::DungeonRewardView>(item);
        // The item serves as a picture here, so its touch area is switched off.
        if (auto* touch = item.GetComponent<platform::ui::TouchArea>()) touch->SetEnabled(false);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("A daily-challenge reward row lacks its item: {0}", failure.what()));
    }
}

userdata::ItemInfo DailyChallengeRewardView::ValidateReward(const config::DailyChallengeRewardConfig::Reward& reward) const {
    const auto configs = services.Configs();
    return ui::RewardDisplayForm(configs.get(), config::ParseItemInfo2(reward.type, reward.value, reward.quantity));
}

std::string DailyChallengeRewardView::GetQuantityText(
    const std::vector<const config::DailyChallengeRewardConfig::Reward*>& rewards) {
    if (rewards.empty()) return {};
    const auto trueQuantity = [](const config::DailyChallengeRewardConfig::Reward& reward) {
        return config::ParseItemInfo2(reward.type, reward.value, reward.quantity).GetTrueQuantity();
    };
    // Just the two ends are compared, so the span is right only for rewards listed by rising
    // quantity. Ends of 10 and 50 give "10 - 50", two ends of 50 give "50", and whatever lies
    // between them is not looked at.
    const int32_t first = trueQuantity(*rewards.front());
    const int32_t last = trueQuantity(*rewards.back());
    if (first >= last) return helpers::Utils::NumberQuantityFormat(first);
    return fmt::format("{0} - {1}", helpers::Utils::NumberQuantityFormat(first),
                       helpers::Utils::NumberQuantityFormat(last));
}

void DailyChallengeRewardView::Show(const config::DailyChallengeRewardConfig::Pool& pool) {
    // The container hides its rows when it makes them, so the row is switched on before it is
    // filled.
    Owner().SetActive(true);
    const auto configs = services.Configs();
    const auto table = configs ? configs->GetConfig<config::DailyChallengeRewardConfig>() : nullptr;
    const auto rewards = table ? table->GetRewards(pool.RewardRates())
                               : std::vector<const config::DailyChallengeRewardConfig::Reward*>{};
    // A missing table yields an empty list too, so both cases end in a hidden row, and the front
    // and back used below are known to exist.
    if (rewards.empty()) {
        Hide();
        return;
    }
    if (rewardView != nullptr) {
        rewardView->Show(ValidateReward(*rewards.front()));
        // Written after the item's own Show, because that call displays a single reward and the
        // span has to replace its quantity. The label is then shown explicitly, whatever the item
        // view chose for it.
        SetText(rewardView->lb_quantity, GetQuantityText(rewards));
        SetShown(rewardView->lb_quantity, true);
    }
    SetText(lbRound, std::to_string(pool.roundOrder));
}

void DailyChallengeRewardContainer::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    // Rows go under the table when the link is there, otherwise directly under the view's own
    // object.
    platform::engine::SceneObject* parent = table.Get() ? table.Get() : &Owner();
    if (services.binder == nullptr) return;
    try {
        for (int32_t i = 0; i < maxSize; ++i) {
            auto& row = InstantiateViewUnder<DailyChallengeRewardView>(*services.binder,
                                                                       DailyChallengeRewardView::kTemplatePath, *parent);
            // A row is hidden before it is listed, so nothing unfilled is seen before the first
            // Show. If making the fourth row throws, the three already listed stay in use.
            row.Hide();
            rewardViews.push_back(&row);
        }
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The daily-challenge rewards lack their rows: {0}", failure.what()));
    }
}

void DailyChallengeRewardContainer::Show(config::ScenarioDifficulty difficulty) {
    const auto configs = services.Configs();
    const auto table = configs ? configs->GetConfig<config::DailyChallengeRewardConfig>() : nullptr;
    const auto pools = table ? table->GetPools(difficulty) : std::vector<const config::DailyChallengeRewardConfig::Pool*>{};
    // Walks the rows, not the pools, so rows left from a longer list are hidden. With 10 rows, 4
    // pools fill four and hide six, while 12 pools show the first ten.
    for (std::size_t i = 0; i < rewardViews.size(); ++i) {
        if (i < pools.size())
            rewardViews[i]->Show(*pools[i]);
        else
            rewardViews[i]->Hide();
    }
    // The local config table hides the member of the same name, hence this->.
    platform::ui::parts::Relayout(this->table);
}

}  // namespace features
