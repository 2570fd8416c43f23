#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/enums/QuestType.h"
#include "config/liveops/EventRows.h"
#include "features/liveevents/EventSources.h"
#include "features/liveevents/anniversary/FirstAnniversaryEventUtilities.h"
#include "platform/inject/Command.h"
#include "ui/badges/AbsButtonNofity.h"
#include "userdata/records/ItemInfo.h"
#include "userdata/records/SeasonalEventRecords.h"

namespace app {
struct AddRewardFromItemInfoSignal;
}
namespace dungeon {
class HeroInventory;
struct ShowTooltipPopupSignal;
}  // namespace dungeon
namespace platform::engine {
class Random;
}
namespace services {
class Metric;
}

namespace features {

struct UpdateFirstAnniversaryQuestpopupSignal;

// The anniversary quest record: today's chain, the progress of each quest
// reached today (the last entry is the active quest) and, kept across days,
// a claim log per quest id.
struct FirstAnniversaryQuestRecord {
    // The active quest's progress; a first entry (quest 1) when there is none.
    static userdata::FirstAnniversaryQuestProgress& GetQuestProgress(userdata::FirstAnniversaryQuestData& data);
    // Null without a quest of that id.
    static const userdata::QuestInfo* GetQuestInfo(const userdata::FirstAnniversaryQuestData& data, int32_t questId);
    // A new chain: the progress starts afresh, the claim logs stay.
    static void UpdateListQuest(userdata::FirstAnniversaryQuestData& data, std::vector<userdata::QuestInfo> quests);
    // Makes that quest the active one.
    static void UpdateNewQuest(userdata::FirstAnniversaryQuestData& data, int32_t questId);
    // The log of that id, made when there is none.
    static userdata::ClaimQuestLog& GetclaimLog(userdata::FirstAnniversaryQuestData& data, int32_t questId);
    static void ClaimRewardQuest(userdata::FirstAnniversaryQuestData& data, int32_t questId, int64_t currentTime);

    // The streak of UTC days on which the quest id was claimed: a claim on
    // the day after the last one (or the same day) adds 1, a gap of two days
    // or more starts again at 1.
    static void Claim(userdata::ClaimQuestLog& log, int64_t currentTime);

    // The quest's kind; KILL_MONSTER for a text that names none.
    static config::QuestType GetQuestType(const userdata::QuestInfo& quest);
    // Its crystals, one item.
    static userdata::ItemInfo GetReward(const userdata::QuestInfo& quest);
};

// The chain's generation: one quest per constant of the table, kinds and
// constants drawn in turn; the requirement and crystals of a quest grow
// with its position for constants that say so.
struct FirstAnniversaryQuestChain {
    static int32_t GenerateQuestRequire(const config::FirstAnniversaryQuestConstant& constant, int32_t id);
    static int32_t GenerateQuestReward(const config::FirstAnniversaryQuestConstant& constant, int32_t id);
    // The constants in table order; each quest's kind is drawn uniformly
    // among the kinds left, then its constant among that kind's.
    static std::vector<userdata::QuestInfo> GenerateQuestInfos(const std::vector<config::FirstAnniversaryQuestConstant>& constants,
                                                                platform::engine::Random& generator);
    // Today's chain for the table in the sources, drawn with a generator
    // seeded once from the menus' generator; empty without the table.
    static std::vector<userdata::QuestInfo> GenerateQuestInfos(const EventSources& sources);
    static int32_t MaxQuestCount(const EventSources& sources);
    // The localised description of the quest's kind with the progress and
    // the requirement, thousands separated; empty without its row.
    static std::string GetQuestDesc(const EventSources& sources, const userdata::QuestInfo& quest, int32_t progress);
};

// Counts a reported amount for the active quest when its kind is the one
// reported, then asks the quest screen to redraw. Progress is not capped;
// without a chain nothing counts.
class UpdateFirstAnniversaryQuestProgressCmd final : public platform::inject::Command<config::QuestType, int32_t> {
public:
    explicit UpdateFirstAnniversaryQuestProgressCmd(const platform::inject::InjectionBinder& binder);
    void Execute(config::QuestType questType, int32_t value) override;

private:
    std::shared_ptr<dungeon::HeroInventory> heroes;
    std::shared_ptr<UpdateFirstAnniversaryQuestpopupSignal> updatePopup;
};

// What the quest claim uses.
struct FirstAnniversaryQuestServices {
    std::shared_ptr<dungeon::HeroInventory> heroes;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward;
    std::shared_ptr<UpdateFirstAnniversaryQuestpopupSignal> updatePopup;
    std::shared_ptr<dungeon::ShowTooltipPopupSignal> tooltip;
    std::shared_ptr<services::Metric> metric;
    EventSources sources;

    static FirstAnniversaryQuestServices Of(const platform::inject::InjectionBinder& binder);
};

// Claims the active quest: refused with a tooltip while it is short of its
// requirement ("NOT_COMPLETED_THE_QUEST") or claimed ("CLAIMED_THE_REWARD");
// otherwise grants its crystals and the milestone of its position, marks it
// claimed, logs the claim and makes the next quest active. Claims of
// positions 6, 12 and 18 are reported with the quest's streak.
class ClaimFirstAnniversaryQuestRewardCmd final : public platform::inject::Command<userdata::QuestInfo> {
public:
    explicit ClaimFirstAnniversaryQuestRewardCmd(const platform::inject::InjectionBinder& binder)
        : services(FirstAnniversaryQuestServices::Of(binder)) {}
    void Execute(userdata::QuestInfo quest) override;

private:
    void Tooltip(const char* key) const;

    FirstAnniversaryQuestServices services;
};

// The mark on the anniversary quest button: the active quest waits to be
// claimed.
class MainSceneFirstAnniversaryQuestNotify final : public ui::AbsButtonNofity {
public:
    bool IsNotify() override { return notify && notify->IsNotify(); }

protected:
    void OnViewAwake() override;

private:
    std::unique_ptr<AnniversaryQuestNotiy> notify;
};

}  // namespace features
