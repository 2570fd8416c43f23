/*
 * Builds the anniversary quest chain and moves the hero through it one quest at a time. The chain
 * is drawn at random from the event table and stored in the record, where the last progress entry
 * is the active quest. Reported amounts raise that entry while their kind matches, and a claim
 * grants the reward, closes the entry and appends one for the next id. This relies on chain ids
 * running from 1 without gaps. Claim logs are kept apart from the progress, so a new chain does
 * not reset their streaks.
 */
#include "features/liveevents/anniversary/FirstAnniversaryQuest.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/liveops/FirstAnniversaryEventConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "features/liveevents/anniversary/FirstAnniversaryEventUtilities.h"
#include "features/liveevents/anniversary/FirstAnniversarySignals.h"
#include "helpers/EnumNames.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/Random.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/analytics/features/FeatureEvents.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

// Drops the fraction, so 7.9 becomes 7. The value must fit in int32_t, since the cast is undefined
// outside that range.
int32_t Truncated(double value) { return static_cast<int32_t>(value); }

}  // namespace

// May write to the record: an empty list gains a default entry. The reference points into the
// vector, so it must not be used after UpdateNewQuest or UpdateListQuest has changed the list.
userdata::FirstAnniversaryQuestProgress& FirstAnniversaryQuestRecord::GetQuestProgress(userdata::FirstAnniversaryQuestData& data) {
    if (data.progresses.empty()) data.progresses.emplace_back();
    return data.progresses.back();
}

// The pointer refers into the stored chain and is valid only until UpdateListQuest replaces it.
const userdata::QuestInfo* FirstAnniversaryQuestRecord::GetQuestInfo(const userdata::FirstAnniversaryQuestData& data,
                                                                     int32_t questId) {
    const auto found = std::find_if(data.questInfos.begin(), data.questInfos.end(),
                                    [questId](const userdata::QuestInfo& quest) { return quest.id == questId; });
    return found == data.questInfos.end() ? nullptr : &*found;
}

void FirstAnniversaryQuestRecord::UpdateListQuest(userdata::FirstAnniversaryQuestData& data,
                                                  std::vector<userdata::QuestInfo> quests) {
    data.questInfos = std::move(quests);
    // Old entries must go with the old chain. If an entry for quest 5 stayed, the new chain would
    // start at its fifth quest with the old progress and claim mark.
    data.progresses.clear();
}

// Appending is what makes the quest active, as the last entry counts. There is no check for an
// entry with the same id: a second call would add another one and hide the progress of the first.
void FirstAnniversaryQuestRecord::UpdateNewQuest(userdata::FirstAnniversaryQuestData& data, int32_t questId) {
    userdata::FirstAnniversaryQuestProgress progress;
    progress.id = questId;
    data.progresses.push_back(progress);
}

// Adding a log can move the others in memory, so a reference from an earlier call must not be kept
// across a call with a new id.
userdata::ClaimQuestLog& FirstAnniversaryQuestRecord::GetclaimLog(userdata::FirstAnniversaryQuestData& data, int32_t questId) {
    const auto found = std::find_if(data.claimQuestLogs.begin(), data.claimQuestLogs.end(),
                                    [questId](const userdata::ClaimQuestLog& log) { return log.questId == questId; });
    if (found != data.claimQuestLogs.end()) return *found;
    userdata::ClaimQuestLog log;
    log.questId = questId;
    return data.claimQuestLogs.emplace_back(log);
}

void FirstAnniversaryQuestRecord::ClaimRewardQuest(userdata::FirstAnniversaryQuestData& data, int32_t questId,
                                                   int64_t currentTime) {
    Claim(GetclaimLog(data, questId), currentTime);
}

