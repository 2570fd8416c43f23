#pragma once

#include <memory>
#include <vector>

#include "core/signals/Signal.h"
#include "config/enums/QuestType.h"
#include "dungeon/signals/DungeonSignalParameters.h"

namespace config {
struct MemoryShardInfo;
}
namespace userdata {
struct EquipmentConfigId;
struct ItemInfo;
}  // namespace userdata

namespace dungeon {

using config::QuestType;

// The run's results for the win effect and popup, and the win cinematic's
// timings; the run statistics define them.
struct DungeonWinParameter;
struct DungeonWinCinematicData;

using ItemInfoList = std::vector<std::shared_ptr<const userdata::ItemInfo>>;

// Win and rewards.

struct DungeonWinSignal : core::Signal<> {};
struct ShowDungeonWinEffectSignal
    : core::Signal<std::shared_ptr<DungeonWinParameter>, std::shared_ptr<const DungeonWinCinematicData>> {};
struct ShowDropMemoryShardEffectSignal : core::Signal<std::shared_ptr<const config::MemoryShardInfo>> {};
struct ShowDungeonWinPopupSignal : core::Signal<std::shared_ptr<DungeonWinParameter>> {};
struct WatchVodGainBonusItemSignal : core::Signal<BonusItemType, std::shared_ptr<DungeonWinParameter>> {};
// The bonus experience granted.
struct AddBonusExpFromWatchVodSignal : core::Signal<int32_t> {};
// The bonus souls granted.
struct AddBonusSoulFromWatchVodSignal : core::Signal<int32_t> {};
// The equipment granted.
struct AddEquipmentFromWatchVodSignal : core::Signal<std::shared_ptr<const userdata::EquipmentConfigId>> {};
struct ShowDungeonWinBonusRewardPopupSignal : core::Signal<ItemInfoList> {};
struct ReceiveX2ItemSignal : core::Signal<ItemInfoList> {};
struct OnReceiveX2ItemSignal : core::Signal<> {};
struct ShowDungeonPickupPopupSignal : core::Signal<DungeonPickupParameters> {};
struct HideAllButtonAndOnlyShowLobbySignal : core::Signal<> {};
struct ClickBtnLobbySignal : core::Signal<> {};
struct OnUsedAncientSkillSignal : core::Signal<OnUsedAncientSkillParams> {};
// A live-event quest advanced by the amount; an application-wide signal
// class, which the battle scene binds an instance of its own.
struct UpdateFirstAnniversaryQuestProgressSignal : core::Signal<QuestType, int32_t> {};

}  // namespace dungeon
