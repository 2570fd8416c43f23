#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DLog.h"
#include "core/Service.h"
#include "features/devtools/cloud/CloudAuthTest.h"
#include "features/devtools/cloud/CloudDataControllerTest.h"
#include "features/devtools/cloud/CloudUserDataSavingOperationTest.h"
#include "features/equipment/UserDataUtils.h"
#include "platform/cloud/CloudService.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/ui/DevGui.h"
#include "support/config/ShippedRemoteValues.h"
#include "support/core/LogCapture.h"
#include "support/features/DevTestSceneRig.h"
#include "support/platform/MemorySecureStore.h"
#include "support/platform/TempFolder.h"
#include "support/platform/ui/DevGuiTap.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/cloud/CirrusAuth.h"
#include "userdata/cloud/CirrusUserDataLoadingOperation.h"
#include "userdata/records/CompressedSections.h"

namespace GAME_FILE_LOCAL {

using platform::cloud::CloudService;
using platform::engine::Touch;
using platform::engine::TouchPhase;
using userdata::cloud::CirrusAuth;

// The shipped cloud harness scene over the local cloud in a fresh folder,
// the test scenes' services giving its databases, and a test account in
// the service locator. The developer GUI's passes are run by hand.
class CloudHarnesses : public test_support::DevTestSceneRig {
protected:
    CloudHarnesses() : DevTestSceneRig("TestCloud", "CloudHarnesses") {
        userdata::RegisterCompressedSectionTypes();
        auto opened = CloudService::Open({folder.Path(), &queue, platform::cloud::DatabaseRules{"device0", true}});
        if (!opened.Ok()) throw std::runtime_error(opened.ErrorMessage());
        cloud = std::move(opened).Value();
        auto config = std::make_shared<platform::cloud::RemoteConfig>();
        config->SetDefaults(test_support::ShippedRemoteValues());
        remoteConfig = config;
        services->remoteConfig = remoteConfig;
        services->cloudDatabase = [this](std::string_view url) -> platform::cloud::Database* {
            try {
                return &cloud->Database(url);
            } catch (const std::exception& error) {
                core::DLog::LogError(error.what());
                return nullptr;
            }
        };
        CirrusAuth::SetAuth(&cloud->GetAuth());
        core::Service::Set<userdata::UserData>(app::UserDataUtils::InitDataTest(1, 1, *configs));
        Open();
        Pass();
    }
    ~CloudHarnesses() override {
        Settle();
        CirrusAuth::ClearAuth();
    }

    features::CloudAuthTest& Auth() { return *At("").GetComponent<features::CloudAuthTest>(); }
    features::CloudUserDataSavingOperationTest& Saving() { return *At("").GetComponent<features::CloudUserDataSavingOperationTest>(); }

    void Pass(std::vector<Touch> touches = {}) { test_support::RunDevGuiPass(gui, scene, std::move(touches)); }
    // A tap on the control showing the text, then the cloud's answers.
    void Click(const char* text) {
        test_support::TapDevGuiControl(gui, scene, text);
        Settle();
        Pass();
    }
    void Settle() {
        for (int i = 0; i < 5; ++i) queue.Drain();
    }

