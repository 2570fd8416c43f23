/*
 * Tests the play state that screens and battles share: dungeon numbers, new-item badges, boost
 * choices, the social service and the looks of a package preview. Most tests take a fresh
 * GameStaticData from the fixture over a preference store in memory. Boost choices do not live in
 * that object: they go through the static PlayerPrefsX, so whichever store is set there decides
 * what a test reads. PlayStateTest uses the single state registered for the process instead, and
 * so puts back the field it changes.
 */
#include "services/state/GameStaticData.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "core/Errors.h"
#include "core/Service.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/cloud/Auth.h"
#include "platform/cloud/SocialSdk.h"
#include "platform/engine/MainThreadQueue.h"
#include "services/state/BundlePackageRewardVisualInfo.h"
#include "services/state/PlayState.h"
#include "support/dungeon/UnusedBattleMode.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "support/platform/MemorySecureStore.h"
#include "userdata/cloud/FacebookSocial.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquipmentCollectData.h"

namespace GAME_FILE_LOCAL {

using config::BattleMode;
using config::EquipmentCategory;
using config::EquipmentType;
using userdata::BoostItemType;

// A raid of a chosen difficulty.
class RaidMode final : public dungeon_test::UnusedBattleMode {
public:
    explicit RaidMode(std::string difficulty) { dungeon.difficulty = std::move(difficulty); }
    // Refers to the mode's own member, so the answer is good only as long as the mode lives.
    const config::IDungeonInfo& CurrentlyEnterDungeonInfo() override { return dungeon; }

private:
    config::Dungeon dungeon;
};

class GameStaticDataTest : public ::testing::Test {
protected:
    // The store is set for the whole process, not for this play state alone. The destructor takes
    // it out again before the preferences member is destroyed, so no later test is left with a
    // pointer to it.
    GameStaticDataTest() { helpers::PlayerPrefsX::SetStore(&preferences); }
    ~GameStaticDataTest() override { helpers::PlayerPrefsX::SetStore(nullptr); }

