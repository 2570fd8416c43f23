#pragma once

#include <memory>
#include <string>

#include "config/economy/roster/CharacterSelectionUtils.h"
#include "platform/inject/Command.h"
#include "services/analytics/progression/MatchEvents.h"

namespace app {
class BuyCharacterParameter;
struct OnCreateCharacterSuccessSignal;
struct OnDeleteCharacterSuccessSignal;
struct TapToPlaySignal;
}  // namespace app
namespace config {
class ConfigManager;
}
namespace dungeon {
struct ShowTooltipPopupSignal;
}
namespace platform::inject {
class InjectionBinder;
}
namespace services {
class Metric;
}
namespace userdata {
class MainCharacterData;
class UserData;
}  // namespace userdata

namespace features {

class CommandEffects;
class PaymentService;

// What the roster commands work with, fetched once per command. The account
// is the one the service locator holds; without bound effects the game's
// save is asked for; the tables, the tooltip and the analytics may be
// absent, and what they would do is skipped.
struct RosterCommandServices {
    std::shared_ptr<CommandEffects> effects;
    std::shared_ptr<config::ConfigManager> configManager;
    std::shared_ptr<dungeon::ShowTooltipPopupSignal> showTooltip;
    std::shared_ptr<services::Metric> metric;

    explicit RosterCommandServices(const platform::inject::InjectionBinder& binder);

    // The account; null, logged with what was asked, without one.
    std::shared_ptr<userdata::UserData> Account(const char* request) const;
    void ShowTooltip(std::string text) const;
};

// Creates the hero of a code with the typed display name and selects it.
// Refused with a tooltip: a name outside the display-name bounds (counted in
// UTF-16 units), a code that cannot be played. Refused, logged, a hero group
// the account already holds (one hero per group). The new hero is saved at
// once, so a crash cannot lose a paid hero.
// The analytics hear of the new hero and of its first souls and crystals.
class CreateCharacterCmd final
    : public platform::inject::Command<config::CharacterCode, std::string, services::CharacterCreationSource> {
public:
    explicit CreateCharacterCmd(const platform::inject::InjectionBinder& binder);
    void Execute(config::CharacterCode code, std::string name, services::CharacterCreationSource source) override;

    // Whether the name's length lies within the display-name bounds.
    static bool IsNameLengthValid(const std::string& name);

private:
    void Report(const userdata::UserData& account, const userdata::MainCharacterData& hero,
                services::CharacterCreationSource source) const;

    RosterCommandServices services;
    std::shared_ptr<app::OnCreateCharacterSuccessSignal> onSuccess;
};

// Makes an account's hero the one to play, asks for the save and goes on
// as a tap on the title screen does.
class SelectCharacterCmd final : public platform::inject::Command<userdata::MainCharacterData*> {
public:
    explicit SelectCharacterCmd(const platform::inject::InjectionBinder& binder);
    void Execute(userdata::MainCharacterData* hero) override;

private:
    RosterCommandServices services;
    std::shared_ptr<app::TapToPlaySignal> tapToPlay;
};

// Removes a hero from the account; when it was the selected one, the first
// remaining hero is selected. The account is written with the next save.
// The removed hero travels with the success signal.
class DeleteCharacterCmd final : public platform::inject::Command<userdata::MainCharacterData*> {
public:
    explicit DeleteCharacterCmd(const platform::inject::InjectionBinder& binder);
    void Execute(userdata::MainCharacterData* hero) override;

private:
    RosterCommandServices services;
    std::shared_ptr<app::OnDeleteCharacterSuccessSignal> onSuccess;
};

// Starts the store purchase of a hero: the hero is remembered in the play
// state for the purchase result, and the checkout is reported with the
// store's price (the table's price in USD without one) and the SKU's view
// count. The purchase result creates the hero once the player names it.
class BuyCharacterCmd final : public platform::inject::Command<std::shared_ptr<app::BuyCharacterParameter>> {
public:
    explicit BuyCharacterCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::shared_ptr<app::BuyCharacterParameter> parameter) override;

private:
    RosterCommandServices services;
    std::shared_ptr<PaymentService> payments;
};

}  // namespace features
