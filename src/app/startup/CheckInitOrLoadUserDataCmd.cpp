/*
 * Makes one account current at start-up, either read from the local saves or newly created with a
 * guest hero. Execute runs CheckAndLoadLocal, which returns early on a successful load and
 * otherwise falls through to Init and the analytics event. Both paths end in SetUserData and then
 * BindJustInited, so the registered account, the save target and the named flag agree. The save
 * controller must already be registered, and a new account also needs the configuration tables.
 */
#include "app/startup/CheckInitOrLoadUserDataCmd.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/context/StartCommand.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "features/equipment/UserDataUtils.h"
#include "helpers/CharacterCreationContext.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/RandomUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/UserData.h"

namespace app {

CheckInitOrLoadUserDataCmd::CheckInitOrLoadUserDataCmd(const platform::inject::InjectionBinder& injector)
    : binder_(injector.Get<SubSystemSources>()->binder),
      configs_(injector.TryGet<config::ConfigManager>()),
      metric_(injector.TryGet<services::Metric>()),
      applicationVersion_(injector.Get<SubSystemSources>()->applicationVersion) {}

void CheckInitOrLoadUserDataCmd::Execute() {
    CheckAndLoadLocal();
    core::DLog::Log("Check init or load");
}

void CheckInitOrLoadUserDataCmd::CheckAndLoadLocal() {
    const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>();
    // InitDataManagerCmd registers this controller, so that command has to run before this one.
    if (!saves) throw std::logic_error("The account is loaded after the managers are made");
    if (saves->HasUserData()) {
        auto loaded = saves->LoadUserData();
        if (loaded.Ok()) {
            const std::shared_ptr<userdata::UserData> account = loaded.Value();
            core::DLog::Log(Describe(*account, false));
            SetUserData(account);
            BindJustInited(false);
            return;
        }
        // Saves exist but none reads: they are kept aside, so the new
        // account overwrites nothing.
        core::DLog::LogError(fmt::format("No saved account could be read ({0}); a new account is started", loaded.ErrorMessage()));
        saves->MoveSaveFilesAside();
    }
    // Reached both with no saves at all and after an unreadable save was moved aside; a loaded
    // account returned above and leaves the first-login mark alone.
    PlayState()->SetIsFirstTimeLogin(true);
    Init();
    SendMetric();
}

void CheckInitOrLoadUserDataCmd::SendMetric() {
    if (metric_) metric_->SendGeneralInitData(applicationVersion_);
}

void CheckInitOrLoadUserDataCmd::Init() {
    // The tables were looked up optionally in the constructor, since loading a save does without
    // them; this path insists on them.
    if (!configs_) throw std::logic_error("A new account is made after the tables are loaded");
    auto account = std::make_shared<userdata::UserData>();
    account->InitData();
    // The first hero is a free one of group 1 with its starting kit, made as
    // every hero is; its pieces are rolled from the clock, as every menu
    // draw is, so one start time gives one account.
    helpers::Utils::InitRandomSeed(helpers::TimeUtils::CurrentTimeInSecond());
    userdata::MainCharacterData* guest =
        UserDataUtils::CreateCharacter(*account, 1, 1, helpers::CharacterCreationContext::Free, *configs_);
    // Stopping here leaves the half-made account unregistered, so it does not become the save
    // target.
    if (guest == nullptr) throw std::runtime_error("The hero tables cannot make the first hero (group 1, sub-id 1)");
    guest->SetDisplayName("Guest");
    account->SetSelectCharacter(guest->id);
    core::DLog::Log(Describe(*account, true));
    SetUserData(account);
    BindJustInited(true);
}

std::string CheckInitOrLoadUserDataCmd::Describe(const userdata::UserData& account, bool justInited) {
    if (justInited) return "Account created: a guest with one hero";
    return fmt::format("Account loaded with {0} hero(es)", account.MainCharacterCollectDatas.size());
}

// Unset comes before Set so that a second call replaces the earlier account. The pointer is moved
// in its last use, after the container has had its copy.
void CheckInitOrLoadUserDataCmd::SetUserData(std::shared_ptr<userdata::UserData> userData) {
    core::Service::Unset<userdata::UserData>();
    core::Service::Set<userdata::UserData>(userData);
    if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) saves->SetTarget(std::move(userData));
}

// Dropping the old binding first lets a later run replace the flag. Without a binder the flag is
// not published, but the account still stands.
void CheckInitOrLoadUserDataCmd::BindJustInited(bool justInited) {
    if (!binder_) return;
    binder_->Unbind<bool>(kUserDataJustInited);
    binder_->Bind<bool>().ToValue(std::make_shared<bool>(justInited)).CrossContext().ToName(kUserDataJustInited);
}

}  // namespace app