    test_support::MemoryPreferenceStore preferences;
    app::GameStaticData playState;
};

// -1 stands for no dungeon in each of the four kinds, which leaves 0 free as a real number. Asking
// for a config before a config manager is set throws instead of giving null.
TEST_F(GameStaticDataTest, StartsWithNoDungeonEnteredAndNothingPending) {
    EXPECT_EQ(playState.GetCurrentAdventureDungeonEnter(), -1);
    EXPECT_EQ(playState.GetCurrentBloodyDungeonEnter(), -1);
    EXPECT_EQ(playState.GetCurrentRaidDungeon(), -1);
    EXPECT_EQ(playState.GetCurrentDailyChallengeDungeon(), -1);
    EXPECT_EQ(playState.BattleCount(), 0);
    EXPECT_FALSE(playState.GetCurrentScene().has_value());
    EXPECT_FALSE(playState.IsInLoadingScene());
    EXPECT_FALSE(playState.IsPaused());
    EXPECT_EQ(playState.GetBattleModeLogic(), nullptr);
    EXPECT_EQ(playState.GetConfigManager(), nullptr);
    EXPECT_THROW((void)playState.GetConfig<config::DungeonConfig>(), std::logic_error);
}

// UNDIFINED is a category like the others here: ANCIENT_2 and UNDIFINED do mark a badge, and it is
// that one.
TEST_F(GameStaticDataTest, EachEquipmentTypeMarksItsBadgeCategory) {
    const std::vector<std::pair<EquipmentType, EquipmentCategory>> cases{
        {EquipmentType::WEAPON, EquipmentCategory::WEAPON},
        {EquipmentType::CHEST_ARMOR, EquipmentCategory::ARMOR},
        {EquipmentType::HELMET, EquipmentCategory::ARMOR},
        {EquipmentType::PANT, EquipmentCategory::ARMOR},
        {EquipmentType::RING, EquipmentCategory::ACCESSORY},
        {EquipmentType::AMULET, EquipmentCategory::ACCESSORY},
        {EquipmentType::COSMETIC_WEAPON, EquipmentCategory::COSMETIC},
        {EquipmentType::COSMETIC_CHEST_ARMOR, EquipmentCategory::COSMETIC},
        {EquipmentType::COSMETIC_HELMET, EquipmentCategory::COSMETIC},
        {EquipmentType::COSMETIC_WING, EquipmentCategory::COSMETIC},
        {EquipmentType::ANCIENT, EquipmentCategory::ANCIENT},
        {EquipmentType::ANCIENT_2, EquipmentCategory::UNDIFINED},
        {EquipmentType::UNDIFINED, EquipmentCategory::UNDIFINED},
    };
    // PET is in the list although none of the types above leads to it, so the loop also shows that
    // equipment never marks the pet badge.
    const std::vector<EquipmentCategory> all{EquipmentCategory::UNDIFINED, EquipmentCategory::WEAPON,
                                             EquipmentCategory::ARMOR,     EquipmentCategory::ACCESSORY,
                                             EquipmentCategory::COSMETIC,  EquipmentCategory::PET,
                                             EquipmentCategory::ANCIENT};
    for (const auto& [type, category] : cases) {
        // Badges stay until they are seen, so each type needs a new state; in a shared one the
        // earlier types' marks would still be set.
        app::GameStaticData fresh;
        userdata::EquipmentConfigId piece;
        piece.EquipmentType = type;
        fresh.ObtainNewEquipment(piece);
        // Checks all seven categories for each type, so a piece that marks a second badge fails as
        // much as one that marks none.
        for (const EquipmentCategory other : all) {
            EXPECT_EQ(fresh.HasObtainNewEquipentWithCategory(other), other == category)
                << static_cast<int>(type) << " category " << static_cast<int>(other);
        }
    }
}

TEST_F(GameStaticDataTest, BadgesStayUntilSeen) {
    userdata::EquipmentConfigId helmet;
    helmet.EquipmentType = EquipmentType::HELMET;
    playState.ObtainNewEquipment(helmet);
    EXPECT_TRUE(playState.HasObtainNewEquipentWithCategory(EquipmentCategory::ARMOR));
    EXPECT_FALSE(playState.HasObtainNewEquipentWithCategory(EquipmentCategory::WEAPON));
    // Seeing clears the whole category, not the single piece: a helmet and a chest armor share the
    // ARMOR badge.
    playState.SetHasSeenEquipmentWithCategory(EquipmentCategory::ARMOR);
    EXPECT_FALSE(playState.HasObtainNewEquipentWithCategory(EquipmentCategory::ARMOR));

    EXPECT_FALSE(playState.HasObtainNewEquipentWithCategory(EquipmentCategory::PET));
    playState.ObtainNewPet(userdata::PetConfigId{});
    EXPECT_TRUE(playState.HasObtainNewEquipentWithCategory(EquipmentCategory::PET));

    userdata::Rune rune;
    rune.type = userdata::RuneType::TACTIC;
    // Rune badges are kept by rune type, apart from the equipment categories, so marking TACTIC
    // leaves OFFENSE and FORGE alone.
    EXPECT_FALSE(playState.HasObtainNewRune(userdata::RuneType::REFORGE_TIER));
    playState.ObtainNewRune(rune);
    EXPECT_TRUE(playState.HasObtainNewRune(userdata::RuneType::TACTIC));
    EXPECT_FALSE(playState.HasObtainNewRune(userdata::RuneType::OFFENSE));
    playState.SetHasSeenRuneWithType(userdata::RuneType::TACTIC);
    EXPECT_FALSE(playState.HasObtainNewRune(userdata::RuneType::TACTIC));
    EXPECT_FALSE(playState.HasObtainNewRune(userdata::RuneType::FORGE));
    // A reforge rune marks its own kind and the forge.
    rune.type = userdata::RuneType::REFORGE_TIER;
    playState.ObtainNewRune(rune);
    EXPECT_TRUE(playState.HasObtainNewRune(userdata::RuneType::REFORGE_TIER));
    EXPECT_TRUE(playState.HasObtainNewRune(userdata::RuneType::FORGE));

    // Crafting materials have a single badge for all kinds, which is why these calls take no
    // argument.
    EXPECT_FALSE(playState.HasObtainNewCraftingMaterial());
    playState.ObtainNewCraftingMaterial();
    EXPECT_TRUE(playState.HasObtainNewCraftingMaterial());
    playState.SetHasSeenCraftingMaterial();
    EXPECT_FALSE(playState.HasObtainNewCraftingMaterial());
}

// The choice stored on the device counts in the free modes only; the forced
// modes ignore it.
TEST_F(GameStaticDataTest, BoostItemsCountByModeAndThePlayersChoice) {
    // The order matters: counts in each case below has one value per item in this same order.
    const std::vector<BoostItemType> items{BoostItemType::HpPotion, BoostItemType::BonusExpGainTicket,
                                           BoostItemType::BonusSoulGainTicket, BoostItemType::AutoTicket};
    struct Case {
        BattleMode mode;
        std::optional<bool> choice;  // none: never chosen
        std::vector<bool> counts;    // HP potion, experience, souls, auto
    };
    // Adventure, CostumeTest and AI_Mode are the free modes: with no choice stored the first three
    // items count and the auto ticket does not, and a stored choice decides for all four.
    // BloodyTower and DailyChallenge allow the potion and nothing else, even when the choice is
    // false. Arena allows nothing, even when the choice is true.
    const std::vector<Case> cases{
        {BattleMode::Adventure, std::nullopt, {true, true, true, false}},
        {BattleMode::Adventure, true, {true, true, true, true}},
        {BattleMode::Adventure, false, {false, false, false, false}},
        {BattleMode::CostumeTest, std::nullopt, {true, true, true, false}},
        {BattleMode::AI_Mode, false, {false, false, false, false}},
        {BattleMode::AI_Mode, true, {true, true, true, true}},
        {BattleMode::BloodyTower, false, {true, false, false, false}},
        {BattleMode::BloodyTower, std::nullopt, {true, false, false, false}},
        {BattleMode::DailyChallenge, false, {true, false, false, false}},
        {BattleMode::Arena, true, {false, false, false, false}},
        {BattleMode::Arena, std::nullopt, {false, false, false, false}},
        {BattleMode::RaidBoss, true, {false, false, false, false}},  // no raid entered
    };
    for (const Case& c : cases) {
        // A new store for each case, because an absent choice must be truly absent and not left
        // over from the case before.
        test_support::MemoryPreferenceStore store;
        helpers::PlayerPrefsX::SetStore(&store);
        if (c.choice) {
            // Static, so the choice lands in the store that was set just above and not in
            // playState.
            for (const BoostItemType item : items) app::GameStaticData::SetUseBoostItem(item, *c.choice);
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(playState.IsUsedBoostItem(items[i], c.mode), c.counts[i])
                << "mode " << static_cast<int>(c.mode) << " item " << i << " choice "
                << (c.choice ? (*c.choice ? "true" : "false") : "absent");
        }
    }
    // The last case's store was destroyed with its loop body, so PlayerPrefsX must get the
    // fixture's store back before anything reads a preference again.
    helpers::PlayerPrefsX::SetStore(&preferences);
}

// The raid rule reads the difficulty from the dungeon info of the current mode, so each case first
// sets a RaidMode. No choice is stored here, and the experience ticket stays out on every
// difficulty.
TEST_F(GameStaticDataTest, ARaidAllowsThePotionOnNormalAndHardOnly) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"NORMAL", true}, {"HARD", true}, {"HELL", false}, {"INSANE", false}};
    for (const auto& [difficulty, potion] : cases) {
        playState.SetBattleModeLogic(std::make_shared<RaidMode>(difficulty));
        EXPECT_EQ(playState.IsUsedBoostItem(BoostItemType::HpPotion, BattleMode::RaidBoss), potion) << difficulty;
        EXPECT_FALSE(playState.IsUsedBoostItem(BoostItemType::BonusExpGainTicket, BattleMode::RaidBoss)) << difficulty;
    }
}

