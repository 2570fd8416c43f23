#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "features/liveevents/login/EventLoginUltis.h"
#include "platform/inject/Command.h"
#include "ui/dialogs/DialogCommands.h"

namespace app {
struct AddRewardFromItemInfoSignal;
}
namespace dungeon {
class HeroInventory;
}
namespace features {
struct OnClaimEventLoginRewardSuccessSignal;
}

namespace features {

// What the login event's claim uses; `save` requests the debounced save.
struct EventLoginServices {
    EventLoginUltis utils;
    std::shared_ptr<dungeon::HeroInventory> heroes;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward;
    std::shared_ptr<OnClaimEventLoginRewardSuccessSignal> onClaimed;
    std::function<void()> save;

    static EventLoginServices Of(const platform::inject::InjectionBinder& binder);
};

// Claims a day of the login event: only the day the calendar offers now
// (the next in order, on a later calendar date, in the window) and only
// with a reward row; anything else is logged and changes nothing. The day
// is recorded, its reward granted with the reward popup ("Reward.EventLogin";
// equipment rows as random equipment cards) and the success told.
class ClaimEventLoginRewardCmd final : public platform::inject::Command<int32_t> {
public:
    explicit ClaimEventLoginRewardCmd(const platform::inject::InjectionBinder& binder);
    explicit ClaimEventLoginRewardCmd(EventLoginServices services) : services(std::move(services)) {}
    void Execute(int32_t day) override;

private:
    EventLoginServices services;
};

// Opens the login event's calendar.
class ShowEventLoginPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    void Execute() override;
};

}  // namespace features
