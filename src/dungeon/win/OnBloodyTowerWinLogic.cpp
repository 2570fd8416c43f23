/*
 * Grades a cleared tower floor, pays its rewards and records the clear. Prepare resolves the
 * services and builds the win result, the OnExcute overload taking that result books it, and the
 * parameterless OnExcute wraps both and adds the souls, the win effect and the forced save. The
 * order between the two halves matters: star rewards are worked out from the hero's earlier
 * progress, so they must be drawn before ClearFloor changes it. The result is held in a shared
 * parameter that the win effect also receives.
 */
#include "dungeon/win/OnBloodyTowerWinLogic.h"

#include <algorithm>
#include <optional>
#include <string>

#include "helpers/EnumNames.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/LiveEventsPort.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "dungeon/ports/RandomRewards.h"
#include "dungeon/ports/WinPlayState.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/json/Mapper.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/WorldMapRecords.h"

namespace dungeon {

OnBloodyTowerWinLogic::OnBloodyTowerWinLogic(const config::BloodyTowerFloorInfo& floorInfo, Metric& metric,
                                             AchievementLogic& achievementLogic,
                                             userdata::MainCharacterData& mainCharacterData,
                                             platform::inject::InjectionBinder& injectionBinder)
    : floorInfo(floorInfo),
      metric(metric),
      achievementLogic(achievementLogic),
      mainCharacterData(mainCharacterData),
      injectionBinder(injectionBinder) {}

OnBloodyTowerWinLogic::~OnBloodyTowerWinLogic() = default;

int32_t OnBloodyTowerWinLogic::CurrentFloor() const { return floorInfo.floor; }

void OnBloodyTowerWinLogic::OnExcute() {
    Prepare();
    OnExcute(*parameter);
    // Souls are paid apart from the item rewards, and before the forced save so that it includes
    // them.
    SaveSoul(parameter->soulBonus + parameter->soulCollected);
    bookings.StartWinEffect(parameter);
    WinBookings::ForceSave();
}

void OnBloodyTowerWinLogic::Prepare() {
    bookings = WinBookings::Of(injectionBinder);
    campaignLogic = RequiredPart<CampaignLogic>(injectionBinder, "CampaignLogic");
    // GenerateReward below reaches this through ValidateItemInfo, so it must be resolved before
    // the rewards are built.
    randomRewards = RequiredPart<RandomRewards>(injectionBinder, "RandomRewards");
    time = RequiredPart<platform::engine::TimeSource>(injectionBinder, "TimeSource");
    DungeonDataManager& record = bookings.Record();
    const int32_t star = record.GetBloodyTowerWinStar();
    // Built while the progress record still shows the stars from before this win. After ClearFloor
    // the new stars would count as already earned and would pay nothing.
    std::vector<userdata::ItemInfo> rewards = GenerateReward(floorInfo.floor, star, *bookings.Configs());
    parameter = std::make_shared<DungeonWinParameter>(record.GenerateBloodyWinParameter(floorInfo, std::move(rewards)));
}

std::vector<userdata::ItemInfo> OnBloodyTowerWinLogic::GenerateReward(int32_t floor, int32_t star,
                                                                      config::ConfigManager& configManager) {
    std::vector<userdata::ItemInfo> rewards;
    const userdata::BloodyTowerFloorData* recorded =
        mainCharacterData.GetBloodyTowerProgressData().GetBloodyTowerFloorData(floor);
    if (recorded == nullptr) return rewards;
    const config::BloodyTowerFloorInfo* row = nullptr;
    try {
        row = &configManager.GetConfig<config::BloodyTowerConfig>()->GetBloodyTowerFloorInfo(floor);
    } catch (const config::ConfigDataError&) {
        return rewards;  // logged by the table
    }
    // Ordered by star, so index 0 is the first star's reward and the number of stars already
    // earned is the index of the first unpaid one.
    const userdata::ItemInfo starRewards[] = {row->GetReward1Star(), row->GetReward2Star(), row->GetReward3Star()};
    // Each status step above Unlocked counts as one earned star; the lower bound of 0 keeps a
    // floor below Unlocked from giving a negative index.
    const int32_t earned =
        std::max(0, static_cast<int32_t>(recorded->GetFloorStatus()) - static_cast<int32_t>(userdata::FloorStatus::Unlocked));
    // Pays the stars between the old and the new result. One star earned before and three now give
    // indexes 1 and 2, so the second and third rewards are paid; two before and one now give none.
    // The cap of 3 keeps the index inside the array.
    for (int32_t i = earned; i < std::min(star, 3); ++i) {
        // The array is const and ValidateItemInfo rewrites its argument, so each paid reward is a
        // copy of its own.
        userdata::ItemInfo reward = platform::json::DeepClone(starRewards[i]);
        ValidateItemInfo(reward);
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

void OnBloodyTowerWinLogic::ValidateItemInfo(userdata::ItemInfo& itemInfo) {
    if (itemInfo.type == userdata::ItemType::RandomEquipment) {
        std::optional<userdata::EquipmentConfigId> rolled = randomRewards->GenerateEquipment(itemInfo.value);
        // An empty roll leaves the item untouched, still with its random type.
        if (!rolled) return;
        // Built from a fresh item so that nothing of the random entry, such as its value, carries
        // over into the concrete piece.
        userdata::ItemInfo piece;
        piece.type = userdata::ItemType::Equipment;
        piece.EquipmentConfigId = std::make_unique<userdata::EquipmentConfigId>(std::move(*rolled));
        piece.quantity = 1;
        itemInfo = std::move(piece);
    } else if (itemInfo.type == userdata::ItemType::RandomRune) {
        std::optional<userdata::Rune> rolled = randomRewards->GenerateRandomRune(itemInfo.value);
        if (!rolled) return;
        userdata::ItemInfo rune;
        rune.type = userdata::ItemType::Rune;
        // The count is read before the next line moves the rolled rune away.
        rune.quantity = rolled->count();
        rune.Rune = std::make_unique<userdata::Rune>(std::move(*rolled));
        itemInfo = std::move(rune);
    }
}

void OnBloodyTowerWinLogic::OnExcute(DungeonWinParameter& won) {
    const std::string floor = std::to_string(CurrentFloor());
    // The returned floor is null when the clear opens no further one; both the analytics flag and
    // the unlock notice below depend on that.
    const userdata::BloodyTowerFloorData* next =
        mainCharacterData.GetBloodyTowerProgressData().ClearFloor(CurrentFloor(), won.star);
    AddEquipment(won);
    metric.SendWinPlayerProgressionWinInTowerMode(time->ScaledSeconds(), next != nullptr, won.star);
    metric.SendPlayerProgressionEndMatch(config::BattleMode::BloodyTower, false, time->ScaledSeconds());
    achievementLogic.UpdateMetric(AchievementMetrics::WIN_ANY_TOWER_FLOOR, 1, {floor});
    // Without a next floor the play state is left as it was.
    if (next != nullptr) bookings.winPlayState->SetNewFloorUnlock(next->floor);
    UpdateFirstAnniversaryQuest();
    bookings.seasonalEvents->UpdateWarKillQuest(config::BattleMode::BloodyTower, config::ScenarioDifficulty::NORMAL,
                                                CurrentFloor());
    // The floor goes to the campaign and achievement counters as text, while the event counter
    // above takes it as a number.
    campaignLogic->UpdateMetric(CampaignMetrics::PASS_A_TOWER_FLOOR, 1, {floor});
}

void OnBloodyTowerWinLogic::AddEquipment(const DungeonWinParameter& won) {
    bookings.AddRewards(*won.rewards, SoulChangeSources::BloodyTower, userdata::RewardReason::BloodyTower);
}

void OnBloodyTowerWinLogic::SaveSoul(int32_t soul) {
    // Dispatched at every win, including one that earns no new star and so pays no items.
    bookings.addCharacterSoulSignal->Dispatch(soul, SoulChangeSourcesMethods::Value(SoulChangeSources::BloodyTower),
                                              userdata::RewardReason::BloodyTower);
}

void OnBloodyTowerWinLogic::UpdateFirstAnniversaryQuest() { bookings.UpdateFirstAnniversaryQuest(QuestType::PLAY_TOWER); }

}  // namespace dungeon