TEST_F(GameStaticDataTest, BoostChoicesLiveUnderTheirPreferenceKeys) {
    EXPECT_EQ(app::GameStaticData::GetKeyPrefOfBoostItem(BoostItemType::HpPotion), "useHpPotion");
    EXPECT_EQ(app::GameStaticData::GetKeyPrefOfBoostItem(BoostItemType::BonusExpGainTicket), "useExpTicket");
    EXPECT_EQ(app::GameStaticData::GetKeyPrefOfBoostItem(BoostItemType::BonusSoulGainTicket), "useSoulTicket");
    EXPECT_EQ(app::GameStaticData::GetKeyPrefOfBoostItem(BoostItemType::AutoTicket), "useAutoTicket");
    // A value beyond the four known items. Setting it must leave nothing in the preferences, and
    // it does not count even in Adventure, where three of the known items count without any
    // choice.
    const auto outside = static_cast<BoostItemType>(4);
    EXPECT_EQ(app::GameStaticData::GetKeyPrefOfBoostItem(outside), "");
    app::GameStaticData::SetUseBoostItem(outside, true);
    EXPECT_FALSE(preferences.HasKey(""));
    EXPECT_FALSE(playState.IsUsedBoostItem(outside, BattleMode::Adventure));
    app::GameStaticData::SetUseBoostItem(BoostItemType::AutoTicket, true);
    // Reads the preference by its literal key, past the play state, to show that the setter writes
    // under the key listed above.
    EXPECT_TRUE(helpers::PlayerPrefsX::GetBool("useAutoTicket"));
}

