/*
 * Works out the state of the anniversary's calendar and quest chain, and from it whether the quest
 * badge shows. Answers about the periods are read from the config table at each call, while those
 * about quests depend only on the record passed in. The notifier sits on top: it fetches the
 * current hero's record through a function at every test, so it follows a change of hero without
 * being made again.
 */
#include "features/liveevents/anniversary/FirstAnniversaryEventUtilities.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "config/liveops/FirstAnniversaryEventConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/SeasonalEventRecords.h"

namespace features {

namespace {

// Null for an id the chain lacks. The pointer leads into the record's own list, so it must not be
// kept across a change of that list.
const userdata::QuestInfo* FindChainQuest(const userdata::FirstAnniversaryQuestData& data, int32_t id) {
    const auto found = std::find_if(data.questInfos.begin(), data.questInfos.end(),
                                    [id](const userdata::QuestInfo& quest) { return quest.id == id; });
    return found == data.questInfos.end() ? nullptr : &*found;
}

}  // namespace

std::shared_ptr<const FirstAnniversaryEventUtilities> FirstAnniversaryEventUtilities::Of(
    const platform::inject::InjectionBinder& binder) {
    if (auto bound = binder.TryGet<FirstAnniversaryEventUtilities>()) return bound;
    // A default instance stands in when none is bound, so the result is never null and callers use
    // it without a test.
    return std::make_shared<const FirstAnniversaryEventUtilities>();
}

std::shared_ptr<const config::FirstAnniversaryEventConfig> FirstAnniversaryEventUtilities::Config(const EventSources& sources) {
    return sources.configs ? sources.configs->GetConfig<config::FirstAnniversaryEventConfig>() : nullptr;
}

// No table, no row for the period and an unreadable time all give no value; only the last is
// logged.
std::optional<helpers::DateTime> FirstAnniversaryEventUtilities::GetEndTime(const EventSources& sources,
                                                                            std::string_view period) {
    const auto table = Config(sources);
    const config::EventTimeInfo* row = table ? table->GetTimeInfo(period) : nullptr;
    if (row == nullptr) return std::nullopt;
    try {
        return row->GetEndTime();
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The anniversary period '{0}' cannot be read: {1}", period, failure.what()));
        return std::nullopt;
    }
}

std::optional<int64_t> FirstAnniversaryEventUtilities::GetLoginRemainTime(const EventSources& sources) {
    const auto end = GetLoginEndTime(sources);
    if (!end) return std::nullopt;
    // Negative once the period is over, which keeps an ended calendar apart from one whose end is
    // unknown.
    return end->SecondsSince1970() - helpers::TimeUtils::CurrentTime().SecondsSince1970();
}

// The day the data was made is day 1, and the count moves with the UTC date, not after 24 hours:
// made at 23:00, it is on day 2 at 01:00.
int32_t FirstAnniversaryEventUtilities::DayFromTimeGenerateLoginData(int64_t timeGenerate) {
    return static_cast<int32_t>(UtcDay(helpers::TimeUtils::CurrentTimeInSecond()) - UtcDay(timeGenerate) + 1);
}

// The last entry is the active one, so a new quest's progress must be appended at the back. An
// empty list gives a default progress; the result is a copy, and changing it does not touch the
// record.
userdata::FirstAnniversaryQuestProgress FirstAnniversaryEventUtilities::ActiveProgress(
    const userdata::FirstAnniversaryQuestData& data) {
    return data.progresses.empty() ? userdata::FirstAnniversaryQuestProgress{} : data.progresses.back();
}

// Tests the amount only, not whether the reward was taken: with 5 required, a progress of 5 says
// yes before and after the claim. HasFinishedAllQuest relies on this, and IsNotify therefore tests
// hasClaimed itself.
bool FirstAnniversaryEventUtilities::CanClaim(const userdata::FirstAnniversaryQuestData& data,
                                              const userdata::FirstAnniversaryQuestProgress& progress) {
    const userdata::QuestInfo* quest = FindChainQuest(data, progress.id);
    return quest != nullptr && progress.progress >= quest->require;
}

bool FirstAnniversaryEventUtilities::HasFinishedAllQuest(const userdata::FirstAnniversaryQuestData& data) {
    const userdata::FirstAnniversaryQuestProgress active = ActiveProgress(data);
    // The chain is taken to have consecutive ids: once quest 7 is claimed, it is finished if there
    // is no quest 8. A gap in the ids would end it early.
    return CanClaim(data, active) && active.hasClaimed && FindChainQuest(data, active.id + 1) == nullptr;
}

AnniversaryQuestNotiy AnniversaryQuestNotiy::OfCurrentHero(std::function<const platform::inject::InjectionBinder*()> binder) {
    return AnniversaryQuestNotiy([binder = std::move(binder)]() -> const userdata::FirstAnniversaryQuestData* {
        const platform::inject::InjectionBinder* bound = binder ? binder() : nullptr;
        const auto heroes = bound ? bound->TryGet<dungeon::HeroInventory>() : nullptr;
        userdata::MainCharacterData* hero = heroes ? heroes->GetMainCharacterData() : nullptr;
        // Points at the hero's own record, so the notifier sees progress and claims as they are
        // made.
        return hero ? &hero->GetFirstAnniversaryQuestData() : nullptr;
    });
}

bool AnniversaryQuestNotiy::IsNotify() const {
    const userdata::FirstAnniversaryQuestData* data = record ? record() : nullptr;
    if (data == nullptr) return false;
    const userdata::FirstAnniversaryQuestProgress active = FirstAnniversaryEventUtilities::ActiveProgress(*data);
    return FirstAnniversaryEventUtilities::CanClaim(*data, active) && !active.hasClaimed &&
           !FirstAnniversaryEventUtilities::HasFinishedAllQuest(*data);
}

}  // namespace features
