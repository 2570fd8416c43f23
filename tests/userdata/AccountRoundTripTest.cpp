/*
 * Pins the saved form of the account by writing records to JSON, reading them back and comparing
 * trees, key lists or single values. The main round trip first changes the scalars of a filled
 * account, so that a member lost on the way cannot hide behind its default, and then gathers the
 * differences with their paths. Other tests fix the order and spelling of keys, the defaults of
 * new records, and how absent and null records are treated. The last one damages texts at random
 * and accepts a clean failure as well as a readable account. Every test runs on a fixture that
 * registers the compressed section types first.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FilledAccount.h"
#include "platform/json/Json.h"
#include "platform/json/Mapper.h"
#include "userdata/UserData.h"

namespace userdata {
namespace GAME_FILE_LOCAL {

using platform::json::Json;

// Returns the keys in the order in which the object is walked. The lists compared below are not
// alphabetical, so they rely on Json keeping the order in which members were written.
std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// Gives every scalar of the tree a distinct value that is not a default:
// integers count up, reals take a half, booleans flip, texts get a new
// name. Type hints and map keys stay.
void VaryScalars(Json& value, int& next) {
    // next is shared by reference through the whole recursion, so a number or text never repeats
    // anywhere in the tree, and two members swapped by the reader show up as a difference.
    // Booleans can only be flipped. A null matches no branch and stays null.
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
            // The hint names the class a section is read as, so changing it would stop the section
            // from being read back as that class.
            if (key != "__type__") VaryScalars(member, next);
        }
    } else if (value.is_array()) {
        for (auto& element : value) VaryScalars(element, next);
    } else if (value.is_boolean()) {
        // Reals are tested before numbers in general, because is_number also holds for them and
        // would turn them into integers. A half is exact in binary, so with next at 6 the value
        // 7.5 survives a member of type float without rounding.
        value = !value.get<bool>();
    } else if (value.is_number_float()) {
        value = ++next + 0.5;
    } else if (value.is_number()) {
        value = ++next;
    } else if (value.is_string()) {
        value = "text" + std::to_string(++next);
    }
}

// Members that a read does not keep as written: computed values, and the two
// keys of a value saved twice, of which the one read last wins.
bool IsDerivedMember(const Json& parent, const std::string& key) {
    // These names are skipped in every record, while the ones below are skipped only when a
    // sibling key shows which kind of record the parent is. In each pair one key is still
    // compared: for rune stacks mCount is passed over and count is checked.
    if (key == "Delta" || key == "ActionAfterBuyCrystal" || key == "FightingAfterBuyWithMoney") return true;
    if (key == "mCount" && parent.contains("count")) return true;                              // rune stacks
    if (key == "quantity" && parent.contains("mCount")) return true;                           // material stacks
    if ((key == "collectID" || key == "collectType") && parent.contains("mirrorId")) return true;  // memory shards
    return false;
}

// Walks both trees together and appends one line per mismatch with its path, for example
// "UserData.MainCharacterCollectDatas[1].soul: 5 became 0", so that a single run shows every
// member that went wrong.
void CollectDifferences(const Json& expected, const Json& actual, const std::string& path, std::vector<std::string>& differences) {
    if (expected.is_object() && actual.is_object()) {
        if (KeysOf(expected) != KeysOf(actual)) differences.push_back(path + " (member order)");
        for (const auto& [key, member] : expected.items()) {
            // A missing key is passed over here because the key lists compared above have already
            // reported it. Derived members are skipped with everything below them.
            if (!actual.contains(key) || IsDerivedMember(expected, key)) continue;
            CollectDifferences(member, actual[key], path + "." + key, differences);
        }
    } else if (expected.is_array() && actual.is_array() && expected.size() == actual.size()) {
        for (std::size_t i = 0; i < expected.size(); ++i) {
            CollectDifferences(expected[i], actual[i], path + "[" + std::to_string(i) + "]", differences);
        }
    } else if (expected != actual) {
        // Also reached by arrays of different length and by values of different kinds, which are
        // reported whole instead of element by element.
        differences.push_back(path + ": " + expected.dump() + " became " + actual.dump());
    }
}

class AccountRoundTrip : public testing::Test {
protected:
    // Runs before each test, so the registration has to bear being repeated within one process.
    void SetUp() override { RegisterCompressedSectionTypes(); }
};

TEST_F(AccountRoundTrip, EveryMemberOfEveryRecordIsReadBackAsWritten) {
    const auto account = userdata_test::FilledAccount(3);
    // Working on the tree instead of the account object lets the test change every member without
    // knowing the classes. A member that the reader ignored would come back with its default,
    // which now differs from what was written.
    Json varied = platform::json::ToJson(*account);
    int next = 0;
    VaryScalars(varied, next);
    const std::string variedText = platform::json::Dump(varied);

    auto read = platform::json::Read<UserData>(variedText);
    // Stops the test here, since Value() has nothing to give after a failed read.
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    const std::string written = platform::json::Write(read.Value());

    std::vector<std::string> differences;
    CollectDifferences(varied, platform::json::Parse(written), "UserData", differences);
    EXPECT_TRUE(differences.empty()) << testing::PrintToString(differences);

    // This time the texts are compared whole, derived members included: the first write has
    // already put computed and doubled values in their final state, so another pass has to
    // reproduce each character.
    auto again = platform::json::Read<UserData>(written);
    ASSERT_TRUE(again.Ok()) << again.ErrorMessage();
    EXPECT_EQ(platform::json::Write(again.Value()), written) << "a second round trip must change nothing";
}

TEST_F(AccountRoundTrip, HintedSectionsComeBackAsTheirOwnClasses) {
    const auto account = userdata_test::FilledAccount(2);
    const std::string text = platform::json::Write(*account);
    // The section is wrapped, with the hint first and the content under __value__, so that a
    // reader knows which class to create before it comes to the content.
    EXPECT_NE(text.find(R"("Inventory":{"__type__":"Krel.Database.Compressor.CompressedInventoryData, krel","__value__":{)"),
              std::string::npos);

    auto read = platform::json::Read<UserData>(text);
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    // Checks the account's own holder and that of the second hero through their common base. Index
    // 1 needs an account with at least two heroes.
    for (CompressedDataHolder* holder :
         {static_cast<CompressedDataHolder*>(&read.Value().GetCompressedData()),
          static_cast<CompressedDataHolder*>(&read.Value().MainCharacterCollectDatas[1]->GetCompressedData())}) {
        ASSERT_EQ(holder->compressedDatas.Count(), 4u);
        EXPECT_EQ(holder->GetCompressedData(CompressedDataType::Inventory).Type(), CompressedDataType::Inventory);
        // The cast to a reference throws when the section came back as another class, so it checks
        // the restored type before any member is looked at.
        auto& presets = dynamic_cast<CompressedSkillPresetData&>(holder->GetCompressedData(CompressedDataType::SkillPreset));
        EXPECT_EQ(presets.pvpValue, "pvp");
        EXPECT_TRUE(presets.IsValid());
        EXPECT_EQ(holder->GetCompressedData(CompressedDataType::Xmas).Type(), CompressedDataType::Xmas);
        // Asking for Tutorial gives an object of type None instead of failing, so a caller has to
        // look at Type() before using a section.
        EXPECT_EQ(holder->GetCompressedData(CompressedDataType::Tutorial).Type(), CompressedDataType::None);
    }
}

// Keys such as "lasTimeSaved" and "numberofCloseRatePopUp" are part of the saved form. Correcting
// one in the class alone would leave the value in texts already written without a matching member.
TEST_F(AccountRoundTrip, AccountMembersAreWrittenInTheirOrderWithTheirSpellings) {
    const Json tree = platform::json::ToJson(UserData{});
    EXPECT_EQ(KeysOf(tree), (std::vector<std::string>{
                                "currentSelectCharacter", "lasTimeSaved", "lastTimeLoaded", "todaySaveAvailable",
                                "todayLoadAvailable", "lasTimePlayed", "userId", "cirrusUserId", "MainCharacterCollectDatas",
                                "transactionIdsOfReceipts", "lastVersionPlayed", "lastTimeCheckNewDay", "validPurchasedProducts",
                                "lastDeviceId", "lastTimeShowAskForSave", "skillPointPurchased", "hasRateApp",
                                "numberofCloseRatePopUp", "ratingDict", "type", "linked", "notificationData", "hasUseNewLogin",
                                "compressedData", "purchaseCompactedData", "characterCanCreateFree", "interstitialData"}));
    // The enum is written as its number, and 1 is the value that reads back as
    // UserDataType::Guest.
    EXPECT_EQ(tree["type"], 1) << "a plain new account is a guest";
}

// Some values stand here twice: "ActionAfterBuyCrystal" comes early among the properties and
// "actionAfterBuyCrystal" much later among the fields. Both keys must stay, and so must their
// order, since the one read last wins.
TEST_F(AccountRoundTrip, HeroMembersAreWrittenPropertiesFirstInTheirOrderWithTheirSpellings) {
    const Json tree = platform::json::ToJson(MainCharacterData{});
    EXPECT_EQ(KeysOf(tree),
              (std::vector<std::string>{
                  "groupId", "subId", "id", "exp", "soul", "crystal", "inventoryData", "facebookRewardData", "ActionAfterBuyCrystal",
                  "FightingAfterBuyWithMoney", "isUseNewExpFormula", "realMoneySpent", "displayName", "timeCreateCharacter",
                  "totalTimePlayed2", "stamina", "videoPoint", "_characterEquippedEquipmentData", "equipmentLockData",
                  "characterSkillData", "shopVendorData", "dailyLoginDatas", "achievementData", "highestValueData",
                  "levelUpPackageBoughtData", "bloodyTowerProgressData", "BundlePackageBoughtData", "subscribePackageBoughtDatas",
                  "hellModeData", "tutorialData", "dailyQuestData", "worldMapData", "CountryInfo", "skillPointPurchased",
                  "firstTopUpBoughtData", "levelUpPackageBoughtDatas", "newSubscribePackageBoughtDatas",
                  "freeSubscribePackageBoughtCount", "featureUnlocked", "dungeonWatchVodData", "masteryData", "piggyBankData",
                  "duelArenaData", "deviceId", "petEquippedData", "crystalLogData", "firstAnniversaryQuestData",
                  "firstAnniversaryLoginData", "raidData", "craftingData", "randomSeedData", "xmasEventData", "soulLogData",
                  "crystalPiggyBankData", "doubleExpBoughtData", "flashSaleEventData", "pvePresetData", "pvpPresetData",
                  "sevenDayCampaignData", "videoTicket", "compressedData", "eventWarData", "eventLoginData", "eventWarDatas",
                  "eventWarLastestId", "purchasedCountData", "itemViewCountData", "tryBattleCount", "clickToObjectInScene",
                  "actionAfterBuyCrystal", "fightingAfterBuyWithMoney", "itemPurchasedCount", "demonInvasionData",
                  "freeEquipmentData", "allCharactersBoughtData", "flashSaleOreRuneBoughtData", "shopBlackFridayData",
                  "doravRequestEventData", "moreThanCrystalEventData", "moreThanSoulEventData", "level", "power", "cirrusUID"}));
}

TEST_F(AccountRoundTrip, ANewHeroHasItsDefaultsAndItsAbsentRecordsAsNull) {
    const Json hero = platform::json::ToJson(MainCharacterData{});
    for (const char* absent : {"inventoryData", "facebookRewardData", "_characterEquippedEquipmentData", "characterSkillData",
                               "shopVendorData", "BundlePackageBoughtData", "worldMapData", "deviceId", "cirrusUID"}) {
        // An absent record is written as null under its key; the key is not dropped, which keeps
        // the key list the same for every hero.
        EXPECT_TRUE(hero[absent].is_null()) << absent;
    }
    EXPECT_EQ(hero["displayName"], "Guest");
    // Comparing the dumped text also fixes the form of the numbers: curKey is a real and keeps its
    // ".0", while the recovery time is text.
    EXPECT_EQ(platform::json::Dump(hero["stamina"]), R"({"interval":99999,"maxKey":0,"curKey":-1.0,"lastTimeRecovery":"0"})");
    EXPECT_EQ(platform::json::Dump(hero["CountryInfo"]), R"({"CountryName":"N/A","CountryCode":"N/A","timeZone":"","hasFound":false})");
    EXPECT_EQ(hero["demonInvasionData"]["eventId"], "_old");
    EXPECT_EQ(hero["demonInvasionData"]["indexRank"], -999);
    // The largest float, widened to double. The literal needs all these digits, because the
    // comparison is exact.
    EXPECT_EQ(hero["xmasEventData"]["onlineData"]["timeToClaim"], 3.4028234663852886e38);
    EXPECT_EQ(hero["pvePresetData"]["hasInited"], false);
    EXPECT_EQ(hero["actionAfterBuyCrystal"], true);
}

TEST_F(AccountRoundTrip, AnOlderFileWithoutNewerRecordsGetsTheirConstructorDefaults) {
    // The 1 matches the hero's id; as an index counted from zero it would point past the only
    // entry. Members that the text does not name keep what the constructors gave them.
    auto read = platform::json::Read<UserData>(
        R"({"currentSelectCharacter":1,"MainCharacterCollectDatas":[{"id":1,"soul":5}]})");
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    const UserData& account = read.Value();
    EXPECT_EQ(account.interstitialData.country, "");
    EXPECT_EQ(account.type, UserDataType::Guest);
    MainCharacterData* hero = account.GetCurrentCharacterData();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetSoul(), 5);
    EXPECT_EQ(hero->GetDisplayName(), "Guest");
    EXPECT_EQ(hero->GetDemonInvasionData().eventId, "_old");
    EXPECT_TRUE(hero->GetPvpPreset().skillEquippedData.listActiveSkillEquipped.empty());
}

TEST_F(AccountRoundTrip, NullRecordsInAFileAreRecreatedWhenAsked) {
    // An explicit null differs from an absent key: it replaces what the constructor made. The
    // checks therefore go through the getters, which have to create the record again before
    // returning it.
    auto read = platform::json::Read<MainCharacterData>(
        R"({"achievementData":null,"tutorialData":null,"pvePresetData":null,"stamina":null,"xmasEventData":null})");
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    MainCharacterData& hero = read.Value();
    EXPECT_TRUE(hero.GetAchievementData().progresses.empty());
    EXPECT_TRUE(hero.GetTutorialData().listIdsComplete.empty());
    EXPECT_FALSE(hero.GetPreset(Preset::PVE).HasInited());
    EXPECT_EQ(hero.GetStaminaData().interval, 99999);
    EXPECT_EQ(hero.GetXmasLoginData().activatedLv, -1);
}

// Damaged account texts give an account or a failure, never a crash.
TEST_F(AccountRoundTrip, MutatedAccountTextsNeverCrash) {
    const std::string text = platform::json::Write(*userdata_test::FilledAccount(1));
    // Mostly characters that mean something in JSON, so that a replacement often breaks the
    // structure or a number and not just a letter inside a text.
    const std::string alphabet = "{}[]\":,-0.9eEtfnul_x\\";
    // A fixed seed makes each run try the same 400 texts, so a failure can be repeated. The
    // generator returns the upper 31 bits of its state, because the low bits of such a generator
    // repeat after short periods.
    uint64_t state = 0x853C49E6748FEA9Bull;
    auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33);
    };
    int accepted = 0;
    for (int round = 0; round < 400; ++round) {
        // Each round starts from the intact text, so damage never exceeds three edits and does not
        // pile up over the rounds.
        std::string mutated = text;
        for (int edit = 0; edit < 3; ++edit) {
            const std::size_t at = next() % mutated.size();
            if (next() % 2) {
                mutated[at] = alphabet[next() % alphabet.size()];
            } else {
                // Removes 1 to 16 characters; erase stops at the end of the string, and at is
                // below its size. Three edits take away 48 at most, so the modulo above never
                // meets an empty text as long as the account's text is longer than that.
                mutated.erase(at, 1 + next() % 16);
            }
        }
        auto read = platform::json::Read<UserData>(mutated);
        if (read.Ok()) {
            ++accepted;
            // A text that still reads as an account must also give one that can be written again.
            EXPECT_NO_THROW(platform::json::Write(read.Value()));
        } else {
            EXPECT_FALSE(read.ErrorMessage().empty());
        }
    }
    // If each text were still accepted, the loop would not have tested the failing path at all.
    EXPECT_LT(accepted, 400) << "mutations should break some texts";
}

}  // namespace
}  // namespace userdata
