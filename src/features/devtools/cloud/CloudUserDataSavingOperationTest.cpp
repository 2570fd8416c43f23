/*
 * Runs the real save, load and delete operations for the signed-in user and logs their answers.
 * Each action first asks SignedInUser for an id and then Database for the target, and stops if
 * either is absent. Init chooses which database the later actions use; until it succeeds they use
 * the default one. The database lookup and the remote config come from TestSceneServices, through
 * HarnessServices.
 */
#include "features/devtools/cloud/CloudUserDataSavingOperationTest.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>

#include "core/DLog.h"
#include "core/Service.h"
#include "features/devtools/cloud/CloudHarnessParts.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "platform/cloud/CloudService.h"
#include "platform/json/JsonOperations.h"
#include "platform/settings/Settings.h"
#include "userdata/UserData.h"
#include "userdata/cloud/CirrusAuth.h"
#include "userdata/cloud/CirrusUserDataLoadingOperation.h"
#include "userdata/cloud/CirrusUserDataSavingOperation.h"

namespace features {
namespace {

using userdata::cloud::CirrusUserDataLoadingOperation;

constexpr const char* kNotLogIn = "Not log in";

const char* ErrorCodeName(CirrusUserDataLoadingOperation::ErrorCode code) {
    switch (code) {
        case CirrusUserDataLoadingOperation::ErrorCode::NotExistedData: return "NotExistedData";
        case CirrusUserDataLoadingOperation::ErrorCode::Unknown: return "Unknown";
        case CirrusUserDataLoadingOperation::ErrorCode::Ok: return "Ok";
    }
    // Reached only by a value outside the listed enumerators.
    return "Unknown";
}

// The signed-in user's id; none, with "Not log in" logged, when nobody is.
std::optional<std::string> SignedInUser() {
    const platform::cloud::AuthUser* user = userdata::cloud::CirrusAuth::CurrentUser();
    // Both tests are needed: the login state decides, and the pointer must be valid because the id
    // is read from it.
    if (!userdata::cloud::CirrusAuth().IsLoggedIn() || user == nullptr) {
        core::DLog::LogError(kNotLogIn);
        return std::nullopt;
    }
    // The id is copied out, so callers do not hold on to the user object.
    return user->userId;
}

// Gives null unless the service, its database hook and its remote config are all there, so one
// null test is enough for a caller to use both.
std::shared_ptr<TestSceneServices> HarnessServices() {
    auto services = core::Service::Get<TestSceneServices>();
    if (!services || !services->cloudDatabase || !services->remoteConfig)
        core::DLog::LogError("The cloud harness needs the test scenes' services");
    return services && services->cloudDatabase && services->remoteConfig ? services : nullptr;
}

}  // namespace

void CloudUserDataSavingOperationTest::Start() {
    if (const auto settings = core::Service::Get<platform::Settings>()) {
        // Without the setting, dbUrl keeps the value it already had.
        if (const auto url = settings->Text(kDatabaseUrlSetting)) dbUrl = *url;
    }
}

void CloudUserDataSavingOperationTest::OnDevGui(platform::ui::DevGui& gui) {
    gui.SetColor(cloudharness::kContentColor);
    // The buttons fill the column from x 0 to 150; those of CloudAuthTest begin at x 150, so the
    // two harnesses can share a screen.
    if (gui.Button({0, 0, 150, 150}, "Init")) Init();
    if (gui.Button({0, 150, 150, 150}, "Save")) Save();
    if (gui.Button({0, 300, 150, 150}, "Load")) Load();
    if (gui.Button({0, 450, 150, 150}, "Delete")) Delete();
}

// Asks the hook again on each call, so a new choice made by Init applies from the next action.
// Null means that the services are incomplete, which is already logged, or that the hook gave no
// database.
platform::cloud::Database* CloudUserDataSavingOperationTest::Database() const {
    const auto services = HarnessServices();
    if (!services) return nullptr;
    return services->cloudDatabase(chosenUrl_.empty() ? platform::cloud::CloudService::kDefaultDatabaseUrl : chosenUrl_);
}

void CloudUserDataSavingOperationTest::Init() {
    // The game always plays here: there is no authoring tool to init from.
    if (dbUrl.empty()) {
        core::DLog::LogError("invalid database url");
        return;
    }
    const auto services = HarnessServices();
    if (!services || services->cloudDatabase(dbUrl) == nullptr) return;
    // Set only after the hook has given a database for this url, so a failed Init leaves the
    // earlier choice in force.
    chosenUrl_ = dbUrl;
    core::DLog::Log("init successfully");
}

void CloudUserDataSavingOperationTest::Save() {
    // The sign-in is checked before anything else, so without a user the only result is the "Not
    // log in" error.
    const auto userId = SignedInUser();
    if (!userId) return;
    core::DLog::Log("Begin saving");
    const auto account = core::Service::Get<userdata::UserData>();
    platform::cloud::Database* database = Database();
    // A non-null database also shows that HarnessServices found everything, which is why its
    // result is dereferenced below without a test of its own.
    if (!account || database == nullptr) {
        core::DLog::LogError("There is no account or no database to save with");
        return;
    }
    // Each click is an operation of its own, kept until it answers.
    auto operation = std::make_shared<userdata::cloud::CirrusUserDataSavingOperation>(*database, *HarnessServices()->remoteConfig);
    // The lambda's copy of the shared pointer keeps the operation alive after this method returns,
    // for as long as the callback itself is held. It does not capture the component, so the answer
    // may come after the component is gone.
    operation->Save(*userId, *account, [operation](bool success, std::string message) {
        core::DLog::Log(fmt::format("success {0} error: {1}", cloudharness::TrueOrFalse(success), message));
    });
}

void CloudUserDataSavingOperationTest::Load() {
    const auto userId = SignedInUser();
    if (!userId) return;
    platform::cloud::Database* database = Database();
    if (database == nullptr) return;
    // As in Save, the non-null database vouches for the services dereferenced here.
    auto operation = std::make_shared<CirrusUserDataLoadingOperation>(*database, *HarnessServices()->remoteConfig);
    operation->Load(*userId, [operation](bool success, std::string message, CirrusUserDataLoadingOperation::ErrorCode code,
                                         std::unique_ptr<userdata::UserData> account) {
        core::DLog::Log(fmt::format("success {0} error: {1} error code {2}", cloudharness::TrueOrFalse(success), message,
                                    ErrorCodeName(code)));
        // The loaded account belongs to the callback and is freed when it ends. It is only printed
        // as JSON, so Load does not replace the account that Save takes from core::Service. An
        // answer without an account prints "null".
        const std::string text = account ? platform::json::JsonSerializationOperation(*account, true).Act() : "null";
        core::DLog::Log(fmt::format(" user data: {0}", text));
    });
}

void CloudUserDataSavingOperationTest::Delete() {
    const auto userId = SignedInUser();
    if (!userId) return;
    platform::cloud::Database* database = Database();
    if (database == nullptr) return;
    // Deleting needs the database but no remote config. The operation is kept alive by its own
    // callback, as in Save.
    auto operation = std::make_shared<userdata::cloud::CirrusUserDataDeletingOperation>(*database);
    // Only the user id is passed on; the account registered in core::Service is not touched here,
    // so a later Save can write it again.
    operation->Delete(*userId, [operation](bool success, std::string message) {
        core::DLog::Log(fmt::format("delete success: {0} error: {1}", cloudharness::TrueOrFalse(success), message));
    });
}

}  // namespace features
