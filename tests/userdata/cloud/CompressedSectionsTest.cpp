/*
 * Checks how parts of an account are packed into compressed sections for the cloud save and
 * unpacked on load. Compressing moves records out of the account or hero into sections kept in
 * that owner's holder; decompressing puts the records back and empties the holder. The round-trip
 * tests fill an account, compress it, pass it through JSON text as a save would, expand it and
 * compare what comes out with what went in. The others damage a section or change a switch, then
 * check which data stays and which message is logged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/cloud/RemoteConfig.h"
#include "platform/json/Mapper.h"
#include "support/config/ShippedRemoteValues.h"
#include "support/core/LogCapture.h"
#include "userdata/UserData.h"
#include "userdata/cloud/CloudSaveSwitches.h"
#include "userdata/cloud/CompressOperations.h"
#include "userdata/cloud/CompressorUtils.h"
#include "userdata/cloud/KavZip.h"
#include "userdata/cloud/UserDataDecompressOperation.h"
#include "userdata/records/CompressedSections.h"
#include "userdata/FilledAccount.h"

namespace GAME_FILE_LOCAL {

using namespace userdata;
using userdata::cloud::CloudSaveSwitches;
using userdata::cloud::CompressorUtils;
using userdata::cloud::MainCharacterDataCompressOperation;
using userdata::cloud::UserDataCompressOperation;
using userdata::cloud::UserDataDecompressOperation;

// The shipped switches with some changed.
platform::cloud::RemoteConfig Switches(std::initializer_list<std::pair<std::string_view, platform::cloud::RemoteConfig::DefaultValue>> changes = {}) {
    // The changes are laid over the shipped values, so a test names only the switches that differ
    // and the rest behave as shipped.
    auto values = test_support::ShippedRemoteValues();
    for (const auto& [key, value] : changes) values.Set(key, value);
    platform::cloud::RemoteConfig config;
    config.SetDefaults(values);
    return config;
}

// Tests also compare whole accounts by this text: two accounts count as equal when they write the
// same JSON.
std::string Hinted(const UserData& account) { return CompressorUtils::ToJson(account); }

// The account as the cloud would hand it back: written and read again.
std::unique_ptr<UserData> ThroughText(const UserData& account) {
    // Going through text drops whatever is not written as JSON, so an account expanded from the
    // result got its data from the saved sections alone.
    return std::make_unique<UserData>(CompressorUtils::FromJson<UserData>(Hinted(account)));
}

// Each piece is a compressed text of its own and decodes without its neighbours. What comes out is
// a cut of the JSON, which need not be valid JSON by itself.
std::vector<std::string> DecodedPieces(const BaseCompressedData& section) {
    std::vector<std::string> pieces;
    for (const auto& piece : section.values) pieces.push_back(KavZip::Zip::Decompress(std::string_view(piece)));
    return pieces;
}

// Builds a receipt whose id has to be cut out by position: 39 characters, 24 of id, then two
// closing characters, 65 in all.
PurchasedProduct Purchase(int number) {
    // 39 characters of prefix, then the 24-character id.
    const std::string id = "GPA.0000-0000-0000-" + std::string(5 - std::to_string(number).size(), '0') + std::to_string(number);
    return PurchasedProduct("sku" + std::to_string(number), std::string(39, 'r') + id + "\"}");
}

class CompressedSectionsTest : public ::testing::Test {
protected:
    // Holders keep sections through their base class, so the concrete classes are registered
    // before a test writes or reads one. This runs before each test, so registering again must do
    // no harm.
    void SetUp() override { RegisterCompressedSectionTypes(); }
};

TEST_F(CompressedSectionsTest, SplitCutsPiecesOfTheChunkSize) {
    const std::string text(45, 'a');
    // 45 characters at a size of 20 give 20, 20 and 5: the last piece holds what is left over.
    EXPECT_EQ(CompressorUtils::SplitRawData(text, 20), (std::vector<std::string>{std::string(20, 'a'), std::string(20, 'a'), std::string(5, 'a')}));
    EXPECT_EQ(CompressorUtils::SplitRawData(std::string(40, 'a'), 20).size(), 2u) << "no empty last piece";
    // Empty text gives no piece at all, not one empty piece.
    EXPECT_TRUE(CompressorUtils::SplitRawData("", 20).empty());
    // Uses a size that does not divide the text: 45 at 7 makes six pieces of 7 and one of 3, and
    // joining must still restore it.
    EXPECT_EQ(CompressorUtils::JoinSplittedData(CompressorUtils::SplitRawData(text, 7)), text);
}

// The size limit counts characters of JSON before compression. A text of exactly 20000 still goes
// into the single value; one more character switches to pieces of 20000 and 1.
TEST_F(CompressedSectionsTest, ChunkingStartsPastTheChunkSize) {
    // A list of one id writes as ["..."]: four characters more than the id.
    struct Case {
        std::size_t jsonLength;
        std::vector<std::size_t> pieces;  // empty: single form
    };
    for (const Case& c : {Case{20000, {}}, Case{20001, {20000, 1}}, Case{40001, {20000, 20000, 1}}}) {
        SCOPED_TRACE(c.jsonLength);
        UserData account;
        // For a JSON length of 20000 the id is 19996 characters long.
        account.transactionIdsOfReceipts = {std::string(c.jsonLength - 4, 'i')};
        CompressedTransitionIdsData section;
        section.Compress(account, CloudSaveSwitches::kDefaultChuckSize);
        // Compressing empties the list, so what is read back further down can only come from the
        // section.
        EXPECT_TRUE(account.transactionIdsOfReceipts.empty());
        if (c.pieces.empty()) {
            ASSERT_TRUE(section.value.has_value());
            EXPECT_TRUE(section.values.empty());
            // The single form leaves the chunk size at 0, while the chunked form records the size
            // it was cut with.
            EXPECT_EQ(section.chuckSize, 0);
            EXPECT_EQ(KavZip::Zip::Decompress(*section.value).size(), c.jsonLength);
        } else {
            EXPECT_FALSE(section.value.has_value());
            EXPECT_EQ(section.chuckSize, 20000);
            EXPECT_EQ(section.zLib, ZipLibrary::Lzma);
            std::vector<std::size_t> lengths;
            for (const auto& piece : DecodedPieces(section)) lengths.push_back(piece.size());
            EXPECT_EQ(lengths, c.pieces);
        }
        // Both forms expand through the same call; the caller need not know which one was written.
        section.Decompress(account);
        ASSERT_EQ(account.transactionIdsOfReceipts.size(), 1u);
        EXPECT_EQ(account.transactionIdsOfReceipts[0].size(), c.jsonLength - 4);
    }
}

// The pieces are read when there is at least one and none is empty. Otherwise the single value is
// used, and with neither the account is left alone. IsValid is true in just the cases where
// something can be read.
TEST_F(CompressedSectionsTest, SectionFormsDecideWhatIsRead) {
    const std::string single = CompressorUtils::CompressToString(std::vector<std::string>{"from value"});
    // The JSON has 15 characters, 11 of text and 4 of brackets and quotes, so a size of 5 cuts it
    // into three pieces that mean nothing apart.
    const auto pieces = CompressorUtils::SplitRawData(CompressorUtils::ToJson(std::vector<std::string>{"from pieces"}), 5);
    std::vector<std::string> chunked;
    for (const auto& piece : pieces) chunked.push_back(KavZip::Zip::CompressToString(piece));

    struct Case {
        const char* name;
        std::vector<std::string> values;
        std::optional<std::string> value;
        bool valid;
        std::vector<std::string> read;  // what the account holds after expanding
    };
    std::vector<std::string> withHole = chunked;
    // Blanks the middle piece. Joining the other two would give broken JSON, so the whole chunked
    // form has to be passed over.
    withHole[1].clear();
    const std::vector<Case> cases = {
        {"empty", {}, std::nullopt, false, {"kept"}},
        {"single", {}, single, true, {"from value"}},
        {"chunked", chunked, std::nullopt, true, {"from pieces"}},
        {"both: the pieces win", chunked, single, true, {"from pieces"}},
        {"a piece empty, value set", withHole, single, true, {"from value"}},
        {"a piece empty, no value", withHole, std::nullopt, false, {"kept"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CompressedTransitionIdsData section;
        // The chunk size is not set here, so reading has to go by the pieces and the value alone.
        section.values = c.values;
        section.value = c.value;
        EXPECT_EQ(section.IsValid(), c.valid);
        UserData account;
        // Shows which way a case went: a section that is read replaces this entry instead of
        // adding to it, and one that is not read leaves it.
        account.transactionIdsOfReceipts = {"kept"};
        section.Decompress(account);
        EXPECT_EQ(account.transactionIdsOfReceipts, c.read);
    }
    EXPECT_FALSE(DefaultCompressedData().IsValid());
}

// The limit applies to the joined length: twice 9 MiB is 18874368, above the 16777216 of 16 MiB.
// If each piece were checked alone, a section could grow without bound by having more pieces.
TEST_F(CompressedSectionsTest, ChunkedSectionIsCappedAsAWhole) {
    test_support::LogCapture log;
    // Each piece is within the cap; the two together are not.
    const std::string piece = KavZip::Zip::CompressToString(std::string(9u * 1024u * 1024u, 'a'));
    CompressedTransitionIdsData section;
    section.values = {piece, piece};
    UserData account;
    account.transactionIdsOfReceipts = {"kept"};
    section.Decompress(account);
    EXPECT_EQ(account.transactionIdsOfReceipts, std::vector<std::string>{"kept"});
    EXPECT_TRUE(log.HasError("Decompress TransactionIds Error: Decompressed size 18874368 exceeds the limit 16777216"));
}

// This section keeps its data in two values of its own, one for each preset, and leaves the usual
// value and pieces unused.
TEST_F(CompressedSectionsTest, PresetSectionCarriesBothPresets) {
    auto account = userdata_test::FilledAccount(1);
    MainCharacterData& hero = *account->MainCharacterCollectDatas[0];
    hero.GetPreset(Preset::PVE).Init();
    hero.GetPreset(Preset::PVE).skillEquippedData = SkillEquippedData();
    // Both texts are taken before compressing, because Compress puts the PVE preset back to its
    // default state.
    const std::string pve = CompressorUtils::ToJson(hero.GetPreset(Preset::PVE));
    const std::string pvp = CompressorUtils::ToJson(hero.GetPreset(Preset::PVP));

    CompressedSkillPresetData section;
    section.Compress(hero, 5);  // never chunked, whatever the size
    EXPECT_TRUE(section.IsValid());
    EXPECT_TRUE(section.values.empty());
    EXPECT_FALSE(section.value.has_value());
    EXPECT_EQ(KavZip::Zip::Decompress(*section.pveValue), pve);
    EXPECT_EQ(KavZip::Zip::Decompress(*section.pvpValue), pvp);
    EXPECT_EQ(CompressorUtils::ToJson(hero.GetPreset(Preset::PVE)), CompressorUtils::ToJson(SkillAndEquipmentPresetData()));

    section.Decompress(hero);
    EXPECT_EQ(CompressorUtils::ToJson(hero.GetPreset(Preset::PVE)), pve);
    EXPECT_EQ(CompressorUtils::ToJson(hero.GetPreset(Preset::PVP)), pvp);

    // One preset without the other is not enough for the section to count as valid.
    section.pveValue.reset();
    EXPECT_FALSE(section.IsValid());
}

// The summary gets the last 11 of the 15 entries, numbers 5 to 15, with the switch on or off. The
// switch decides whether the compressed lists are cut to the same 11 or keep all 15.
TEST_F(CompressedSectionsTest, PurchaseListsAreTrimmedOnlyUnderMinPurchase) {
    for (const bool minPurchase : {false, true}) {
        SCOPED_TRACE(minPurchase);
        UserData account;
        for (int i = 1; i <= 15; ++i) {
            account.AddValidPurchasedProduct(Purchase(i));
            account.AddTransactionId("t" + std::to_string(i));
        }
        const auto config = Switches({{CloudSaveSwitches::MIN_PURCHASE, minPurchase}});
        UserDataCompressOperation(config).CompressTransactionData(account, CloudSaveSwitches::kDefaultChuckSize);

        EXPECT_TRUE(account.validPurchasedProducts.empty());
        EXPECT_TRUE(account.transactionIdsOfReceipts.empty());
        const auto& summary = account.GetPurchaseCompactedData();
        ASSERT_EQ(summary.purchasedProducts.size(), 11u);
        EXPECT_EQ(summary.purchasedProducts.front().sku, "sku5");
        EXPECT_EQ(summary.purchasedProducts.front().id, "GPA.0000-0000-0000-00005");
        ASSERT_EQ(summary.transactionIds.size(), 11u);
        EXPECT_EQ(summary.transactionIds.front(), "t5");

        // The lists are restored from the sections and not from the summary: with the switch off,
        // 15 entries return although the summary has 11.
        const auto read = ThroughText(account);
        UserDataDecompressOperation(config).Decompress(*read);
        const std::size_t kept = minPurchase ? 11 : 15;
        ASSERT_EQ(read->validPurchasedProducts.size(), kept);
        // The oldest entries are the ones dropped. With 11 kept, 16 - 11 = 5 makes sku5 the first;
        // with 15 kept it is sku1.
        EXPECT_EQ(read->validPurchasedProducts.front().sku, "sku" + std::to_string(16 - kept));
        ASSERT_EQ(read->transactionIdsOfReceipts.size(), kept);
        EXPECT_EQ(read->transactionIdsOfReceipts.back(), "t15");
        // After the load the restored lists are the only copy: the summary and the sections are
        // both emptied.
        EXPECT_TRUE(read->GetPurchaseCompactedData().purchasedProducts.empty());
        EXPECT_EQ(read->GetCompressedData().compressedDatas.Count(), 0u);
    }
}

// The id takes offsets 39 to 62, so a receipt needs at least 63 characters. At 62 the id comes out
// empty, not cut to 23 characters, and the purchase itself is still kept.
TEST_F(CompressedSectionsTest, ShortReceiptGivesAnEmptyIdAndTheSectionStillCompresses) {
    UserData account;
    account.AddValidPurchasedProduct(PurchasedProduct("short", std::string(62, 'r')));
    account.AddValidPurchasedProduct(Purchase(2));
    UserDataCompressOperation(Switches()).CompressTransactionData(account, CloudSaveSwitches::kDefaultChuckSize);
    const auto& summary = account.GetPurchaseCompactedData().purchasedProducts;
    ASSERT_EQ(summary.size(), 2u);
    EXPECT_EQ(summary[0].sku, "short");
    EXPECT_EQ(summary[0].id, "");
    EXPECT_EQ(summary[1].id, "GPA.0000-0000-0000-00002");
    EXPECT_TRUE(account.GetCompressedData().GetCompressedData(CompressedDataType::ValidPurchased).IsValid());
}

TEST_F(CompressedSectionsTest, AccountSurvivesCompressionAndExpansion) {
    const auto original = userdata_test::FilledAccount(2);
    for (auto& hero : original->MainCharacterCollectDatas) hero->GetPvpPreset().Init();
    // What the cloud copy starts from: the live account keeps empty holders.
    for (auto& hero : original->MainCharacterCollectDatas) hero->GetCompressedData().Clear();
    original->GetCompressedData().Clear();
    original->GetPurchaseCompactedData().Clear();
    // Taken after the holders and the summary are cleared, since a load leaves them empty and the
    // two texts are compared character for character.
    const std::string before = Hinted(*original);

    const auto config = Switches();
    auto copy = ThroughText(*original);
    UserDataCompressOperation(config).Compress(*copy);
    MainCharacterData& hero = *copy->MainCharacterCollectDatas[0];
    // The two records are left in different states: the world map becomes null, while the
    // inventory object stays and only its contents go. Code that handles a compressed hero must
    // expect both.
    EXPECT_EQ(hero.GetWorldMapData(), nullptr);
    EXPECT_TRUE(hero.GetInventoryData()->equipmentCollectDatas.Empty());
    std::vector<std::string> keys;
    for (const auto& [key, section] : hero.GetCompressedData().compressedDatas) {
        keys.push_back(key);
        EXPECT_TRUE(section->IsValid()) << key;
    }
    // The comparison covers the order as well as the names, so moving a step in the compressor
    // fails here even if all data survives.
    EXPECT_EQ(keys, (std::vector<std::string>{"Inventory", "WorldMap", "Achievement", "Tower", "RandomSeed", "Campaign", "ShopVendor",
                                              "Xmas", "Tutorial", "SkillPreset", "DailyQuest", "EquipmentLock"}));
    // A search that finds nothing returns npos, so a smaller result means the class name is in the
    // text. It tells a reader which class to build behind the base pointer.
    EXPECT_LT(Hinted(*copy).find("Krel.Database.Compressor.CompressedXmasData, krel"), std::string::npos);

    auto loaded = ThroughText(*copy);
    UserDataDecompressOperation(config).Decompress(*loaded);
    EXPECT_EQ(Hinted(*loaded), before);
}

// The two operations obey separate switches. ZIP_SAVE governs the account save, and ZIP_ARENA
// governs compressing a single hero on its own.
TEST_F(CompressedSectionsTest, SwitchesOffLeaveTheCopyAsItIs) {
    const auto original = userdata_test::FilledAccount(1);
    const std::string before = Hinted(*original);
    auto copy = ThroughText(*original);
    UserDataCompressOperation(Switches({{CloudSaveSwitches::ZIP_SAVE, false}})).Compress(*copy);
    EXPECT_EQ(Hinted(*copy), before);

    MainCharacterData& hero = *copy->MainCharacterCollectDatas[0];
    const std::string heroBefore = CompressorUtils::ToJson(hero);
    MainCharacterDataCompressOperation(Switches()).Compress(hero);
    EXPECT_EQ(CompressorUtils::ToJson(hero), heroBefore) << "\"zip_arena\" is off by default";
}

TEST_F(CompressedSectionsTest, SnapshotCompressionUsesItsOwnSections) {
    auto account = userdata_test::FilledAccount(1);
    MainCharacterData& hero = *account->MainCharacterCollectDatas[0];
    MainCharacterDataCompressOperation(Switches({{CloudSaveSwitches::ZIP_ARENA, true}})).Compress(hero);
    std::vector<std::string> keys;
    for (const auto& [key, section] : hero.GetCompressedData().compressedDatas) keys.push_back(key);
    // Compared with the account save, ShopVendor, Tutorial and DailyQuest are not compressed here;
    // the other nine keep their order.
    EXPECT_EQ(keys, (std::vector<std::string>{"Inventory", "WorldMap", "Achievement", "Tower", "RandomSeed", "Campaign", "Xmas",
                                              "SkillPreset", "EquipmentLock"}));

    auto read = std::make_unique<MainCharacterData>(CompressorUtils::FromJson<MainCharacterData>(CompressorUtils::ToJson(hero)));
    // Needs no switches and no account, so a hero that was compressed on its own expands the same
    // way as one inside an account.
    UserDataDecompressOperation::DecompressCharacter(*read);
    EXPECT_NE(read->GetWorldMapData(), nullptr);
    EXPECT_FALSE(read->GetInventoryData()->equipmentCollectDatas.Empty());
    EXPECT_EQ(read->GetCompressedData().compressedDatas.Count(), 0u);
}

// One record that cannot be written must not cost the whole save: the error is logged, the record
// stays uncompressed and the next sections follow. Tutorial and EquipmentLock come after Xmas in
// the order, so their valid sections show that the work went on.
TEST_F(CompressedSectionsTest, FailingSectionIsReplacedByAnEmptyOneAndTheRestGoOn) {
    test_support::LogCapture log;
    auto account = userdata_test::FilledAccount(1);
    MainCharacterData& hero = *account->MainCharacterCollectDatas[0];
    hero.GetXmasOnlineData().timeToClaim = std::numeric_limits<float>::quiet_NaN();  // cannot be written

    UserDataCompressOperation(Switches()).CompressCharacter(hero, CloudSaveSwitches::kDefaultChuckSize);
    auto& holder = hero.GetCompressedData();
    EXPECT_EQ(holder.GetCompressedData(CompressedDataType::Xmas).Type(), CompressedDataType::None);
    EXPECT_FALSE(holder.GetCompressedData(CompressedDataType::Xmas).IsValid());
    EXPECT_TRUE(std::isnan(hero.GetXmasOnlineData().timeToClaim)) << "the record stays in the hero";
    EXPECT_TRUE(holder.GetCompressedData(CompressedDataType::Tutorial).IsValid()) << "the sections after it still compress";
    EXPECT_TRUE(holder.GetCompressedData(CompressedDataType::EquipmentLock).IsValid());
    EXPECT_TRUE(log.HasError("Compress Xmas Error: "));
}

TEST_F(CompressedSectionsTest, SectionThatDoesNotDecodeIsSkippedOnLoad) {
    test_support::LogCapture log;
    auto account = userdata_test::FilledAccount(1);
    auto& original = *account->MainCharacterCollectDatas[0];
    // Read first, because compressing sets the hero's world map to null and this dereference would
    // then be invalid.
    const std::string worldMap = CompressorUtils::ToJson(*original.GetWorldMapData());
    UserDataCompressOperation(Switches()).CompressCharacter(original, CloudSaveSwitches::kDefaultChuckSize);
    auto loaded = ThroughText(*account);
    MainCharacterData& hero = *loaded->MainCharacterCollectDatas[0];
    BaseCompressedData& inventory = hero.GetCompressedData().GetCompressedData(CompressedDataType::Inventory);
    // Intact pieces would win over the single value, so they are removed to make sure the damaged
    // value is the one read.
    inventory.values.clear();
    inventory.value = "AAAA";  // three bytes

    UserDataDecompressOperation::DecompressCharacter(hero);
    EXPECT_TRUE(log.HasError("Decompress Inventory Error: input .lzma is too short"));
    EXPECT_TRUE(hero.GetInventoryData()->equipmentCollectDatas.Empty()) << "keeps what the document held";
    ASSERT_NE(hero.GetWorldMapData(), nullptr);
    EXPECT_EQ(CompressorUtils::ToJson(*hero.GetWorldMapData()), worldMap);
}

TEST_F(CompressedSectionsTest, NullHeroesAndSectionsInADocumentAreSkipped) {
    auto account = userdata_test::FilledAccount(1);
    UserDataCompressOperation(Switches()).Compress(*account);
    auto document = platform::json::Parse(Hinted(*account));
    document["MainCharacterCollectDatas"].push_back(nullptr);
    document["MainCharacterCollectDatas"][0]["compressedData"]["compressedDatas"]["WorldMap"] = nullptr;
    auto loaded = std::make_unique<UserData>(CompressorUtils::FromJson<UserData>(platform::json::Dump(document)));
    // A null hero stays in the list as an entry when the document is read, so the expansion below
    // really meets a null pointer.
    ASSERT_EQ(loaded->MainCharacterCollectDatas.size(), 2u);

    UserDataDecompressOperation(Switches()).Decompress(*loaded);
    MainCharacterData& hero = *loaded->MainCharacterCollectDatas[0];
    EXPECT_EQ(hero.GetWorldMapData(), nullptr);
    EXPECT_FALSE(hero.GetInventoryData()->equipmentCollectDatas.Empty()) << "the other sections expand";
    // Nothing is checked afterwards: an account loaded from such a document only has to compress
    // again without throwing.
    UserDataCompressOperation(Switches()).Compress(*loaded);
}

// Turning the switch off does not stop the expansion. The saved records exist only inside the
// sections, so leaving them packed would load heroes without their world map; a warning is logged
// instead.
TEST_F(CompressedSectionsTest, UnzipLoadOffStillExpandsAndSaysSo) {
    test_support::LogCapture log;
    auto account = userdata_test::FilledAccount(1);
    const std::string worldMap = CompressorUtils::ToJson(*account->MainCharacterCollectDatas[0]->GetWorldMapData());
    UserDataCompressOperation(Switches()).Compress(*account);
    auto loaded = ThroughText(*account);
    UserDataDecompressOperation(Switches({{CloudSaveSwitches::UNZIP_LOAD, false}})).Decompress(*loaded);
    ASSERT_NE(loaded->MainCharacterCollectDatas[0]->GetWorldMapData(), nullptr);
    EXPECT_EQ(CompressorUtils::ToJson(*loaded->MainCharacterCollectDatas[0]->GetWorldMapData()), worldMap);
    EXPECT_TRUE(log.HasWarning("\"unzip_load\" is off"));
}

// Text cannot be cut into pieces of zero or negative length, so such a setting gives way to 20000
// with a warning.
TEST_F(CompressedSectionsTest, ChunkSizeBelowOneFallsBackToTheShippedSize) {
    for (const int64_t configured : {int64_t{0}, int64_t{-5}}) {
        SCOPED_TRACE(configured);
        test_support::LogCapture log;
        const auto config = Switches({{CloudSaveSwitches::ZIP_CHUCK_SIZE, configured}});
        EXPECT_EQ(CloudSaveSwitches(config).ChuckSize(), 20000);
        EXPECT_TRUE(log.HasWarning("not positive"));
    }
    // A positive size is taken as it is, even one far below the shipped size; the fallback is not
    // a minimum.
    EXPECT_EQ(CloudSaveSwitches(Switches({{CloudSaveSwitches::ZIP_CHUCK_SIZE, int64_t{300}}})).ChuckSize(), 300);
}

// A list of `items` texts `item` apart from one another, as a section's
// JSON.
std::string ListText(std::size_t items, std::string_view item) {
    // Three items of {} give [{},{},{}], and no items give [], which is still valid JSON.
    std::string text = "[";
    for (std::size_t i = 0; i < items; ++i) text.append(i == 0 ? "" : ",").append(item);
    return text + "]";
}

// A few kilobytes of compressed text once made millions of empty records;
// what a section may make is capped at what a real account holds.
TEST_F(CompressedSectionsTest, WhatASectionMakesIsCappedWithAClearRefusal) {
    // Each inner list is within the 10000 limit, but 50000 records, 10 inner lists and the outer
    // one make 50011, above the 50000 allowed in one text.
    const std::string tenLists = ListText(10, ListText(5000, "{}"));
    struct Case {
        const char* name;
        std::string json;
        std::size_t read;  // 0: refused, the account keeps its one purchase
        const char* fault;
    };
    // The million records take 3000001 characters, which is under the limit on decompressed size,
    // so the limit on items is what refuses them.
    const std::vector<Case> cases = {
        {"the most records one list may hold", ListText(10000, "{}"), 10000, nullptr},
        {"one record more", ListText(10001, "{}"), 0, "Decompress ValidPurchased Error: JSON list or object holds more than 10000 items"},
        {"a million empty records", ListText(1'000'000, "{}"), 0,
         "Decompress ValidPurchased Error: JSON list or object holds more than 10000 items"},
        {"short lists, too many records in all", tenLists, 0,
         "Decompress ValidPurchased Error: JSON text holds more than 50000 lists and objects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::LogCapture log;
        CompressedValidPurchasedData section;
        section.value = KavZip::Zip::CompressToString(c.json);
        UserData account;
        account.validPurchasedProducts = {Purchase(1)};
        account.GetCompressedData().AddCompressedData(std::make_unique<CompressedValidPurchasedData>(section));

        UserDataDecompressOperation(Switches()).Decompress(account);

        // A section that is read replaces the purchase already there, giving exactly 10000 and not
        // 10001. A refused one leaves that single purchase untouched.
        EXPECT_EQ(account.validPurchasedProducts.size(), c.read == 0 ? 1u : c.read);
        if (c.fault) {
            EXPECT_TRUE(log.HasError(c.fault)) << log.Text();
        } else {
            EXPECT_TRUE(log.Errors().empty()) << log.Text();
        }
    }
}

TEST_F(CompressedSectionsTest, AHolderOfMoreSectionsThanThereAreTypesIsRefusedWhole) {
    auto account = userdata_test::FilledAccount(1);
    UserDataCompressOperation(Switches()).Compress(*account);
    auto document = platform::json::Parse(Hinted(*account));
    auto& sections = document["MainCharacterCollectDatas"][0]["compressedData"]["compressedDatas"];
    // This is a copy, not a reference, so it stays usable while keys are added to the object it
    // came from.
    const auto worldMap = sections["WorldMap"];
    // Stops at 16 entries, one over the limit, whatever number the holder started with. The added
    // values are copies of a good section, so the count is the only reason to refuse.
    for (int extra = 0; sections.size() <= 15; ++extra) sections["Extra" + std::to_string(extra)] = worldMap;
    auto loaded = std::make_unique<UserData>(CompressorUtils::FromJson<UserData>(platform::json::Dump(document)));
    test_support::LogCapture log;

    UserDataDecompressOperation(Switches()).Decompress(*loaded);

    EXPECT_EQ(loaded->MainCharacterCollectDatas[0]->GetWorldMapData(), nullptr) << "no section of that hero is read";
    // Refused sections are also dropped from the holder, so they do not linger in the loaded hero.
    EXPECT_TRUE(loaded->MainCharacterCollectDatas[0]->GetCompressedData().compressedDatas.Empty());
    EXPECT_TRUE(log.HasError("A cloud record holds 16 sections in one place, more than the 15 there are; none is read")) << log.Text();
}

// GetCompressedData is more than a lookup: for a missing type it stores an empty section of type
// None under that type's key and returns a reference to it. Asking for a section can therefore
// change the holder, so use Contains to test for one.
TEST_F(CompressedSectionsTest, HolderAddsAnEmptySectionForAMissingType) {
    CharacterCompressedData holder;
    BaseCompressedData& xmas = holder.GetCompressedData(CompressedDataType::Xmas);
    EXPECT_EQ(xmas.Type(), CompressedDataType::None);
    ASSERT_EQ(holder.compressedDatas.Count(), 1u);
    EXPECT_TRUE(holder.compressedDatas.Contains("Xmas"));
}

}  // namespace GAME_FILE_LOCAL
