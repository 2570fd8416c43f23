#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/loop/GameLoop.h"
#include "platform/engine/PersistentFolder.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/UserData.h"

namespace userdata {

// The account of this device for one run of the game. It registers the
// classes that saved type hints may name, the save controller in the service
// locator and with the simulation clock, loads the
// saved account or creates a new one, and makes it the current account and
// the save target. The application's quit and pause call ForceSave.
class LocalAccount {
public:
    // Makes the first hero of a new account.
    using HeroFactory = std::function<std::unique_ptr<MainCharacterData>()>;

    // The folder and the loop must outlive the object.
    LocalAccount(platform::engine::PersistentFolder& folder, core::GameLoop& loop, std::function<std::string()> currentScene);
    ~LocalAccount();

    LocalAccount(const LocalAccount&) = delete;
    LocalAccount& operator=(const LocalAccount&) = delete;

    // Loads the saved account; with none, creates an account marked as new
    // on this device whose first hero, made by `firstHero`, is named "Guest"
    // and selected. When saves exist but none can be read, they are moved
    // aside (and said in the log) before the new account is made, so nothing
    // is overwritten. Answers a line telling which happened.
    std::string Start(const HeroFactory& firstHero);

    // Writes the account now; answers whether it was written.
    bool ForceSave() { return controller_->ForceSave(); }

    const std::shared_ptr<UserData>& Account() const { return controller_->Target(); }
    SaveAndLoadDataController& Controller() { return *controller_; }

private:
    core::GameLoop& loop_;
    std::shared_ptr<SaveAndLoadDataController> controller_;
};

}  // namespace userdata
