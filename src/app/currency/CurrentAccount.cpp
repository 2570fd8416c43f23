/*
 * Looks up the account and the save controller in the service locator at each call; a missing one
 * gives null or no save.
 */
#include "app/currency/CurrentAccount.h"

#include "core/Service.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/UserData.h"

namespace app {

userdata::MainCharacterData* CurrentHero() {
    const auto account = core::Service::Get<userdata::UserData>();
    return account ? account->GetCurrentCharacterData() : nullptr;
}

void RequestSave() {
    if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) saves->Save();
}

}  // namespace app
