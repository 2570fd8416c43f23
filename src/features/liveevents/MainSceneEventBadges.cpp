/*
 * Decides whether the hub's event button carries its mark by putting the question to the events'
 * own claim tests. Nothing is cached: each test looks up what it needs when asked, and a missing
 * binder or hero means no. The quest test alone goes through a helper, made when the view awakes.
 * Both hub badges are registered by name at the end.
 */
#include "features/liveevents/MainSceneEventBadges.h"

#include "dungeon/ports/HeroInventoryPort.h"
#include "features/campaign/CampaignCommands.h"
#include "features/campaign/CampaignLogic.h"
#include "features/campaign/CampaignUtils.h"
#include "features/liveevents/EventWarUtils.h"
#include "features/liveevents/login/EventLoginUltis.h"
#include "platform/inject/InjectionBinder.h"
#include "ui/badges/BadgeComponents.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

userdata::MainCharacterData* EventBadgeHero(const platform::inject::InjectionBinder& binder) {
    const auto heroes = binder.TryGet<dungeon::HeroInventory>();
    return heroes ? heroes->GetMainCharacterData() : nullptr;
}

}  // namespace

void MainSceneBtnEventNotify::OnViewAwake() {
    // Made before the base class awakes, so the quest test already has its helper if the base asks
    // for the mark there. The function captures this view and fetches its binder at each test; the
    // view owns the helper, so the captured pointer stays valid.
    notify = std::make_unique<AnniversaryQuestNotiy>(AnniversaryQuestNotiy::OfCurrentHero([this] { return Binder(); }));
    AbsButtonNofity::OnViewAwake();
}

bool MainSceneBtnEventNotify::IsNotify() { return AnniversaryLogin() || AnniversaryQuest() || EventWar() || EventLogin(); }

bool MainSceneBtnEventNotify::AnniversaryLogin() const {
    const platform::inject::InjectionBinder* binder = Binder();
    return binder != nullptr && FirstAnniversaryEventUtilities::Of(*binder)->IsLoginClaimable();
}

// Before the view awakes there is no helper, and the answer is no.
bool MainSceneBtnEventNotify::AnniversaryQuest() const { return notify && notify->IsNotify(); }

bool MainSceneBtnEventNotify::EventWar() const {
    const platform::inject::InjectionBinder* binder = Binder();
    return binder != nullptr && EventWarUtils::HasClaimableReward(*binder);
}

bool MainSceneBtnEventNotify::EventLogin() const {
    const platform::inject::InjectionBinder* binder = Binder();
    userdata::MainCharacterData* hero = binder ? EventBadgeHero(*binder) : nullptr;
    // A hero is only found through a binder, so the null test on the hero also covers the use of
    // the binder after it.
    return hero != nullptr && EventLoginUltis::Of(*binder).IsValidTimeToClaim(hero->GetEventLoginData());
}

bool MainSceneBtnEventNotify::Campaign() const {
    const auto logic = campaign::CurrentCampaign();
    return logic && campaign::CampaignUtils::IsCampaignClaimable(logic->Data(), logic->Config());
}

void RegisterMainSceneEventBadges(platform::engine::ComponentRegistry& registry) {
    ui::RegisterBadge<MainSceneBtnEventNotify>(registry, "MainSceneBtnEventNotify");
    ui::RegisterBadge<MainSceneButtonMasteryNotify>(registry, "MainSceneButtonMasteryNotify");
}

}  // namespace features
