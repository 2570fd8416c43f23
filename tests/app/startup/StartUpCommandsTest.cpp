/*
 * Checks the steps that load or create the account, apply the stored settings and finish the
 * sign-in. AccountStart runs the account step over a temporary folder, and its Register imitates a
 * relaunch by putting a new save controller into core::Service while the files stay.
 * StoredSettings feeds preferences from memory to the settings step and reads the outcome from the
 * text and sound services. The services, PlayerPrefsX and the play state are shared by the whole
 * process, so tests that set them also put them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/context/StartCommand.h"
#include "app/startup/CheckInitOrLoadUserDataCmd.h"
#include "app/startup/FinishValidateUserDataCmd.h"
#include "av/localization/Localization.h"
#include "av/sound/SoundClips.h"
#include "av/sound/SoundConfig.h"
#include "av/sound/SoundManager.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/collection/CosmeticGalleryConfig.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/ConfigTables.h"
#include "config/shop/ShopConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/PlayState.h"
#include "support/config/ShippedTableText.h"
#include "support/platform/KeptAside.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "support/platform/TempFolder.h"
#include "ui/settings/InitSettingCmd.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/UserData.h"
#include "userdata/records/CompressedSections.h"
#include "userdata/records/InventoryData.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

using userdata::SaveAndLoadDataController;

// The account step over a data folder of its own and the shipped tables,
// with the local save controller registered as the manager set-up leaves it.
class AccountStart : public ::testing::Test {
protected:
    AccountStart() {
        userdata::RegisterCompressedSectionTypes();
        sources->binder = &binder;
        binder.Bind<app::SubSystemSources>().ToValue(sources);
        configs->Init();
        binder.Bind<config::ConfigManager>().ToValue(configs);
        Register();
    }
    // Without this clean-up the next test in the process would find this one's account and
    // controller still registered.
    ~AccountStart() override {
        core::Service::Unset<userdata::UserData>();
        core::Service::Unset<SaveAndLoadDataController>();
        app::PlayState()->SetIsFirstTimeLogin(false);
    }

    // A new launch: a fresh controller over the same folder, no account yet.
    void Register() {
        // The account is removed as well as the controller, so whatever a later Get returns must
        // have been registered by the step that ran since.
        core::Service::Unset<userdata::UserData>();
        core::Service::Unset<SaveAndLoadDataController>();
        saves = std::make_shared<SaveAndLoadDataController>(*folder, [] { return std::string(); });
        core::Service::Set<SaveAndLoadDataController>(saves);
        app::PlayState()->SetIsFirstTimeLogin(false);
    }

    void Start() { std::make_shared<app::CheckInitOrLoadUserDataCmd>(binder)->Execute(); }

    // Reads a bool bound under a name that the fixture itself never binds, and dereferences it
    // unchecked, so call it only after Start has succeeded.
    bool JustInited() const { return *binder.Get<bool>(app::CheckInitOrLoadUserDataCmd::kUserDataJustInited); }

    // The order of these members matters. The folder opens the path of temp, the controller works
    // on the folder, the asset store uses the queue, and the tables load through the asset store.
    // Each is therefore declared after what it needs and destroyed before it.
    test_support::TempFolder temp;
    std::unique_ptr<platform::engine::PersistentFolder> folder = platform::engine::PersistentFolder::Open(temp.Path()).Value();
    platform::inject::InjectionBinder binder;
    std::shared_ptr<app::SubSystemSources> sources = std::make_shared<app::SubSystemSources>();
    std::shared_ptr<SaveAndLoadDataController> saves;
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue};
    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), config::BuiltInTextLoader(assets), "1.0.0");
};

// The first hero is made as every free hero is: it wears its starting kit.
TEST_F(AccountStart, AFirstLaunchMakesASelectedGuestOfGroupOneThatTheNextLaunchLoads) {
    Start();
    const auto account = core::Service::Get<userdata::UserData>();
    ASSERT_NE(account, nullptr);
    // The controller must save the very object that is registered; with a different target, the
    // change to the hero below would not reach the file.
    EXPECT_EQ(saves->Target(), account);
    ASSERT_EQ(account->MainCharacterCollectDatas.size(), 1u);
    userdata::MainCharacterData* hero = account->GetCurrentCharacterData();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->groupId, 1);
    EXPECT_EQ(hero->subId, 1);
    EXPECT_EQ(hero->GetDisplayName(), "Guest");
    EXPECT_GE(hero->GetInventoryData()->TotalEquipmentCount(), 6) << "the six starting pieces at least";
    EXPECT_EQ(account->GetUserType(), userdata::UserDataType::Init);
    EXPECT_TRUE(app::PlayState()->IsFirstTimeLogin());
    EXPECT_TRUE(JustInited());
    // A marker for the relaunch: finding 77 again shows that the hero came from the saved file and
    // was not made afresh.
    hero->soul = 77;
    ASSERT_TRUE(saves->ForceSave());

    Register();
    Start();
    const auto loaded = core::Service::Get<userdata::UserData>();
    ASSERT_NE(loaded, nullptr);
    // The test still holds the first account, so its address cannot be reused and different
    // pointers prove a different object.
    EXPECT_NE(loaded, account);
    EXPECT_EQ(saves->Target(), loaded);
    EXPECT_EQ(loaded->GetCurrentCharacterData()->soul, 77);
    EXPECT_FALSE(app::PlayState()->IsFirstTimeLogin());
    EXPECT_FALSE(JustInited());
    EXPECT_EQ(app::CheckInitOrLoadUserDataCmd::Describe(*loaded, false), "Account loaded with 1 hero(es)");
}

// The login's world-map repair needs the hero's record: a new hero starts
// with it, the start node open and every other node of the table locked.
TEST_F(AccountStart, ANewHeroStartsWithItsWorldMapRecord) {
    Start();
    userdata::MainCharacterData* hero = core::Service::Get<userdata::UserData>()->GetCurrentCharacterData();
    ASSERT_NE(hero, nullptr);
    const userdata::WorldMapData* map = hero->GetWorldMapData();
    ASSERT_NE(map, nullptr);
    const auto dungeons = binder.Get<config::ConfigManager>()->GetConfig<config::DungeonConfig>();
    // The loop follows the table and not the record, so a node that the record lacks fails under
    // its own key.
    for (const auto& [key, row] : dungeons->dungeons) {
        const userdata::NodeProgress* node = map->nodeDict.Find(key);
        ASSERT_NE(node, nullptr) << key;
        // The shipped start node is the first map's first node.
        EXPECT_EQ(node->status, key == "1" ? userdata::NodeStatus::UNLOCKED : userdata::NodeStatus::LOCKED) << key;
    }
}

// The main save and the first backup are both spoiled, which leaves the step nothing to load and
// makes it create an account. The two texts differ so that the kept files can be told apart.
TEST_F(AccountStart, UnreadableSavesAreKeptAsideBeforeANewAccountIsMade) {
    // An ofstream creates no folders and reports a failed open only through its state, so the
    // folder has to exist first.
    std::filesystem::create_directories(temp.Path() / "data");
    std::ofstream(temp.Path() / SaveAndLoadDataController::fileName2) << "garbage";
    std::ofstream(temp.Path() / SaveAndLoadDataController::pathFileBackup[0]) << "more garbage";
    Start();
    ASSERT_NE(core::Service::Get<userdata::UserData>(), nullptr);
    EXPECT_TRUE(JustInited());
    // Saving the new account writes to the usual place again, so the checks below also show that
    // the kept copies survive the next save.
    ASSERT_TRUE(saves->ForceSave());
    EXPECT_EQ(test_support::KeptAside(temp.Path(), SaveAndLoadDataController::fileName2, "unreadable").size(), 1u);
    const auto backups = test_support::KeptAside(temp.Path(), SaveAndLoadDataController::pathFileBackup[0], "unreadable");
    ASSERT_EQ(backups.size(), 1u);
    // A file with the right name could still be empty or hold the other save's text, so the
    // contents are read back too.
    std::ifstream kept(temp.Path() / backups[0]);
    const std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "more garbage");
}

// The account may be made current again: the one registered before goes.
TEST_F(AccountStart, SettingTheAccountAgainReplacesTheRegisteredOne) {
    Start();
    const auto second = std::make_shared<userdata::UserData>();
    app::CheckInitOrLoadUserDataCmd::SetUserData(second);
    EXPECT_EQ(core::Service::Get<userdata::UserData>(), second);
    EXPECT_EQ(saves->Target(), second);
}

// The step throws before any account is registered, so a failed start leaves the account's service
// slot empty.
TEST_F(AccountStart, WithoutTheSaveControllerTheStepFails) {
    core::Service::Unset<SaveAndLoadDataController>();
    EXPECT_THROW(Start(), std::logic_error);
    EXPECT_EQ(core::Service::Get<userdata::UserData>(), nullptr);
}

// The stored settings, applied each time the title becomes ready.
class StoredSettings : public ::testing::Test {
protected:
    StoredSettings() {
        helpers::PlayerPrefsX::SetStore(&store);
        av::TermTable terms;
        terms.AddLanguage({"English", "en"}, "BTN_YES = Yes\n", "English.txt");
        terms.AddLanguage({"French", "fr"}, "BTN_YES = Oui\n", "French.txt");
        texts = std::make_shared<av::Localization>(std::move(terms));
        core::Service::Set<av::Localization>(texts);
        // The aliasing constructor pairs an empty owner with the address of the member, so the
        // service gets a pointer that never deletes it. In return, the service must be unset
        // before the fixture's members are destroyed.
        core::Service::Set<av::SoundManager>(std::shared_ptr<av::SoundManager>(std::shared_ptr<void>(), &sounds));
    }
    // The destructor body runs before the members go, so the sound service and PlayerPrefsX drop
    // their plain pointers to them while the objects still exist.
    ~StoredSettings() override {
        core::Service::Unset<av::SoundManager>();
        core::Service::Unset<av::Localization>();
        helpers::PlayerPrefsX::SetStore(nullptr);
    }

    // Static because the initializer of sounds calls it while the fixture is still under
    // construction, when it may use no other state.
    static std::string SoundSettings() {
        std::ifstream file(std::filesystem::path(GAME_SOURCE_DIR) / "data" / "tools" / "SoundConfig.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    test_support::MemoryPreferenceStore store;
    std::shared_ptr<av::Localization> texts;
    // The clips refer to the device and the sound manager to the clips, so these three must stay
    // in this order.
    platform::audio::RecordingAudioDevice device;
    av::SoundClips clips{device, std::filesystem::path(GAME_SOURCE_DIR) / "data" / "audio"};
    av::SoundManager sounds{clips, av::SoundConfig::Parse(SoundSettings(), "SoundConfig.json")};
};

TEST_F(StoredSettings, TheMutesApplyEachOnItsOwn) {
    struct Case {
        bool muteMusic;
        bool muteSound;
    };
    // One sound manager serves all four cases, so the mutes must also be lifted again: music goes
    // on, off, off, on and sound goes off, on, off, on. A step that drove both from one key would
    // fail at the first case.
    for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}, Case{true, true}}) {
        helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::MUTE_MUSIC, c.muteMusic);
        helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::MUTE_SOUND, c.muteSound);
        app::InitSettingCmd().Execute();
        // The two flags are streamed as digits, so a failure with only the music muted prints 10.
        EXPECT_EQ(sounds.IsMusicMuted(), c.muteMusic) << c.muteMusic << c.muteSound;
        EXPECT_EQ(sounds.IsSoundMuted(), c.muteSound) << c.muteMusic << c.muteSound;
    }
}

TEST_F(StoredSettings, OnlyAStoredLanguageTheTextsHaveIsApplied) {
    struct Case {
        const char* stored;
        const char* after;
    };
    // A language the term table lacks, such as German, leaves English in place. The stored fr_FR
    // matches no name or code exactly, yet selects French, whose code is fr.
    const Case cases[] = {
        {"", "English"}, {"German", "English"}, {"French", "French"}, {"fr_FR", "French"}, {"English", "English"}};
    for (const Case& c : cases) {
        // Every case starts from English; otherwise French applied by one case would still be
        // current in the next and hide a step that did nothing.
        texts->SetCurrentLanguage("English");
        helpers::PlayerPrefsX::SetString(helpers::PlayerPrefsX::CACHE_CHANGE_LANGUAGE, c.stored);
        app::InitSettingCmd().Execute();
        EXPECT_EQ(texts->CurrentLanguage(), c.after) << "stored '" << c.stored << "'";
    }
    // With no language stored at all.
    test_support::MemoryPreferenceStore empty;
    helpers::PlayerPrefsX::SetStore(&empty);
    // Starting from French, the second language added, tells leaving the choice alone apart from
    // falling back to the first language.
    texts->SetCurrentLanguage("French");
    app::InitSettingCmd().Execute();
    EXPECT_EQ(texts->CurrentLanguage(), "French");
}

// An account of one hero of that group and sub-id, which is its current one.
std::shared_ptr<userdata::UserData> AccountOfOneHero(int32_t groupId, int32_t subId) {
    auto account = std::make_shared<userdata::UserData>();
    account->InitData();
    auto hero = std::make_unique<userdata::MainCharacterData>();
    hero->groupId = groupId;
    hero->subId = subId;
    // The hero pointer has been moved away by now, so the id is taken from the record that
    // AddCharacter returns.
    account->SetSelectCharacter(account->AddCharacter(std::move(hero)).id);
    return account;
}

// The login's step after the repair.
TEST(FinishValidateUserData, HandsTheAccountOnAndStoresTheVersionPlayed) {
    platform::inject::InjectionBinder binder;
    auto sources = std::make_shared<app::SubSystemSources>();
    // The version is set on the sources only, so finding it on the account shows that the step
    // copied it from there.
    sources->applicationVersion = "2.3.4";
    binder.Bind<app::SubSystemSources>().ToValue(sources);
    const auto account = AccountOfOneHero(2, 1);
    std::make_shared<app::FinishValidateUserDataCmd>(binder)->Execute(account);
    EXPECT_EQ(account->lastVersionPlayed, "2.3.4");
}

// The gallery's entries are built at sign-in for the hero signing in.
TEST(FinishValidateUserData, BuildsTheCosmeticGalleryForTheCurrentHero) {
    platform::inject::InjectionBinder binder;
    binder.Bind<app::SubSystemSources>().ToValue(std::make_shared<app::SubSystemSources>());
    // The loader answers every request with no text, so the gallery can draw only on the three
    // tables mapped by hand below.
    auto configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    configs->MapConfig<config::CosmeticGalleryConfig>(test_support::ShippedTableText("CosmeticGalleryConfig"));
    configs->MapConfig<config::EquipmentVisualConfig>(test_support::ShippedTableText("EquipmentVisualConfig"));
    configs->MapConfig<config::ShopConfig>(test_support::ShippedTableText("ShopConfig"));
    // The step reaches its tables through the process-wide play state. The provider is replaced by
    // an empty one right after the run, so later tests do not see these tables; the local pointer
    // keeps them alive for the checks.
    app::PlayState()->UseConfigManager([configs] { return configs; });
    std::make_shared<app::FinishValidateUserDataCmd>(binder)->Execute(AccountOfOneHero(1, 1));
    app::PlayState()->UseConfigManager({});

    // Accepting every item means that an empty result can only come from a gallery that was not
    // built, not from filtering.
    struct AcceptAll final : config::ICosmeticGalleryValidator {
        bool IsValid(const config::ICosmeticGalleryItemData&) const override { return true; }
    };
    // Answering 0 calls every pair equal, so the comparer asks for no order of its own.
    struct NoOrder final : config::ICosmeticGalleryComparer {
        int Comparer(const config::ICosmeticGalleryItemData&, const config::ICosmeticGalleryItemData&) const override {
            return 0;
        }
    };
    const auto entries = configs->GetConfig<config::CosmeticGalleryConfig>()->GetItemInfos(AcceptAll{}, NoOrder{});
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front()->ItemType(), config::CosmeticGalleryItemType::SET);
}

TEST(FinishValidateUserData, OnlyGroupsOneToFiveHaveAnEquipmentLogic) {
    for (const int32_t group : {1, 2, 3, 4, 5}) EXPECT_NO_THROW(app::FinishValidateUserDataCmd::CheckDropLogicGroup(group)) << group;
    // 0 and 6 lie just outside the accepted range on either side, and -1 stands for the negative
    // numbers.
    for (const int32_t group : {0, 6, -1}) {
        try {
            app::FinishValidateUserDataCmd::CheckDropLogicGroup(group);
            // Reached only if nothing was thrown. The explicit try block is there so that the
            // message can be checked as well as the type.
            ADD_FAILURE() << "group " << group << " was accepted";
        } catch (const std::runtime_error& error) {
            // The message is compared letter by letter, so any change to its spelling in the step
            // must be made here too.
            EXPECT_STREQ(error.what(), "Undifnied character generate equipment logic");
        }
    }
}

}  // namespace GAME_FILE_LOCAL
