#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "features/online/GiftCodeSignals.h"
#include "platform/inject/Command.h"
#include "ui/dialogs/DialogCommands.h"

namespace app {
struct AddRewardFromItemInfoSignal;
}
namespace dungeon {
struct ShowTooltipPopupSignal;
}
namespace platform::cloud {
class Database;
}
namespace ui {
class WaitResponseManager;
}
namespace userdata {
class MainCharacterData;
struct ItemInfo;
}  // namespace userdata

namespace features {

// Opens the gift-code popup with an empty field; made once and kept.
class ShowGiftCodePopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    void Execute() override;
};

// The start-up's gift-code step: a redemption needs nothing prepared, each
// one makes its own operation.
class InitFirebaseGiftCodeOperationCommand final : public platform::inject::Command<> {
public:
    void Execute() override {}
};

// Redeems the typed code for the current hero: the waiting spinner shows
// while the cloud answers, and the answer comes back as
// UseGiftCodeResultSignal. Without a cloud database the answer is an
// "Unknown error" at once.
class UseGiftCodeCommand final : public platform::inject::Command<std::string> {
public:
    struct Services {
        std::shared_ptr<ui::WaitResponseManager> waits;
        std::shared_ptr<UseGiftCodeResultSignal> result;
        std::function<platform::cloud::Database*()> database;
        std::function<const userdata::MainCharacterData*()> hero;
        // The game's current time in whole seconds since 1970 UTC.
        std::function<int64_t()> nowSeconds;
    };

    explicit UseGiftCodeCommand(Services services) : services_(std::move(services)) {}
    explicit UseGiftCodeCommand(const platform::inject::InjectionBinder& binder);

    void Execute(std::string code) override;

private:
    Services services_;
};

// Ends a redemption: the spinner goes; a failure shows its error in a
// tooltip; a success grants the rewards with the reward popup, or, for a
// code without any, shows "GIFTCODE_NOT_CONTAIN_REWARD".
class UseGiftCodeResultCommand final : public platform::inject::Command<GiftCodeResult> {
public:
    static constexpr const char* kNoRewardKey = "GIFTCODE_NOT_CONTAIN_REWARD";

    struct Services {
        std::shared_ptr<ui::WaitResponseManager> waits;
        std::shared_ptr<dungeon::ShowTooltipPopupSignal> tooltip;
        std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward;
    };

    explicit UseGiftCodeResultCommand(Services services) : services_(std::move(services)) {}
    explicit UseGiftCodeResultCommand(const platform::inject::InjectionBinder& binder);

    void Execute(GiftCodeResult result) override;

    // The reward as the game grants it: the item type named by the reward
    // (by name, exactly, or by number; souls for a text that names none),
    // value = quantity and quantity 1, or, for an item id other than -1,
    // value = the id and quantity = the reward's quantity.
    static userdata::ItemInfo ItemInfoOf(const GiftCodeReward& reward);

private:
    Services services_;
};

}  // namespace features
