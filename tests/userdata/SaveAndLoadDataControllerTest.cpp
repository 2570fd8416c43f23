/*
 * Drives the save controller over a real temporary folder with a clock that moves by hand, and
 * checks which files appear, when, and what a later load makes of them. The fixture owns the
 * folder, the clock, the scene name and the controller. A test hands over an account with
 * SetTarget, asks for a save, lets time pass with Step and reads the result back with MarkerIn.
 * Load tests plant their files first, through WriteAccount or WriteRaw, so no earlier save has
 * armed a countdown. Accounts are told apart by one number, the marker.
 */
#include "userdata/SaveAndLoadDataController.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "support/core/LogCapture.h"
#include "ManualGameClock.h"
#include "platform/json/Mapper.h"
#include "support/platform/KeptAside.h"
#include "support/platform/TempFolder.h"
#include "userdata/SaveFileFormat.h"

namespace userdata {
namespace GAME_FILE_LOCAL {

namespace fs = std::filesystem;
using Controller = SaveAndLoadDataController;

// In seconds, the unit of lasTimePlayed. The stamps planted by hand lie between 10 and 4000, far
// below it, so they cannot be confused with a stamp the controller writes.
constexpr int64_t kStart = 1'700'000'000;

// The marker goes into todayLoadAvailable, which MarkerIn reads back, and into the soul of one
// character, so the character list is not empty. Use positive markers: MarkerIn answers -1 for a
// file it cannot read, and FallbackCase gives 0 and -1 meanings of their own.
std::shared_ptr<UserData> Account(int32_t marker) {
    auto account = std::make_shared<UserData>();
    account->AddCharacter(std::make_unique<MainCharacterData>()).soul = marker;
    account->todayLoadAvailable = marker;
    return account;
}

// Members are built in declaration order and destroyed in reverse, so the controller goes before
// the folder it refers to, and the folder before the temporary directory beneath it.
class SaveController : public testing::Test {
protected:
    // The controller gets a callback instead of a scene name, so a test changes the scene by
    // assigning to the member; the captured this stays valid because the controller is a member
    // too.
    SaveController()
        : folder(platform::engine::PersistentFolder::Open(temp.Path()).Value()),
          controller(*folder, [this] { return scene; }) {}

    // Simulation steps of 20 ms for `seconds`, the wall clock moving along.
    void Step(double seconds) {
        // Adding 0.5 rounds to the nearest step, because the cast cuts off and a product just
        // under a whole number would lose one. Step(1.9) gives 95 steps, or 1900 ms.
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5); ++i) {
            // The wall clock moves first, so a write made inside OnSimTime is stamped with the
            // time at the end of the step.
            clock.AdvanceMs(20);
            controller.OnSimTime(20);
        }
    }

    bool Exists(std::string_view path) const { return fs::exists(temp.Path() / path); }
    // The unreadable files kept aside from `path` so far.
    std::vector<std::string> Kept(std::string_view path) const {
        return test_support::KeptAside(temp.Path(), path, Controller::kUnreadableMark);
    }

    // The marker of the account a file holds, or -1 when it cannot be read.
    int32_t MarkerIn(std::string_view path) const {
        // A missing file, a broken envelope and a record that does not map all end in the same -1.
        // Expecting a positive marker therefore checks the whole chain, while a test for absence
        // needs Exists.
        auto bytes = folder->ReadText(path);
        if (!bytes.Ok()) return -1;
        auto text = DecodeSaveFile(bytes.Value());
        if (!text.Ok()) return -1;
        auto account = platform::json::Read<UserData>(text.Value());
        return account.Ok() ? account.Value().todayLoadAvailable : -1;
    }

    // Bypasses the controller and its encoder, so any bytes can be planted. The parent folder has
    // to be made here, as no save may have created it yet. The stream is a temporary that closes
    // at the end of the statement, which puts the bytes on disk before the next load.
    void WriteRaw(std::string_view path, const std::string& bytes) {
        fs::create_directories((temp.Path() / path).parent_path());
        std::ofstream(temp.Path() / path, std::ios::binary) << bytes;
    }