void FirstAnniversaryQuestRecord::Claim(userdata::ClaimQuestLog& log, int64_t currentTime) {
    // A last claim time of 0 stands for a log that was never claimed, which starts the streak at
    // 1.
    if (log.lastTimeClaim == 0) {
        log.continuousDayCount = 1;
    } else {
        // Calendar days are compared, not elapsed hours. A claim at second 86399 (day 0) and one
        // at 86400 (day 1) differ by 1, so a streak of 3 becomes 4 after a single second. With the
        // second claim at 172800 (day 2) the difference is 2 and the streak returns to 1.
        const int64_t days = FirstAnniversaryEventUtilities::UtcDay(currentTime) - FirstAnniversaryEventUtilities::UtcDay(log.lastTimeClaim);
        log.continuousDayCount = days > 1 ? 1 : log.continuousDayCount + 1;
    }
    log.lastTimeClaim = static_cast<int32_t>(currentTime);
}

config::QuestType FirstAnniversaryQuestRecord::GetQuestType(const userdata::QuestInfo& quest) {
    // Because of the fallback, a quest whose kind text cannot be read advances on KILL_MONSTER
    // reports and takes that kind's description.
    return helpers::EnumValueOf<config::QuestType>(quest.questType).value_or(config::QuestType::KILL_MONSTER);
}

userdata::ItemInfo FirstAnniversaryQuestRecord::GetReward(const userdata::QuestInfo& quest) {
    return config::ParseItemInfo2(userdata::ItemType::Crystal, quest.crystal, 1);
}

// With requireRandomById the requirement scales with the position: for X 10 and A 4, quest 3 gets
// 3 * 10 / 4 = 7.5, cut to 7. Without it, X alone counts, the same for each id. The floor of 1
// keeps a quest from being complete before any progress.
int32_t FirstAnniversaryQuestChain::GenerateQuestRequire(const config::FirstAnniversaryQuestConstant& constant, int32_t id) {
    if (!constant.requireRandomById) return Truncated(std::max(constant.questRequireConstantX, 1.0));
    const int32_t required = Truncated(std::max(id * constant.questRequireConstantX / constant.questRequireConstantA, 1.0));
    return std::max(required, 1);
}

// The fraction is cut before the multiplication by B, so the reward grows in whole steps of B.
// With X 5, A 2 and B 10, quest 3 gives 15 / 2 = 7.5, cut to 7 units and 70 crystals, not 75.
// Without rewardRandomById the position counts as 1: 2.5, cut to 2 units and 20 crystals.
int32_t FirstAnniversaryQuestChain::GenerateQuestReward(const config::FirstAnniversaryQuestConstant& constant, int32_t id) {
    const double position = constant.rewardRandomById ? id : 1;
    const int32_t units = Truncated(std::max(constant.questRewardConstantX * position / constant.questRewardConstantA, 1.0));
    return Truncated(constant.questRewardConstantB * units);
}

std::vector<userdata::QuestInfo> FirstAnniversaryQuestChain::GenerateQuestInfos(
    const std::vector<config::FirstAnniversaryQuestConstant>& constants, platform::engine::Random& generator) {
    // The kinds in the order they first occur, each with its constants in
    // table order.
    std::vector<std::pair<std::string, std::vector<config::FirstAnniversaryQuestConstant>>> kinds;
    // Constants are grouped under the kind's name because the quest stores its kind as text, which
    // GetQuestType later turns back into the enum.
    for (const config::FirstAnniversaryQuestConstant& constant : constants) {
        const std::string kind(helpers::EnumToString(constant.GetQuestType()));
        auto found = std::find_if(kinds.begin(), kinds.end(), [&kind](const auto& entry) { return entry.first == kind; });
        if (found == kinds.end()) found = kinds.insert(kinds.end(), {kind, {}});
        found->second.push_back(constant);
    }
    std::vector<userdata::QuestInfo> chain;
    // Each pass uses up one constant, so the loop ends with one quest per constant and ids from 1
    // to their count. Drawing the kind first favours small groups: with one constant of kind A and
    // three of kind B, the first quest is A half of the time, not a quarter.
    for (int32_t id = 1; !kinds.empty(); ++id) {
        const int32_t kindIndex = generator.Range(0, static_cast<int32_t>(kinds.size()));
        auto& [kind, left] = kinds[static_cast<size_t>(kindIndex)];
        // A kind stays only while it has constants left.
        const int32_t pick = generator.Range(0, static_cast<int32_t>(left.size()));
        // Copied, not referenced, because the constant is erased from its list further down.
        const config::FirstAnniversaryQuestConstant constant = left[static_cast<size_t>(pick)];
        userdata::QuestInfo quest;
        quest.id = id;
        quest.questType = kind;
        quest.require = GenerateQuestRequire(constant, id);
        quest.crystal = GenerateQuestReward(constant, id);
        left.erase(left.begin() + pick);
        chain.push_back(quest);
        // Has to stay the last step of the pass: kind and left are references into this entry and
        // dangle once it is erased. Removing empty kinds also keeps the next draw from picking a
        // list with nothing in it.
        if (left.empty()) kinds.erase(kinds.begin() + kindIndex);
    }
    return chain;
}