    test_support::TempFolder folder;
    std::unique_ptr<CloudService> cloud;
    std::shared_ptr<const platform::cloud::RemoteConfig> remoteConfig;
    platform::ui::DevGui gui;
    test_support::LogCapture log;
};

// The harness signs in anonymously and out, keeping the user's id only
// once someone is signed in, and reports the state and the provider.
TEST_F(CloudHarnesses, SignInStateAndProvider) {
    Click("Check logging in");
    EXPECT_EQ(log.Count("Cirrus log in status: False"), 1);
    Click("Set user id");
    EXPECT_EQ(Auth().userId, "");

    Click("Login anonymously");
    EXPECT_EQ(log.Count("login anonymously: success: True error: "), 1);
    const platform::cloud::AuthUser* user = CirrusAuth::CurrentUser();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(log.Count("login anonymously: user: userid: " + user->userId + " displayname: "), 1);
    EXPECT_EQ(Auth().userId, user->userId);
    EXPECT_NE(gui.Find(user->userId), nullptr);

    Click("Check logging in");
    EXPECT_EQ(log.Count("Cirrus log in status: True"), 1);
    Click("Show provider id");
    EXPECT_EQ(log.Count("provider id: Cirrus"), 1);
    Click("Logout");
    Click("Check logging in");
    EXPECT_EQ(log.Count("Cirrus log in status: False"), 2);
}

// A social sign-in reports its failure with the service's message, and no
// line ever carries the token.
TEST_F(CloudHarnesses, TheTokenIsNeverLogged) {
    Click("Login fb");
    EXPECT_EQ(log.Count("login fb: success: False error: Token is empty"), 1);
    Auth().facebookToken = "secret-token-4711";
    Click("Login fb");
    EXPECT_EQ(log.Count("login fb: success: False error: "), 2);
    EXPECT_EQ(log.Count("secret-token-4711"), 0);
    EXPECT_EQ(Auth().userId, "");
}

// Without a signed-in user nothing is asked; signed in, two quick saves are
// two operations with an answer each, a load reads the record back, and
// after a delete a load finds nothing.
TEST_F(CloudHarnesses, SaveLoadAndDeleteTheSignedInUsersRecord) {
    for (const char* button : {"Save", "Load", "Delete"}) Click(button);
    EXPECT_EQ(log.CountErrors("Not log in"), 3);
    EXPECT_EQ(log.Count("Begin saving"), 0);

    Click("Login anonymously");
    const platform::ui::DevGui::Element* save = gui.Find("Save");
    ASSERT_NE(save, nullptr);
    const platform::engine::Vector2 at = save->rect.Center();
    Pass({Touch{0, at, {}, TouchPhase::Began}});
    Pass({Touch{0, at, {}, TouchPhase::Ended}, Touch{1, at, {}, TouchPhase::Began}});
    Pass({Touch{1, at, {}, TouchPhase::Ended}});
    Settle();
    EXPECT_EQ(log.Count("Begin saving"), 2);
    EXPECT_EQ(log.Count("success True error: "), 2);

    Click("Load");
    EXPECT_EQ(log.Count("success True error:  error code Ok"), 1);
    EXPECT_EQ(log.Count(" user data: {"), 1);
    Click("Delete");
    EXPECT_EQ(log.Count("delete success: True error: "), 1);
    Click("Load");
    EXPECT_EQ(log.Count("error code NotExistedData"), 1);
    EXPECT_EQ(log.Count(" user data: null"), 1);
}

// "Init" needs an address, and one the cloud on this machine serves.
TEST_F(CloudHarnesses, InitTakesOnlyALocalDatabase) {
    struct Case {
        const char* url;
        const char* logged;
    };
    const Case cases[] = {
        {"", "invalid database url"},
        {"https://example.com/db", "No cloud database at 'https://example.com/db'"},
        {"local://db/default", "init successfully"},
    };
    for (const Case& c : cases) {
        Saving().dbUrl = c.url;
        Click("Init");
        EXPECT_EQ(log.Count(c.logged), 1) << c.url;
    }
}

// The always-succeeding controller saves without touching the database and
// answers every load with a fresh account of one hero "test", id 1,
// selected; the games-service login succeeds with an empty token.
TEST_F(CloudHarnesses, TheControllerDoubleAlwaysAgrees) {
    test_support::MemorySecureStore credentials;
    features::CloudDataControllerTest controller(
        {&cloud->Database(CloudService::kDefaultDatabaseUrl), remoteConfig.get(), nullptr, nullptr, &credentials, "device0", "guest.invalid"},
        *configs);
    Click("Login anonymously");
    const platform::cloud::AuthUser* user = CirrusAuth::CurrentUser();
    ASSERT_NE(user, nullptr);
    std::vector<std::string> saves;
    const auto account = core::Service::Get<userdata::UserData>();
    controller.SaveToCloud(user, account.get(), [&](bool success, std::string message) {
        saves.push_back(std::to_string(success) + message);
    });
    controller.SaveToCloud(user, "/lastTimeLoaded", 5, [&](bool success, std::string message) {
        saves.push_back(std::to_string(success) + message);
    });
    EXPECT_EQ(saves, (std::vector<std::string>{"1", "1"}));
    std::optional<userdata::cloud::CirrusUserDataLoadingOperation::ErrorCode> found;
    userdata::cloud::CirrusUserDataLoadingOperation(cloud->Database(CloudService::kDefaultDatabaseUrl), *remoteConfig)
        .Load(user->userId, [&](bool, std::string, auto code, auto) { found = code; });
    Settle();
    EXPECT_EQ(found, userdata::cloud::CirrusUserDataLoadingOperation::ErrorCode::NotExistedData);

    std::vector<std::shared_ptr<userdata::UserData>> loaded;
    controller.GetCirrusFacebookData([&](std::string message, std::shared_ptr<userdata::UserData> data) {
        EXPECT_EQ(message, "");
        loaded.push_back(std::move(data));
    });
    controller.GetCirrusDataWithGoogle([&](std::string, std::shared_ptr<userdata::UserData> data) { loaded.push_back(std::move(data)); },
                                       "token");
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_NE(loaded[0], loaded[1]);
    for (const auto& data : loaded) {
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(data->MainCharacterCollectDatas.size(), 1u);
        const userdata::MainCharacterData* hero = data->GetCurrentCharacterData();
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->id, 1);
        EXPECT_EQ(hero->groupId, 1);
        EXPECT_EQ(hero->GetDisplayName(), "test");
    }
    std::optional<std::string> token;
    controller.LoginGoogle([&](std::string answer) { token = answer; }, [](std::string) { FAIL(); });
    EXPECT_EQ(token, "");
}

}  // namespace GAME_FILE_LOCAL