    // Gives the account a stamp of the test's choosing, which a save through the controller would
    // replace with the clock's time. The load compares these stamps to find the newest backup.
    void WriteAccount(std::string_view path, int32_t marker, int32_t stamp) {
        auto account = Account(marker);
        account->lasTimePlayed = stamp;
        WriteRaw(path, EncodeSaveFile(platform::json::Write(*account)));
    }

    // The order of these members matters: folder is opened from temp, and controller takes *folder
    // and reads scene through its callback.
    test_support::TempFolder temp;
    userdata_test::ManualGameClock clock{kStart};
    std::unique_ptr<platform::engine::PersistentFolder> folder;
    std::string scene = "Main";
    Controller controller;
};

TEST_F(SaveController, ABurstOfRequestsIsOneWriteTwoSecondsAfterTheLast) {
    controller.SetTarget(Account(1));
    controller.Save();
    Step(1);
    controller.Save();
    Step(1);
    controller.Save();
    Step(1.9);
    EXPECT_FALSE(Exists(Controller::fileName2));
    Step(0.2);
    EXPECT_EQ(MarkerIn(Controller::fileName2), 1);
}

TEST_F(SaveController, NothingIsWrittenFromTheBattleSceneUnlessForced) {
    auto account = Account(1);
    controller.SetTarget(account);
    scene = "Dungeon";
    controller.Save();
    Step(10);
    EXPECT_FALSE(Exists(Controller::fileName2));
    controller.ForceSave();
    EXPECT_EQ(MarkerIn(Controller::fileName2), 1);

    // The controller shares this object, so the new marker is part of the next write without
    // another SetTarget.
    account->todayLoadAvailable = 2;
    controller.Save();
    Step(5);
    EXPECT_EQ(MarkerIn(Controller::fileName2), 1) << "the countdown waits in battle";
    // The request made in battle is still pending. Back in the main scene it is written with no
    // further call to Save.
    scene = "Main";
    Step(2.1);
    EXPECT_EQ(MarkerIn(Controller::fileName2), 2);
}

// The first main write, at 0 s, starts both backup delays of 5 s and 60 s. The second forced save
// at 3 s must not restart them, so the checks fall at 4.9 and 5.1 s, then at 59.9 and 60.1 s.
TEST_F(SaveController, BackupsFollowAFirstMainWriteAndAreNotPostponed) {
    auto account = Account(1);
    controller.SetTarget(account);
    controller.ForceSave();
    Step(3);
    account->todayLoadAvailable = 2;
    controller.ForceSave();
    Step(1.9);
    EXPECT_FALSE(Exists(Controller::pathFileBackup[0]));
    Step(0.2);
    EXPECT_EQ(MarkerIn(Controller::pathFileBackup[0]), 2) << "5 s after the first write, with the latest account";
    EXPECT_FALSE(Exists(Controller::pathFileBackup[1]));
    Step(54.8);
    EXPECT_FALSE(Exists(Controller::pathFileBackup[1]));
    // Changed at 59.9 s with no save requested. The second backup still holds 3 while the main
    // file stays at 2, so a backup is written from the live account and is not a copy of the main
    // file.
    account->todayLoadAvailable = 3;
    Step(0.2);
    EXPECT_EQ(MarkerIn(Controller::pathFileBackup[1]), 3);
    EXPECT_EQ(MarkerIn(Controller::fileName2), 2) << "a backup write does not touch the main file";
}

TEST_F(SaveController, EveryFileCarriesTheTimeOfItsOwnWrite) {
    auto account = Account(1);
    controller.SetTarget(account);
    controller.ForceSave();
    // Long enough to pass the first backup delay of 5 s but not the second of 60 s.
    Step(6);
    auto main = platform::json::Read<UserData>(DecodeSaveFile(folder->ReadText(Controller::fileName2).Value()).Value());
    auto backup = platform::json::Read<UserData>(DecodeSaveFile(folder->ReadText(Controller::pathFileBackup[0]).Value()).Value());
    EXPECT_EQ(main.Value().lasTimePlayed, kStart);
    EXPECT_EQ(backup.Value().lasTimePlayed, kStart + 5);
}

