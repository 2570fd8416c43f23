/*
 * Starts LocalAccount on a temporary folder and checks what it reports, what it leaves in
 * core::Service and what reaches the disk. Start loads the saved account or, when nothing readable
 * is found, makes a guest whose hero comes from the function passed in. Destroying a session takes
 * its observer off the loop and clears the UserData service, so the first test ends one session
 * before it opens the next on the same folder.
 */
#include "userdata/LocalAccount.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "core/Service.h"
#include "support/core/SimObserverGameLoop.h"
#include "support/platform/KeptAside.h"
#include "support/platform/TempFolder.h"

namespace userdata {
namespace GAME_FILE_LOCAL {

using FakeGameLoop = test_support::SimObserverGameLoop;

std::unique_ptr<MainCharacterData> FirstHero() {
    auto hero = std::make_unique<MainCharacterData>();
    hero->groupId = 1;
    hero->subId = 1;
    return hero;
}

class LocalAccountStart : public testing::Test {
protected:
    std::unique_ptr<LocalAccount> Session() { return std::make_unique<LocalAccount>(*folder, loop, std::function<std::string()>{}); }

    test_support::TempFolder temp;
    // Opened on temp's path, so it must be declared after temp.
    std::unique_ptr<platform::engine::PersistentFolder> folder = platform::engine::PersistentFolder::Open(temp.Path()).Value();
    FakeGameLoop loop;
};

TEST_F(LocalAccountStart, ANewDeviceGetsAGuestThatIsSavedAndLoadedNextTime) {
    {
        auto session = Session();
        EXPECT_EQ(loop.observers.size(), 1u);
        EXPECT_EQ(session->Start(FirstHero), "Account created: a guest with one hero");
        const auto& account = session->Account();
        ASSERT_NE(account, nullptr);
        EXPECT_EQ(core::Service::Get<UserData>(), account);
        EXPECT_EQ(account->GetUserType(), UserDataType::Init);
        MainCharacterData* hero = account->GetCurrentCharacterData();
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->GetDisplayName(), "Guest");
        EXPECT_EQ(hero->groupId, 1);
        // A marker value that reaches the disk through ForceSave and is looked for after the
        // reload.
        hero->soul = 77;
        session->ForceSave();
    }
    EXPECT_TRUE(loop.observers.empty());
    EXPECT_EQ(core::Service::Get<UserData>(), nullptr);

    auto session = Session();
    EXPECT_EQ(session->Start(FirstHero), "Account loaded with 1 hero(es)");
    EXPECT_EQ(session->Account()->GetCurrentCharacterData()->soul, 77);
    EXPECT_EQ(core::Service::Get<SaveAndLoadDataController>().get(), &session->Controller());
}

TEST_F(LocalAccountStart, UnreadableSavesAreKeptAsideBeforeANewAccountIsMade) {
    // std::ofstream does not create missing folders.
    std::filesystem::create_directories(temp.Path() / "data");
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before Start reads it.
    std::ofstream(temp.Path() / SaveAndLoadDataController::fileName2) << "garbage";
    std::ofstream(temp.Path() / SaveAndLoadDataController::pathFileBackup[0]) << "more garbage";
    auto session = Session();
    EXPECT_EQ(session->Start(FirstHero), "Account created: a guest with one hero");
    // Writes the new account's save, after which the old contents must still be found aside.
    session->ForceSave();
    EXPECT_EQ(test_support::KeptAside(temp.Path(), SaveAndLoadDataController::fileName2, "unreadable").size(), 1u);
    const auto backups = test_support::KeptAside(temp.Path(), SaveAndLoadDataController::pathFileBackup[0], "unreadable");
    ASSERT_EQ(backups.size(), 1u);
    std::ifstream kept(temp.Path() / backups[0]);
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "more garbage");
}

}  // namespace
}  // namespace userdata
