// The per-event entries of EventUtilities; its remote windows are in
// EventUtilities.cpp.
#include "config/liveops/DoublePackageValueEventConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "features/campaign/CampaignCommands.h"
#include "features/liveevents/DemonInvasionUtils.h"
#include "features/liveevents/EventUtilities.h"
#include "features/liveevents/EventWarUtils.h"
#include "features/liveevents/anniversary/FirstAnniversaryEventUtilities.h"
#include "features/liveevents/login/EventLoginUltis.h"
#include "features/shop/DoublePackageValueEventUtilities.h"
#include "features/shop/packages/FlashSaleEventUtilities.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

// Stops at the first event that runs. The flash sale, campaign, war, login and invasion events
// have no say in this answer.
bool EventUtilities::IsUnlocked(const platform::inject::InjectionBinder& binder) {
    return AnniversaryLogin(binder) || AnniversaryQuest(binder) || DoublePackageValueEvent(binder);
}

// Asks the login rule, while AnniversaryQuest asks the quest rule of the same utilities, so the
// two answers can differ.
bool EventUtilities::AnniversaryLogin(const platform::inject::InjectionBinder& binder) {
    return FirstAnniversaryEventUtilities::Of(binder)->IsEnableLoginEvent();
}

bool EventUtilities::AnniversaryQuest(const platform::inject::InjectionBinder& binder) {
    return FirstAnniversaryEventUtilities::Of(binder)->IsEnableQuestEvent();
}

bool EventUtilities::DoublePackageValueEvent(const platform::inject::InjectionBinder& binder) {
    const EventSources sources = EventSources::Of(binder);
    // The table may be null and is passed on as a raw pointer. The local variable keeps it alive
    // for the length of the call.
    const auto table = sources.configs ? sources.configs->GetConfig<config::DoublePackageValueEventConfig>() : nullptr;
    return DoublePackageValueEventUtilities::IsEnableEvent(table.get());
}

// The rule takes the hero by reference, so a missing inventory or hero has to answer false before
// it is called.
bool EventUtilities::FlashSaleEvent(const platform::inject::InjectionBinder& binder) {
    const auto heroes = binder.TryGet<dungeon::HeroInventory>();
    userdata::MainCharacterData* hero = heroes ? heroes->GetMainCharacterData() : nullptr;
    return hero != nullptr && FlashSaleEventUtilities::IsEnableEvent(*hero, helpers::TimeUtils::CurrentTimeInSecond());
}

// Needs no binder, unlike its neighbours, because the campaign answers through a free function.
bool EventUtilities::CampaignEvent() { return campaign::IsCampaignRunning(); }

// EventWarAutoNotify::IsNotify uses the same check and adds its limit of one popup a day.
bool EventUtilities::EventWar(const platform::inject::InjectionBinder& binder) {
    return EventWarUtils::Of(binder).IsEventAvailable();
}

bool EventUtilities::EventLogin(const platform::inject::InjectionBinder& binder) {
    return EventLoginUltis::Of(binder).IsEventAvailable();
}

bool EventUtilities::DemonInvasion(const platform::inject::InjectionBinder& binder) {
    return DemonInvasionUtils::Of(binder).IsEventAvailable();
}

}  // namespace features