// Loading a current file and making the account the target is enough to start both backup delays.
// The test calls neither Save nor ForceSave.
TEST_F(SaveController, ALoadedAccountHasItsTwoBackupsAfterTheBackupDelays) {
    WriteAccount(Controller::fileName2, 4, 100);
    auto loaded = controller.LoadUserData();
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    controller.SetTarget(loaded.Value());
    Step(4.9);
    EXPECT_FALSE(Exists(Controller::pathFileBackup[0]));
    Step(0.2);
    EXPECT_EQ(MarkerIn(Controller::pathFileBackup[0]), 4) << "no main write was needed";
    Step(54.8);
    EXPECT_FALSE(Exists(Controller::pathFileBackup[1]));
    Step(0.2);
    EXPECT_EQ(MarkerIn(Controller::pathFileBackup[1]), 4);
}

// This account was neither loaded nor written, so no backup delay is running. The 70 s go past
// both delays, and the markers 7 and 8 would be lost if SetTarget alone armed the backups.
TEST_F(SaveController, ANewAccountNeverOverwritesTheBackupsOfAnEarlierOne) {
    WriteAccount(Controller::pathFileBackup[0], 7, 100);
    WriteAccount(Controller::pathFileBackup[1], 8, 90);
    controller.SetTarget(Account(1));
    Step(70);
    EXPECT_EQ(MarkerIn(Controller::pathFileBackup[0]), 7);
    EXPECT_EQ(MarkerIn(Controller::pathFileBackup[1]), 8);
}

TEST_F(SaveController, WithoutATargetNothingIsWritten) {
    controller.Save();
    Step(3);
    EXPECT_NO_THROW(controller.ForceSave());
    // The save files live under this folder, so its absence rules out the main file and the
    // backups in one check.
    EXPECT_FALSE(Exists("data"));
}

TEST_F(SaveController, AFailedWriteIsLoggedArmsNoBackupAndIsRetriedAtTheNextSave) {
    test_support::LogCapture log;
    // A folder that is not empty stands where the main file belongs. A file cannot be renamed over
    // it, so the write has to fail.
    fs::create_directories(temp.Path() / Controller::fileName2 / "in-the-way");
    controller.SetTarget(Account(1));
    controller.ForceSave();
    EXPECT_NE(log.Text().find("Saving the account failed"), std::string::npos) << log.Text();
    // Passes both backup delays, which would have been started by a successful first write.
    Step(70);
    EXPECT_FALSE(Exists(Controller::pathFileBackup[0]));
    fs::remove_all(temp.Path() / Controller::fileName2);
    // With the obstacle gone an ordinary request succeeds, which shows that the failure left the
    // target in place.
    controller.Save();
    Step(2.1);
    EXPECT_EQ(MarkerIn(Controller::fileName2), 1);
}

TEST_F(SaveController, TheSavedAccountLoadsBackEqual) {
    auto account = Account(4);
    // The two-byte UTF-8 character and the quotes have to survive two layers of JSON, the record
    // text and the string that wraps it.
    account->MainCharacterCollectDatas[0]->SetDisplayName("R\xc3\xa9mi \"the\" first");
    controller.SetTarget(account);
    controller.ForceSave();
    auto loaded = controller.LoadUserData();
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    EXPECT_EQ(platform::json::Write(*loaded.Value()), platform::json::Write(*account));
}

struct FallbackCase {
    // Becomes the end of the test's name, so it must be unique in the suite and use letters,
    // digits or underscores.
    const char* name;
    // What each of main, first backup and second backup holds: a marker of
    // a readable account, 0 for no file, -1 for an unreadable file.
    int32_t main, first, second;
    // The lasTimePlayed of the two backups, used where the marker is positive. The main file is
    // stamped 1000 throughout, so in MainFirst both backups are newer and the main file still
    // wins.
    int32_t firstStamp, secondStamp;
    int32_t expected;  // the marker loaded; -1 when the load fails
};