std::vector<userdata::QuestInfo> FirstAnniversaryQuestChain::GenerateQuestInfos(const EventSources& sources) {
    const auto table = FirstAnniversaryEventUtilities::Config(sources);
    // Returns before the engine's generator is touched, so a missing table does not use up one of
    // its numbers.
    if (!table) return {};
    platform::engine::Random generator(static_cast<int32_t>(platform::engine::EngineRandom().NextUInt()));
    return GenerateQuestInfos(table->GetQuestInfos(), generator);
}

// Equals the length of a chain generated from the same table, since each constant yields one
// quest.
int32_t FirstAnniversaryQuestChain::MaxQuestCount(const EventSources& sources) {
    const auto table = FirstAnniversaryEventUtilities::Config(sources);
    return table ? static_cast<int32_t>(table->GetQuestInfos().size()) : 0;
}

std::string FirstAnniversaryQuestChain::GetQuestDesc(const EventSources& sources, const userdata::QuestInfo& quest,
                                                     int32_t progress) {
    const auto table = FirstAnniversaryEventUtilities::Config(sources);
    const config::QuestDescInfo* row =
        table ? table->GetQuestDescInfo(FirstAnniversaryQuestRecord::GetQuestType(quest)) : nullptr;
    if (row == nullptr) return {};
    // The text's first argument is the progress and the second the requirement. Progress is passed
    // as it is, so it can exceed the requirement, as in 12 of 10.
    return av::LocalizedFormat(row->descLocalize, helpers::Utils::NumberQuantityFormat(progress),
                               helpers::Utils::NumberQuantityFormat(quest.require));
}

UpdateFirstAnniversaryQuestProgressCmd::UpdateFirstAnniversaryQuestProgressCmd(const platform::inject::InjectionBinder& binder)
    : heroes(binder.TryGet<dungeon::HeroInventory>()), updatePopup(binder.TryGet<UpdateFirstAnniversaryQuestpopupSignal>()) {}

void UpdateFirstAnniversaryQuestProgressCmd::Execute(config::QuestType questType, int32_t value) {
    userdata::MainCharacterData* hero = heroes ? heroes->GetMainCharacterData() : nullptr;
    if (hero == nullptr) return;
    userdata::FirstAnniversaryQuestData& data = hero->GetFirstAnniversaryQuestData();
    userdata::FirstAnniversaryQuestProgress& active = FirstAnniversaryQuestRecord::GetQuestProgress(data);
    const userdata::QuestInfo* quest = FirstAnniversaryQuestRecord::GetQuestInfo(data, active.id);
    // Only the active quest can advance. Amounts of another kind are dropped, not saved for a
    // later quest of that kind.
    if (quest == nullptr || FirstAnniversaryQuestRecord::GetQuestType(*quest) != questType) return;
    active.progress += value;
    if (updatePopup) updatePopup->Dispatch();
}

FirstAnniversaryQuestServices FirstAnniversaryQuestServices::Of(const platform::inject::InjectionBinder& binder) {
    return FirstAnniversaryQuestServices{binder.TryGet<dungeon::HeroInventory>(), binder.TryGet<app::AddRewardFromItemInfoSignal>(),
                                         binder.TryGet<UpdateFirstAnniversaryQuestpopupSignal>(),
                                         binder.TryGet<dungeon::ShowTooltipPopupSignal>(), binder.TryGet<services::Metric>(),
                                         EventSources::Of(binder)};
}

