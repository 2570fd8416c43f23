#pragma once

#include <memory>
#include <vector>

#include "config/enums/QuestType.h"
#include "core/NotNullReference.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/RewardReason.h"
#include "userdata/records/ItemInfo.h"

namespace config {
class ConfigManager;
}

namespace dungeon {

using config::QuestType;

class DungeonDataManager;
class DungeonService;
class GameStaticData;
class RewardGrants;
class SeasonalEvents;
class WinPlayState;
struct AddCharacterSoulSignal;
struct DungeonWinParameter;
struct SetEnableWarningMaskSignal;
struct ShowDungeonWinEffectSignal;
struct UpdateFirstAnniversaryQuestProgressSignal;

// The binder's part of that type; a missing one throws
// core::NullReferenceError "{0} is null" with the name.
template <class T>
std::shared_ptr<T> RequiredPart(const platform::inject::InjectionBinder& binder, const char* name) {
    auto part = binder.TryGet<T>();
    core::NotNullReference::Check(part.get(), name);
    return part;
}

// What every mode's win books through and ends with, from the battle's
// binder (the application's bindings through its parent).
struct WinBookings {
    // A missing part throws core::NullReferenceError "{0} is null".
    static WinBookings Of(const platform::inject::InjectionBinder& binder);

    // The run's record on the battle's board.
    DungeonDataManager& Record() const;
    // The play state's configuration registry; a missing one throws.
    std::shared_ptr<config::ConfigManager> Configs() const;

    // Every item of the list granted to the hero, without the reward popup.
    void AddRewards(const std::vector<userdata::ItemInfo>& rewards, SoulChangeSources source,
                    userdata::RewardReason reason) const;
    // The anniversary quests, when their event is on: one battle of the
    // mode played, then every monster the run killed.
    void UpdateFirstAnniversaryQuest(QuestType played) const;
    // The red low-health mask off, then the win effect with the run's
    // cinematic data, which ends in the win popup.
    void StartWinEffect(std::shared_ptr<DungeonWinParameter> parameter) const;
    // The account written now (the battle holds ordinary saves back); the
    // game without a save controller only logs it.
    static void ForceSave();

    std::shared_ptr<DungeonService> board;
    // The play state holds the battle mode, which holds these bookings: a
    // shared hold here would keep both alive for ever.
    GameStaticData* playState = nullptr;
    std::shared_ptr<RewardGrants> rewardGrants;
    std::shared_ptr<AddCharacterSoulSignal> addCharacterSoulSignal;
    std::shared_ptr<SeasonalEvents> seasonalEvents;
    std::shared_ptr<WinPlayState> winPlayState;
    std::shared_ptr<SetEnableWarningMaskSignal> setEnableWarningMaskSignal;
    std::shared_ptr<ShowDungeonWinEffectSignal> showDungeonWinEffectSignal;
    std::shared_ptr<UpdateFirstAnniversaryQuestProgressSignal> updateFirstAnniversaryQuestProgressSignal;
};

}  // namespace dungeon
