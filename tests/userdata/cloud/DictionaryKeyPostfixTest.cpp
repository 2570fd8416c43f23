/*
 * Checks the walk that adds an underscore to the text keys of a record's maps for the cloud save,
 * and the walk that takes the last character off again on load. Both change the record in place,
 * go down through lists and nested records, and accept only maps whose value type is on a fixed
 * list. Small template records try the value types one by one, and a filled account shows that the
 * walks reach every map. The last test inspects the record types themselves.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "core/Errors.h"
#include "platform/json/Mapper.h"
#include "support/core/LogCapture.h"
#include "userdata/BaseKeyData.h"
#include "userdata/UserData.h"
#include "userdata/cloud/Appender.h"
#include "userdata/cloud/CirrusUserDataLoadingOperation.h"
#include "userdata/cloud/CompressorUtils.h"
#include "userdata/cloud/DictionaryKeyPostfix.h"
#include "userdata/cloud/ObjectToDictionaryHelper.h"
#include "userdata/records/CharacterSkillData.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/CompressedSections.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/EventRecords.h"
#include "userdata/records/InventoryData.h"
#include "userdata/records/QuestRecords.h"
#include "userdata/records/WorldMapRecords.h"
#include "userdata/FilledAccount.h"

namespace GAME_FILE_LOCAL {

using namespace userdata;
using platform::json::FieldTable;
using platform::json::OrderedMap;
using userdata::cloud::Appender;
using userdata::cloud::CirrusUserDataLoadingOperation;
using userdata::cloud::CompressorUtils;
using userdata::cloud::ObjectToDictionaryHelper;

// A record of one map, of any value type.
template <typename V>
struct OneMap {
    // The field name entries appears in the message for a refused map, so the expected texts below
    // depend on it.
    OrderedMap<V> entries;

    static const FieldTable<OneMap>& JsonFields() {
        static const auto table = FieldTable<OneMap>("OneMap").Field("entries", &OneMap::entries);
        return table;
    }
};

// A record that holds the map a level down, inside a list.
template <typename V>
struct Holder {
    // The walks have to pass through a list and into a record before they meet a map.
    std::vector<OneMap<V>> held;

    static const FieldTable<Holder>& JsonFields() {
        static const auto table = FieldTable<Holder>("Holder").Field("held", &Holder::held);
        return table;
    }
};

template <typename V>
std::vector<std::string> KeysOf(const OrderedMap<V>& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

template <typename V>
Holder<V> HolderWithKeys(std::initializer_list<const char*> keys) {
    Holder<V> holder;
    holder.held.emplace_back();
    // Only the keys matter, so the values are default ones. For the section type that is a null
    // pointer, which the walks must get past.
    for (const char* key : keys) holder.held[0].entries.Set(key, V{});
    return holder;
}

// The 21 value types whose keys carry the postfix, in the listed order.
using ListedTypes = std::tuple<NodeProgress, EquipmentCollectData, BoostItemCollectData, int32_t, int64_t, ActiveSkillRuneData,
                               SignatureSkillLevelData, PassiveSkillLevelData, DailyLoginData, AchievementItemData, double,
                               MemoryShardCollectData, bool, DailyQuestStatus, PetCollectData, std::vector<int32_t>, CampaignQuestStatus,
                               std::unique_ptr<BaseCompressedData>, DailyChallengeProgress, EventWarData, BaseKeyData>;

template <typename V>
void ExpectPostfixedBothWays(std::size_t position) {
    const auto valueType = platform::json::MapValueTypeOf<V>();
    SCOPED_TRACE(valueType.name);
    // Ties each place in ListedTypes to the same place in the real list, so a changed order fails
    // and names the position.
    EXPECT_EQ(userdata::cloud::PostfixedMapValueTypes().at(position), valueType.type) << "listed at " << position;

    // One digit, two digits and a letter: the postfix goes on numeric and other keys alike, and
    // the order of the entries stays the same.
    auto holder = HolderWithKeys<V>({"3", "12", "x"});
    Appender().AppendPostfixToDictionaryKeys(&holder);
    EXPECT_EQ(KeysOf(holder.held[0].entries), (std::vector<std::string>{"3_", "12_", "x_"}));
    CirrusUserDataLoadingOperation::RemovePostfixFromDictionaryKeys(&holder);
    EXPECT_EQ(KeysOf(holder.held[0].entries), (std::vector<std::string>{"3", "12", "x"}));
}

// Expands to one call for each type, with its index as the position, from 0 to 20.
template <std::size_t... I>
void ExpectEveryListedTypePostfixed(std::index_sequence<I...>) {
    (ExpectPostfixedBothWays<std::tuple_element_t<I, ListedTypes>>(I), ...);
}

TEST(DictionaryKeyPostfixTest, EveryListedValueTypeGetsThePostfixAndLosesItAgain) {
    // Stops the build when the real list changes length and the tuple above does not.
    static_assert(std::tuple_size_v<ListedTypes> == userdata::cloud::kPostfixedMapValueTypeCount);
    RegisterCompressedSectionTypes();
    ExpectEveryListedTypePostfixed(std::make_index_sequence<std::tuple_size_v<ListedTypes>>());
}

template <typename V>
void ExpectUnlistedRefused(const char* name) {
    SCOPED_TRACE(name);
    const std::string message = std::string("Missing logic to handle 'dictionary<string,") + name + ">' with field name 'entries'";
    auto holder = HolderWithKeys<V>({"3", "12"});
    {
        // This capture ends with its block, so the error looked for after the removing walk can
        // only come from that walk.
        test_support::LogCapture log;
        try {
            Appender().AppendPostfixToDictionaryKeys(&holder);
            ADD_FAILURE() << "the append walk went through";
        } catch (const core::InvalidOperationError& error) {
            EXPECT_EQ(error.what(), message);
        }
        EXPECT_TRUE(log.HasError(message));
    }
    // The refused append left the keys without a postfix, so a caller that catches the error still
    // has them as they were.
    EXPECT_EQ(KeysOf(holder.held[0].entries), (std::vector<std::string>{"3", "12"}));
    test_support::LogCapture log;
    CirrusUserDataLoadingOperation::RemovePostfixFromDictionaryKeys(&holder);
    EXPECT_TRUE(log.HasError(message)) << "the removing walk only logs";
    EXPECT_EQ(KeysOf(holder.held[0].entries), (std::vector<std::string>{"3", "12"}));
}

// The messages use .NET type names, so float appears as Single. Near relatives of listed types are
// refused too: double is listed but float is not, and a list of int32_t is but one of int64_t is
// not.
TEST(DictionaryKeyPostfixTest, UnlistedValueTypeFailsTheAppendAndIsOnlyLoggedOnRemove) {
    ExpectUnlistedRefused<std::string>("String");
    ExpectUnlistedRefused<float>("Single");
    ExpectUnlistedRefused<std::vector<int64_t>>("List`1");
    // The value type must match exactly: a section class is not its base.
    ExpectUnlistedRefused<CompressedXmasData>("CompressedXmasData");
}

// The removal does not look for the underscore: "9_" becomes "9", but "12" becomes "1". It must
// run exactly once on postfixed keys, because a second run would eat real characters.
TEST(DictionaryKeyPostfixTest, RemovingDropsTheLastCharacterWhateverItIs) {
    OneMap<bool> map;
    map.entries.Set("12", true);
    map.entries.Set("9_", false);
    CirrusUserDataLoadingOperation::RemovePostfixFromDictionaryKeys(&map);
    EXPECT_EQ(KeysOf(map.entries), (std::vector<std::string>{"1", "9"}));

    // An empty key has no last character to drop, so the walk throws. A null record, in contrast,
    // is accepted and nothing happens.
    map.entries.Set("", true);
    EXPECT_THROW(CirrusUserDataLoadingOperation::RemovePostfixFromDictionaryKeys(&map), core::ArgumentError);
    CirrusUserDataLoadingOperation::RemovePostfixFromDictionaryKeys(static_cast<OneMap<bool>*>(nullptr));
}

TEST(DictionaryKeyPostfixTest, WalkReachesEveryMapOfAFilledAccount) {
    // Every map of the account is of a listed type, so the walk must leave
    // the same text as the writer that postfixes every map key.
    RegisterCompressedSectionTypes();
    auto account = userdata_test::FilledAccount(2);
    account->ratingDict.Set("9", true);
    account->ratingDict.Set("19", false);
    const std::string plain = CompressorUtils::ToJson(*account);
    const std::string postfixed =
        platform::json::Write(*account, platform::json::WriteOptions{.typeHinting = true, .ascii = true, .mapKeyPostfix = "_"});
    // If the two texts were equal, the account would have no map keys and the comparison below
    // would prove nothing.
    ASSERT_NE(plain, postfixed);

    // The writer adds the postfix only to its output, while the walk renames the keys in the
    // account itself. A map the walk missed would show as a difference between the two texts.
    Appender().AppendPostfixToDictionaryKeys(account.get());
    EXPECT_EQ(CompressorUtils::ToJson(*account), postfixed);
    EXPECT_EQ(KeysOf(account->ratingDict), (std::vector<std::string>{"9_", "19_"}));
    CirrusUserDataLoadingOperation::RemovePostfixFromDictionaryKeys(account.get());
    EXPECT_EQ(CompressorUtils::ToJson(*account), plain);
}

TEST(DictionaryKeyPostfixTest, SectionHolderKeysArePostfixed) {
    // The section map's values are held through their base class and walked
    // as the class each one is.
    RegisterCompressedSectionTypes();
    MainCharacterData hero;
    hero.GetCompressedData().AddCompressedData(std::make_unique<CompressedXmasData>());
    Appender().AppendPostfixToDictionaryKeys(&hero);
    EXPECT_EQ(KeysOf(hero.GetCompressedData().compressedDatas), std::vector<std::string>{"Xmas_"});
}

// The result is that of taking the entry out and then setting it under the new name. Renaming a to
// c in a=1, b=2, c=3 gives b=2, c=1: c keeps its place and its old value 3 is lost. Renaming a to
// itself moves it to the end.
TEST(DictionaryKeyPostfixTest, RenameKeyMovesTheValueAndReplacesAnyEntryThere) {
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        std::vector<std::string> keys;
        std::vector<int32_t> values;
    };
    const std::vector<Case> cases = {
        {"to a new key: appended", "a", "d", {"b", "c", "d"}, {2, 3, 1}},
        {"to a present key: replaced in place", "a", "c", {"b", "c"}, {2, 1}},
        {"to itself: moved last", "a", "a", {"b", "c", "a"}, {2, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OrderedMap<int32_t> map{{"a", 1}, {"b", 2}, {"c", 3}};
        ObjectToDictionaryHelper::RenameKey(map, c.from, c.to);
        EXPECT_EQ(KeysOf(map), c.keys);
        std::vector<int32_t> values;
        for (const auto& entry : map) values.push_back(entry.second);
        EXPECT_EQ(values, c.values);
    }
    OrderedMap<int32_t> map{{"a", 1}};
    // A missing source key throws before anything changes, even when the target key exists.
    EXPECT_THROW(ObjectToDictionaryHelper::RenameKey(map, "missing", "a"), platform::Error);
    EXPECT_EQ(KeysOf(map), std::vector<std::string>{"a"});
}

TEST(DictionaryKeyPostfixTest, EverySavedRecordHoldsOnlyMapsTheCloudSaveCanWrite) {
    // A record that gains a map keyed by text of another value type would
    // make every cloud save fail with "Append error: ".
    RegisterCompressedSectionTypes();
    // Works on the types without building a record, so it also covers maps that a filled account
    // might leave empty.
    EXPECT_EQ(userdata::cloud::UnlistedTextKeyedMaps<UserData>(), std::vector<std::string>{});
    EXPECT_EQ(userdata::cloud::UnlistedTextKeyedMaps<MainCharacterData>(), std::vector<std::string>{});
    // The check itself sees such a map however deep it is held.
    EXPECT_EQ(userdata::cloud::UnlistedTextKeyedMaps<Holder<float>>(), std::vector<std::string>{"OneMap.entries: dictionary<string,Single>"});
}

}  // namespace GAME_FILE_LOCAL
