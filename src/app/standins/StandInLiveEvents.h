#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/standins/StandIns.h"
#include "ui/ports/LiveEventsPort.h"

namespace platform::cloud {
class RemoteConfig;
}

namespace app {

// Souls gained and crystals spent count for the spend-more events by their
// own rules; the login event, the anniversary parts and the shop's
// double-value event run as the event switchboard says; war tokens go to the
// demon invasion's record, and the war and invasion windows are their own;
// today's anniversary chain is drawn while its quests run; the Christmas
// parts are over as its switchboard says; the
// reminders switch goes to the scheduler. The campaign's check-ins, levels and running state are those of
// the current login's campaign; the remote windows come from the remote
// configuration. Whether today's login gift waits is the daily login's own
// rule.
class StandInLiveEvents : public ui::LiveEventsPort {
public:
    // The binder, when given, is the one holding the stand-in: the event
    // rules read their ports and tables from it.
    explicit StandInLiveEvents(std::shared_ptr<platform::cloud::RemoteConfig> remote,
                               const platform::inject::InjectionBinder* binder = nullptr)
        : remote(std::move(remote)), binder(binder) {}

    void AddEventDemonToken(int32_t value, userdata::RewardReason reason) override;
    void EarnSouls(userdata::MainCharacterData& hero, int32_t amount) override;
    void AddCrystalSpent(userdata::MainCharacterData& hero, int32_t amount) override;
    bool StoreTodayAnniversaryQuests(userdata::MainCharacterData& hero) override;
    void CampaignCheckIn() override;
    void CampaignLevel(int32_t level) override;
    void SetDisableNotification(bool isDisabled) override;

    // The flash sale runs, or one is due to be drawn.
    bool IsFlashSaleEventOn(userdata::MainCharacterData& hero) override;
    bool IsDoublePackageValueEventOn() override;
    bool IsAnniversaryLoginEventOn() override;
    bool IsAnniversaryQuestEventOn() override;
    bool IsDemonInvasionAvailable() override;
    bool IsXmasOnlineOver() override;
    bool IsXmasLoginOver() override;
    bool IsXmasWarOver() override;
    bool IsCampaignFeatureEnabled() override;
    bool IsCampaignEventEnd() override;
    bool IsEventWarAvailable() override;
    bool IsEventLoginAvailable() override;
    bool IsEventShopAvailable() override;
    bool IsEventWindowOpen(const std::string& remoteKey) override;
    std::optional<std::string> CurrentWarEventId() override;
    std::optional<std::string> CurrentInvasionEventId() override;
    bool TodayCanClaimDailyLogin(userdata::MainCharacterData& hero) override;

private:
    std::shared_ptr<platform::cloud::RemoteConfig> remote;
    const platform::inject::InjectionBinder* binder = nullptr;
};

// Binds the game layer's live events' stand-in.
void BindStandInLiveEvents(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
