/*
 * Reads or edits an account saved in a data folder through the game's own save controller, opening
 * the folder anew for each call.
 */
#include "support/app/SavedAccount.h"

#include "platform/engine/PersistentFolder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/UserData.h"

namespace app_test {

std::shared_ptr<userdata::UserData> ReadSavedAccount(const std::filesystem::path& dataDir) {
    auto folder = platform::engine::PersistentFolder::Open(dataDir);
    if (!folder.Ok()) return nullptr;
    userdata::SaveAndLoadDataController reader(*folder.Value(), {});
    auto account = reader.LoadUserData();
    // Null covers both a folder that did not open and an account that did not load.
    return account.Ok() ? account.Value() : nullptr;
}

bool EditSavedHero(const std::filesystem::path& dataDir, const std::function<void(userdata::MainCharacterData&)>& edit) {
    auto folder = platform::engine::PersistentFolder::Open(dataDir);
    if (!folder.Ok()) return false;
    userdata::SaveAndLoadDataController controller(*folder.Value(), {});
    auto account = controller.LoadUserData();
    if (!account.Ok() || account.Value()->GetCurrentCharacterData() == nullptr) return false;
    edit(*account.Value()->GetCurrentCharacterData());
    // ForceSave takes no account, so the edited one has to be set as its target first.
    controller.SetTarget(account.Value());
    return controller.ForceSave();
}

}  // namespace app_test
