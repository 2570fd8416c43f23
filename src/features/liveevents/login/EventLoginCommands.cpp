/*
 * Claims a login day in a fixed order: the hero, the day and the reward row are checked, then the
 * record is written, and only then are the reward, the success signal and the save sent out. The
 * services come from EventLoginServices::Of or are handed in by the caller.
 */
#include "features/liveevents/login/EventLoginCommands.h"

#include <fmt/format.h>

#include "config/liveops/EventLoginConfig.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "features/liveevents/login/EventLoginPopup.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "services/liveevents/EventSignals.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SaveAndLoadDataController.h"

namespace features {

// TryGet may give null, so Execute tests the pointers before use. The save looks up its controller
// at each call, not when the services are collected.
EventLoginServices EventLoginServices::Of(const platform::inject::InjectionBinder& binder) {
    return EventLoginServices{EventLoginUltis::Of(binder), binder.TryGet<dungeon::HeroInventory>(),
                              binder.TryGet<app::AddRewardFromItemInfoSignal>(),
                              binder.TryGet<OnClaimEventLoginRewardSuccessSignal>(), [] {
                                  if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>())
                                      saves->Save();
                              }};
}

ClaimEventLoginRewardCmd::ClaimEventLoginRewardCmd(const platform::inject::InjectionBinder& binder)
    : ClaimEventLoginRewardCmd(EventLoginServices::Of(binder)) {}

void ClaimEventLoginRewardCmd::Execute(int32_t day) {
    userdata::MainCharacterData* hero = services.heroes ? services.heroes->GetMainCharacterData() : nullptr;
    if (hero == nullptr) {
        core::DLog::LogError("No hero to claim the login event's day for");
        return;
    }
    userdata::EventLoginData& record = hero->GetEventLoginData();
    if (!services.utils.IsClaimable(record, day)) {
        core::DLog::LogError(fmt::format("Day {0} of the login event cannot be claimed now", day));
        return;
    }
    // Looked up before any write, so a day without a reward row is not used up.
    const auto table = services.utils.GetConfig();
    const std::optional<config::EventLoginReward> reward = table ? table->GetLoginReward(day) : std::nullopt;
    if (!reward) {
        core::DLog::LogError(fmt::format("The login event has no reward for day {0}", day));
        return;
    }
    // Runs before the claim is written, so nothing it changes in the record can overwrite the day
    // and time set below.
    services.utils.AdoptEdition(record);
    record.lastClaimDay = day;
    record.lastTimeClaim = helpers::TimeUtils::CurrentTimeInSecond();
    auto item = std::make_shared<userdata::ItemInfo>(reward->ParseToItemInfo());
    // The item is a fresh object, so changing its type leaves the config row alone.
    if (item->type == userdata::ItemType::Equipment) item->type = userdata::ItemType::RandomEquipment;
    if (services.addReward)
        services.addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
            std::vector<std::shared_ptr<const userdata::ItemInfo>>{item}, [] {}, true,
            dungeon::SoulChangeSourcesMethods::Value(dungeon::SoulChangeSources::EventLogin), userdata::RewardReason::EventLogin));
    if (services.onClaimed) services.onClaimed->Dispatch();
    // Asked for last, after the record and the direct effects of both signals.
    if (services.save) services.save();
}

// The header does not include EventLoginPopup, so its path is read here.
std::string_view ShowEventLoginPopupCmd::GetAssetPath() const { return EventLoginPopup::kTemplatePath; }

void ShowEventLoginPopupCmd::Execute() { GetInstance<EventLoginPopup>().Show(); }

}  // namespace features