void ClaimFirstAnniversaryQuestRewardCmd::Tooltip(const char* key) const {
    if (services.tooltip) services.tooltip->Dispatch(dungeon::ShowTooltipParameter{av::LocalizationText::GetString(key, true)});
}

void ClaimFirstAnniversaryQuestRewardCmd::Execute(userdata::QuestInfo quest) {
    userdata::MainCharacterData* hero = services.heroes ? services.heroes->GetMainCharacterData() : nullptr;
    if (hero == nullptr) {
        core::DLog::LogError("No hero to claim the anniversary quest for");
        return;
    }
    userdata::FirstAnniversaryQuestData& data = hero->GetFirstAnniversaryQuestData();
    userdata::FirstAnniversaryQuestProgress& active = FirstAnniversaryQuestRecord::GetQuestProgress(data);
    // The order of the two refusals matters: a claimed quest still meets its requirement, so it
    // passes this test and is caught by the next one, which shows the right tooltip.
    if (!FirstAnniversaryEventUtilities::CanClaim(data, active)) {
        Tooltip("NOT_COMPLETED_THE_QUEST");
        return;
    }
    if (active.hasClaimed) {
        Tooltip("CLAIMED_THE_REWARD");
        return;
    }
    // Crystals come first, followed by the milestone's item if the table has one for this
    // position. Both travel in one request.
    std::vector<std::shared_ptr<const userdata::ItemInfo>> rewards{
        std::make_shared<userdata::ItemInfo>(FirstAnniversaryQuestRecord::GetReward(quest))};
    const auto table = FirstAnniversaryEventUtilities::Config(services.sources);
    if (const config::MilestoneInfo* milestone = table ? table->GetMilestoneInfo(quest.id) : nullptr)
        rewards.push_back(std::make_shared<userdata::ItemInfo>(
            config::ParseItemInfo2(milestone->rewardType, milestone->rewardValue, 1)));
    if (services.addReward)
        services.addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
            rewards,
            [updatePopup = services.updatePopup] {
                // The callback holds its own pointer to the signal and not the command, so it can
                // run after the command is gone.
                if (updatePopup) updatePopup->Dispatch();
            },
            true, std::string(), userdata::RewardReason::FirstAnniversaryQuest));
    // Must come before UpdateNewQuest, whose push_back can move the entries and leave this
    // reference dangling. Do not use active below that call.
    active.hasClaimed = true;
    FirstAnniversaryQuestRecord::ClaimRewardQuest(data, quest.id, helpers::TimeUtils::CurrentTimeInSecond());
    // In a chain of three, claiming quest 2 appends an entry for 3. Claiming 3 finds no quest 4,
    // so entry 3 stays last and claimed, and a further claim gets the tooltip for a claimed
    // reward.
    if (FirstAnniversaryQuestRecord::GetQuestInfo(data, quest.id + 1) != nullptr)
        FirstAnniversaryQuestRecord::UpdateNewQuest(data, quest.id + 1);
    if (quest.id != 6 && quest.id != 12 && quest.id != 18) return;
    // The claim is complete by now, so a failure here only costs the report. The streak is read
    // after ClaimRewardQuest and therefore includes this claim.
    try {
        const int32_t streak = FirstAnniversaryQuestRecord::GetclaimLog(data, quest.id).continuousDayCount;
        const auto heroes = services.sources.configs ? services.sources.configs->GetConfig<config::HeroConfig>() : nullptr;
        const int32_t level = heroes ? config::SkillDataUtils::GetCharacterLevel(*hero, *heroes) : 0;
        if (services.metric)
            services.metric->SendFeatureAnni(services::Anniversary::GetMetricNameForAnniversaryQuest(quest.id), level, streak);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The anniversary quest's claim was not reported: {0}", failure.what()));
    }
}

void MainSceneFirstAnniversaryQuestNotify::OnViewAwake() {
    // IsNotify answers false until this object exists, so it is made before the base class's awake
    // step runs. The binder is fetched through the view at each check instead of being stored.
    notify = std::make_unique<AnniversaryQuestNotiy>(AnniversaryQuestNotiy::OfCurrentHero([this] { return Binder(); }));
    AbsButtonNofity::OnViewAwake();
}

}  // namespace features