class LoadFallbacks : public SaveController, public testing::WithParamInterface<FallbackCase> {};

TEST_P(LoadFallbacks, UseTheMainFileOrElseTheNewestReadableBackup) {
    const FallbackCase& c = GetParam();
    auto place = [&](std::string_view path, int32_t marker, int32_t stamp) {
        if (marker > 0) WriteAccount(path, marker, stamp);
        // The outer JSON string is never closed and the record text inside stops in the middle of
        // an array, so this file fails at its envelope.
        if (marker < 0) WriteRaw(path, "\xEF\xBB\xBF\"{\\\"MainCharacterCollectDatas\\\":[");
    };
    place(Controller::fileName2, c.main, 1000);
    place(Controller::pathFileBackup[0], c.first, c.firstStamp);
    place(Controller::pathFileBackup[1], c.second, c.secondStamp);
    test_support::LogCapture log;

    // Holds in the cases with unreadable files alone as well: the answer depends on a file being
    // there, not on its being readable.
    EXPECT_TRUE(controller.HasUserData());
    auto loaded = controller.LoadUserData();
    if (c.expected < 0) {
        ASSERT_FALSE(loaded.Ok());
        EXPECT_NE(loaded.ErrorMessage().find("Cannot read the save file"), std::string::npos) << loaded.ErrorMessage();
        // The main file is moved aside when a backup has taken its place, as checked further down.
        // With nothing loaded it stays at its own path.
        EXPECT_TRUE(c.main == 0 || Exists(Controller::fileName2)) << "a failed load deletes nothing";
        return;
    }
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    EXPECT_EQ(loaded.Value()->todayLoadAvailable, c.expected);
    // A legacy load differs here: it sets the target itself, because it has a rewrite to schedule.
    EXPECT_EQ(controller.Target(), nullptr) << "the caller makes the loaded account the target";
    if (c.main <= 0) {
        EXPECT_NE(log.Text().find("loaded from the backup"), std::string::npos) << log.Text();
    }
    if (c.main < 0) {
        EXPECT_FALSE(Exists(Controller::fileName2));
        EXPECT_EQ(Kept(Controller::fileName2).size(), 1u) << "the unreadable main file is kept aside";
    }
}

