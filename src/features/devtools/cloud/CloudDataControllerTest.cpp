/*
 * Replaces the cloud calls with immediate answers. The overridden saves, loads and login run their
 * callback before they return, so a caller must have its own state ready before it makes the call.
 * The loads hand out accounts built by TestAccount from the config tables.
 */
#include "features/devtools/cloud/CloudDataControllerTest.h"

#include <utility>

#include "features/equipment/UserDataUtils.h"
#include "helpers/CharacterCreationContext.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace features {

CloudDataControllerTest::CloudDataControllerTest(Services services, config::ConfigManager& configs)
    : CirrusCloudDataController(std::move(services)), configs_(configs) {}

void CloudDataControllerTest::SaveToCloud(const platform::cloud::AuthUser*, const userdata::UserData*, ResultCallback callBack) {
    callBack(true, "");
}

void CloudDataControllerTest::SaveToCloud(const platform::cloud::AuthUser*, std::string_view, int32_t, ResultCallback callBack) {
    callBack(true, "");
}

void CloudDataControllerTest::GetCirrusFacebookData(DataCallback callBack) { callBack("", TestAccount()); }

void CloudDataControllerTest::GetCirrusDataWithGoogle(DataCallback callBack, const std::string&) { callBack("", TestAccount()); }

// The error callback is left unnamed because this login never fails.
void CloudDataControllerTest::LoginGoogle(std::function<void(std::string)> success, std::function<void(std::string)>) {
    success("");
}

// Each call builds a separate account, so changes to one answer do not reach the next.
std::shared_ptr<userdata::UserData> CloudDataControllerTest::TestAccount() const {
    auto account = std::make_shared<userdata::UserData>();
    account->InitData();
    // Without a hero from CreateCharacter the naming is skipped and the account is still returned.
    if (userdata::MainCharacterData* hero =
            app::UserDataUtils::CreateCharacter(*account, 1, 1, helpers::CharacterCreationContext::Free, configs_)) {
        hero->SetDisplayName(kHeroName);
        // Must equal the id passed to SetSelectCharacter below, which selects this hero.
        hero->id = 1;
    }
    account->SetSelectCharacter(1);
    return account;
}

}  // namespace features
