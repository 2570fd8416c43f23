/*
 * Brings up the device's account and ties it to the save controller. The constructor publishes the
 * controller and puts it on the simulation clock; Start then loads or creates the account and
 * hands the same shared object to the service locator and the controller.
 */
#include "userdata/LocalAccount.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/Service.h"

namespace userdata {

LocalAccount::LocalAccount(platform::engine::PersistentFolder& folder, core::GameLoop& loop, std::function<std::string()> currentScene)
    : loop_(loop), controller_(std::make_shared<SaveAndLoadDataController>(folder, std::move(currentScene))) {
    // Done here so that the types are known before Start loads anything.
    RegisterCompressedSectionTypes();
    core::Service::Set<SaveAndLoadDataController>(controller_);
    loop_.RegisterSimTimeObserver(*controller_);
}

LocalAccount::~LocalAccount() {
    // The loop was given a reference to the controller, so it must let go before the member is
    // released.
    loop_.UnregisterSimTimeObserver(*controller_);
    core::Service::Unset<UserData>();
    core::Service::Unset<SaveAndLoadDataController>();
}

std::string LocalAccount::Start(const HeroFactory& firstHero) {
    std::shared_ptr<UserData> account;
    std::string outcome;
    if (controller_->HasUserData()) {
        auto loaded = controller_->LoadUserData();
        if (loaded.Ok()) {
            account = loaded.Value();
            outcome = fmt::format("Account loaded with {0} hero(es)", account->MainCharacterCollectDatas.size());
        } else {
            core::DLog::LogError(fmt::format("No saved account could be read ({0}); a new account is started", loaded.ErrorMessage()));
            // Must happen before the new account becomes the save target, or a later save could
            // overwrite the unreadable files.
            controller_->MoveSaveFilesAside();
        }
    }
    if (!account) {
        account = std::make_shared<UserData>();
        account->InitData();
        MainCharacterData& hero = account->AddCharacter(firstHero());
        hero.SetDisplayName("Guest");
        account->SetSelectCharacter(hero.id);
        outcome = "Account created: a guest with one hero";
    }
    // Clears an account left by an earlier Start before publishing this one.
    core::Service::Unset<UserData>();
    core::Service::Set<UserData>(account);
    controller_->SetTarget(account);
    core::DLog::Log(outcome);
    return outcome;
}

}  // namespace userdata