// The two NewestBackupWins cases swap the order of the stamps. With 2000 and 3000 the second
// backup answers with marker 3; with 4000 and 3000 the first one answers with 2.
// UnreadableBackupIsSkipped gives its first backup no usable stamp, since raw bytes carry none.
INSTANTIATE_TEST_SUITE_P(SaveController, LoadFallbacks,
                         testing::Values(FallbackCase{"MainFirst", 1, 2, 3, 2000, 3000, 1},
                                         FallbackCase{"UnreadableMainUsesTheBackup", -1, 2, 0, 2000, 0, 2},
                                         FallbackCase{"MissingMainUsesTheBackup", 0, 2, 0, 2000, 0, 2},
                                         FallbackCase{"NewestBackupWins", -1, 2, 3, 2000, 3000, 3},
                                         FallbackCase{"NewestBackupWinsWhateverItsName", 0, 2, 3, 4000, 3000, 2},
                                         FallbackCase{"UnreadableBackupIsSkipped", -1, -1, 3, 0, 3000, 3},
                                         FallbackCase{"EverythingUnreadable", -1, -1, -1, 0, 0, -1},
                                         FallbackCase{"UnreadableMainAlone", -1, 0, 0, 0, 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DamagedCase {
    const char* name;
    std::string bytes;
    std::string reason;  // a part of the failure's message
};

class DamagedMainFile : public SaveController, public testing::WithParamInterface<DamagedCase> {};

// No backup is planted, so the failure of the main file reaches the caller instead of being
// covered by a fallback.
TEST_P(DamagedMainFile, FailsWithAClearLogLineAndNoCrash) {
    const DamagedCase& c = GetParam();
    WriteRaw(Controller::fileName2, c.bytes);
    test_support::LogCapture log;
    auto loaded = controller.LoadUserData();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_NE(loaded.ErrorMessage().find(c.reason), std::string::npos) << loaded.ErrorMessage();
    EXPECT_NE(log.Text().find("Cannot read the save file 'data/playerInfo2.data': "), std::string::npos) << log.Text();
    EXPECT_TRUE(Exists(Controller::fileName2));
}

// The cases fail at different depths. Truncated keeps 25 bytes and so loses the closing quote of
// the envelope. RandomBytes passes its length because the literal holds zero bytes. The next three
// have a sound envelope and fail while the record is mapped, where two messages name the path to
// the bad value. The last is valid JSON but an object where a string must stand.
INSTANTIATE_TEST_SUITE_P(
    SaveController, DamagedMainFile,
    testing::Values(DamagedCase{"Truncated", EncodeSaveFile(R"({"currentSelectCharacter":1,"Main)").substr(0, 25), "Invalid JSON text"},
                    DamagedCase{"RandomBytes", std::string("\x8b\x1f\x00\xd3\x91\xee\x02\x7f\x00\x10", 10), "Invalid JSON text"},
                    DamagedCase{"JsonOfTheWrongShape", EncodeSaveFile(R"({"MainCharacterCollectDatas":{"id":1}})"),
                                "Expected an array, found object (at MainCharacterCollectDatas)"},
                    DamagedCase{"WrongTypeDeepInside", EncodeSaveFile(R"({"MainCharacterCollectDatas":[{"stamina":{"curKey":"x"}}]})"),
                                "Expected a number, found string (at MainCharacterCollectDatas[0].stamina.curKey)"},
                    DamagedCase{"RecordTextIsNotAnObject", EncodeSaveFile("[1,2,3]"), "Expected an object, found array"},
                    DamagedCase{"NotAStringAtAll", R"({"currentSelectCharacter":1})", "instead of a JSON string"}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds a legacy file: a fixed lead of 22 bytes, the text's length, the text and one closing
// byte. The length of the lead is given explicitly because the literal starts with a zero byte,
// which would otherwise end it.
std::string LegacyStream(const std::string& text) {
    std::string stream("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00", 22);
    uint32_t length = static_cast<uint32_t>(text.size());
    // Writes the length seven bits at a time, lowest first, with the high bit set while more
    // follow. A length of 300 becomes 0xAC 0x02: 300 & 0x7F is 44, marked with 0x80, then 300 >> 7
    // is 2. An empty text still gets its one zero byte, hence the do-while.
    do {
        uint8_t part = length & 0x7F;
        length >>= 7;
        stream += static_cast<char>(length ? part | 0x80 : part);
    } while (length);
    return stream + text + "\x0b";
}

TEST_F(SaveController, ALegacySaveIsLoadedAndRewrittenInTheCurrentFormTwoSecondsLater) {
    WriteRaw(Controller::fileName, LegacyStream(platform::json::Write(*Account(6))));
    EXPECT_TRUE(controller.HasUserData());
    auto loaded = controller.LoadUserData();
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    EXPECT_EQ(loaded.Value()->todayLoadAvailable, 6);
    // The load has made the account the target and started the two-second wait itself; the test
    // calls neither SetTarget nor Save.
    EXPECT_EQ(controller.Target(), loaded.Value());
    Step(1.9);
    EXPECT_FALSE(Exists(Controller::fileName2));
    Step(0.2);
    EXPECT_EQ(MarkerIn(Controller::fileName2), 6);
    EXPECT_TRUE(Exists(Controller::fileName)) << "the legacy file stays";
}

TEST_F(SaveController, TheLegacyFileIsIgnoredWhenACurrentFileExists) {
    WriteRaw(Controller::fileName, LegacyStream(platform::json::Write(*Account(6))));
    // A lone backup counts as a current file, even without a main file and with a stamp as old as
    // 10.
    WriteAccount(Controller::pathFileBackup[1], 3, 10);
    auto loaded = controller.LoadUserData();
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    EXPECT_EQ(loaded.Value()->todayLoadAvailable, 3);
}

TEST_F(SaveController, AnUnreadableLegacySaveFailsWithoutLeakingItsText) {
    WriteRaw(Controller::fileName, LegacyStream(R"({"validPurchasedProducts":[{"receipt":"SECRET"}],"type":"x"})"));
    auto loaded = controller.LoadUserData();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_NE(loaded.ErrorMessage().find("Cannot read the legacy save file"), std::string::npos) << loaded.ErrorMessage();
    EXPECT_EQ(loaded.ErrorMessage().find("SECRET"), std::string::npos);
    EXPECT_EQ(controller.Target(), nullptr);
    // Fails one stage earlier than the text above, at the stream around the record, and so gives a
    // different message.
    WriteRaw(Controller::fileName, "not a stream");
    EXPECT_NE(controller.LoadUserData().ErrorMessage().find("Unsupported record stream"), std::string::npos);
}

TEST_F(SaveController, NoSaveAtAll) {
    EXPECT_FALSE(controller.HasUserData());
    auto loaded = controller.LoadUserData();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_EQ(loaded.ErrorMessage(), "Not found file data");
}

TEST_F(SaveController, TwoUnreadableSavesLeaveTwoKeptFiles) {
    // A readable backup lets each load below succeed, and it is a successful fallback that moves
    // the broken main file aside.
    WriteAccount(Controller::pathFileBackup[0], 2, 100);
    test_support::LogCapture log;
    // The game clock stands still between the two rounds, so it cannot be what tells the names of
    // the kept files apart.
    for (const char* bytes : {"first broken main", "second broken main"}) {
        WriteRaw(Controller::fileName2, bytes);
        ASSERT_TRUE(controller.LoadUserData().Ok());
    }
    const auto kept = Kept(Controller::fileName2);
    ASSERT_EQ(kept.size(), 2u);
    auto text = [&](const std::string& path) { return folder->ReadText(path).Value(); };
    EXPECT_EQ(text(kept[0]) + "|" + text(kept[1]), "first broken main|second broken main");
    for (const auto& path : kept) EXPECT_TRUE(log.HasWarning("was kept as " + path)) << log.Text();
}

// A path that is no file fails the load at once (a FIFO would otherwise wait
// for a writer forever) and stays where it is.
TEST_F(SaveController, ASavePathThatIsNoFileIsRefusedAtOnce) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"folder", [](const fs::path& path) { fs::create_directories(path); }, "it is a folder, not a file"},
        {"FIFO", [](const fs::path& path) { ::mkfifo(path.c_str(), 0600); }, "it is not a regular file"},
    };
    for (const Case& c : cases) {
        // Clears the obstacle of the previous round. The parent folder must then be made again,
        // because mkfifo does not create it.
        fs::remove_all(temp.Path() / "data");
        fs::create_directories(temp.Path() / "data");
        c.make(temp.Path() / Controller::fileName2);
        test_support::LogCapture log;
        auto loaded = controller.LoadUserData();
        ASSERT_FALSE(loaded.Ok()) << c.name;
        EXPECT_NE(loaded.ErrorMessage().find(c.reason), std::string::npos) << c.name << ": " << loaded.ErrorMessage();
        EXPECT_TRUE(Exists(Controller::fileName2)) << c.name;
    }
}

// The first backup is missing here, which must not stop the second from being moved. With the
// files under their marked names, HasUserData finds nothing.
TEST_F(SaveController, MovingTheFilesAsideKeepsThemAll) {
    WriteRaw(Controller::fileName2, "broken");
    WriteRaw(Controller::pathFileBackup[1], "broken too");
    controller.MoveSaveFilesAside();
    EXPECT_FALSE(controller.HasUserData());
    EXPECT_EQ(Kept(Controller::fileName2).size(), 1u);
    EXPECT_EQ(Kept(Controller::pathFileBackup[1]).size(), 1u);
}

}  // namespace
}  // namespace userdata