// The first six calls set the fields that belong to a run and the last three set fields that must
// outlive it. All get values other than the cleared ones, so a Reset that clears too much fails as
// well as one that clears too little.
TEST_F(GameStaticDataTest, ResetClearsThePerRunFieldsOnly) {
    playState.SetEnableNotiAskForRate(true);
    playState.SetEnableNotiAskForSave(true);
    playState.SelectPet(std::make_shared<userdata::PetCollectData>());
    playState.SetHasLoseInDungeon(true);
    playState.isInTutorialArena = true;
    playState.SetBattleCount(3);
    playState.SetCurrentAdventureDungeon(7);
    playState.SetIsPaused(true);
    playState.SetEnableCheckLevelUpPackage(true);

    playState.Reset();

    EXPECT_FALSE(playState.IsEnableNotiAskForRate());
    EXPECT_FALSE(playState.IsEnableNotiAskForSave());
    EXPECT_EQ(playState.GetCurrentPetSelected(), nullptr);
    EXPECT_FALSE(playState.HasLoseInDungeon());
    EXPECT_FALSE(playState.isInTutorialArena);
    EXPECT_EQ(playState.BattleCount(), 0);
    EXPECT_EQ(playState.GetCurrentAdventureDungeonEnter(), 7);
    EXPECT_TRUE(playState.IsPaused());
    EXPECT_TRUE(playState.IsEnableCheckLevelUpPackage());
}

// InitSocial gives null until a service is handed over with UseSocial. The first call after that
// fills in the texts, and later calls only return the service.
TEST_F(GameStaticDataTest, TheSocialServiceGetsItsSixTextsOnce) {
    EXPECT_EQ(playState.InitSocial(), nullptr) << "no cloud, no social network";
    // The SDK is made from the queue, the tokens and the credentials, so these are declared first
    // and outlive it.
    platform::engine::MainThreadQueue queue;
    platform::cloud::TokenRegistry tokens;
    test_support::MemorySecureStore credentials;
    platform::cloud::LocalSocialSdk sdk(queue, tokens, credentials);
    const auto given = std::make_shared<userdata::cloud::FacebookSocial>(sdk, credentials);
    playState.UseSocial(given);
    EXPECT_EQ(playState.InitSocial(), given);
    // No language table is registered: each text answers its key.
    const userdata::cloud::FacebookSocial::Texts& texts = given->GetTexts();
    EXPECT_EQ(texts.likeUrlProtocol, "FB_LIKE_URL_PROTOCOL");
    EXPECT_EQ(texts.likeUrl, "FB_LIKE_URL");
    EXPECT_EQ(texts.groupAppUrl, "FB_GROUP_APP_URL");
    EXPECT_EQ(texts.groupWebUrl, "FB_GROUP_WEB_URL");
    EXPECT_EQ(texts.inviteMessage, "FB_INVITE_MESSAGE");
    EXPECT_EQ(texts.shareUrl, "FB_SHARE_URL");
    // Blanks the texts by hand. If the next InitSocial filled them in again, likeUrl would hold
    // its key once more.
    given->UseTexts({});
    EXPECT_EQ(playState.InitSocial()->GetTexts().likeUrl, "") << "later calls leave the texts as they are";
}

// One play state per process: later asks answer the one registered first.
TEST(PlayStateTest, IsRegisteredOnceAndNeverReplaced) {
    const auto first = app::PlayState();
    EXPECT_EQ(core::Service::Get<app::GameStaticData>(), first);
    // 42 is a mark: reading it back through a new call to PlayState shows that both calls reach
    // the same object, not just equal ones.
    first->SetCurrentRaidDungeon(42);
    EXPECT_EQ(app::PlayState(), first);
    EXPECT_EQ(app::PlayState()->GetCurrentRaidDungeon(), 42);
    // Replacing a registered service throws, so code that keeps the pointer cannot end up with a
    // state the others no longer use.
    EXPECT_THROW(core::Service::Set(std::make_shared<app::GameStaticData>()), core::InvalidOperationError);
    // The registered state outlives this test, so the field goes back to -1, its value for no
    // raid.
    first->SetCurrentRaidDungeon(-1);
}

// The looks a package preview showed: the play state holds one record from
// its start; a type's looks replace the earlier ones of that type and go
// last; Clear forgets them all.
TEST_F(GameStaticDataTest, HoldsTheBundleRewardLooksOnePerEquipmentTypeTheLatestLast) {
    // An assertion that ends the test, because the next line dereferences the pointer.
    ASSERT_TRUE(playState.CurrentBundlePackageRewardVisualInfo);
    app::BundlePackageRewardVisualInfo& looks = *playState.CurrentBundlePackageRewardVisualInfo;
    EXPECT_EQ(looks.GetPetVisualId(), -1);
    looks.SetPetVisualId(7);
    looks.SetVisualId(EquipmentType::ANCIENT, {1, 2});
    looks.SetVisualId(EquipmentType::WEAPON, {3});
    // After the first two calls the list is ANCIENT {1, 2}, WEAPON {3}. This call takes the old
    // ANCIENT entry out and appends the new one, giving WEAPON {3}, ANCIENT {4}: the ids are
    // replaced, not merged.
    looks.SetVisualId(EquipmentType::ANCIENT, {4});
    const std::vector<config::VisualId>& entries = looks.GetListVisualIdPrefer();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].equipmentType, EquipmentType::WEAPON);
    EXPECT_EQ(entries[0].visualIds, std::vector<int32_t>{3});
    EXPECT_EQ(entries[1].equipmentType, EquipmentType::ANCIENT);
    EXPECT_EQ(entries[1].visualIds, std::vector<int32_t>{4});
    // Changes an entry through the returned reference and asks again, so a getter that returned a
    // copy would still show the 4.
    looks.GetListVisualIdPrefer()[1].visualIds.clear();
    EXPECT_TRUE(looks.GetListVisualIdPrefer()[1].visualIds.empty()) << "the list itself, not a copy";
    // Clears the pet as well as the list: its id goes from 7 back to -1, the value for no pet.
    looks.Clear();
    EXPECT_EQ(looks.GetPetVisualId(), -1);
    EXPECT_TRUE(looks.GetListVisualIdPrefer().empty());
}

}  // namespace GAME_FILE_LOCAL
