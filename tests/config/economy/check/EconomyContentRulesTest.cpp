/*
 * Damages many rows in one copy of the content, runs the content check over it a single time, and
 * then looks for the finding that each breakage should cause. The edits build up in the same
 * files, so a new one can change what the others lead to, and all of them must come before the
 * check. The case list holds breakages reported against the table they edit. The edits written out
 * after it mostly surface in another table that depends on the broken rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config/ConfigTables.h"
#include "config/check/ContentCheck.h"
#include "platform/json/Json.h"
#include "support/config/AssetCheckRun.h"
#include "support/config/ContentCopy.h"

namespace config {
namespace GAME_FILE_LOCAL {

using platform::json::Json;

// One copy of the game's content with one breakage per economy table; each
// must be reported against its table.
TEST(EconomyContentRulesTest, EachBrokenEconomyRowIsFoundAndNamed) {
    // The table name is used twice: it selects the JSON file to edit and the table the finding
    // must be filed under. A breakage that is reported against some other table therefore does not
    // fit in this list.
    struct Case {
        const char* table;
        std::function<void(Json&)> edit;
        // The text to look for. Some entries give just a key, such as RING_10, or stop after a
        // colon and leave the rest of the message open.
        const char* finding;
    };
    // The edits run in this order. Some entries repeat an edit with a different text because one
    // breakage must give two findings: the ANCIENT_2 recipe is reported both for what it makes and
    // for failing to roll. Grade-rarities 11 and 12 each zero a different field, since expRequire
    // and materialExp must both be above 0 and a single row could not show that both are looked
    // at.
    const Case cases[] = {
        {"JsonDungeonDropConfig", [](Json& t) { t["dungeon_1_3_NORMAL"].erase("5"); }, "dungeon 5 has no drop row"},
        {"JsonRandomEquipmentConfig", [](Json& t) { t["equipments"]["16"]["types"] = Json::array({"ANCIENT_2=100"}); },
         "recipe '16' makes ANCIENT_2"},
        {"JsonRandomEquipmentConfig", [](Json& t) { t["equipments"]["16"]["types"] = Json::array({"ANCIENT_2=100"}); },
         "recipe '16' fails to roll for hero group 1 on seed 1: "},
        {"JsonDungeonDropConfig", [](Json& t) { t["dungeon_1_3_NORMAL"]["6"]["types"] = Json::array({"UNDIFINED=100"}); },
         "dungeon drop row '6' fails to roll for hero group 5 on seed 1: "},
        {"EquipmentConfig", [](Json& t) { t["propertyNames"].erase("BONUS_LIFE_STEAL"); },
         "the stat type BONUS_LIFE_STEAL adds to no stat"},
        {"EquipmentConfig", [](Json& t) { t["statEnhanceConstants"].erase("RING_10"); }, "RING_10"},
        {"AwakenEquipmentConfig", [](Json& t) { t["equipmentInfos"]["11"]["expRequire"] = 0; },
         "grade-rarity 11: no row with an expRequire and a materialExp above 0"},
        {"AwakenEquipmentConfig", [](Json& t) { t["equipmentInfos"]["12"]["materialExp"] = 0; },
         "grade-rarity 12: no row with an expRequire and a materialExp above 0"},
        {"AwakenEquipmentConfig", [](Json& t) { t["constant"].begin().value()["sellPriceConstant"] = 0; },
         "its awakenMaxLevel or sellPriceConstant is not above 0"},
        {"EquipmentConfig", [](Json& t) { t["sellPriceConstants"]["RING"]["sellPriceConstant"] = 0; },
         "RING: the sell price constant is not above 0"},
        {"EquipmentConfig", [](Json& t) { t["statEnhanceConstants"]["RING_10"]["maxLevel"] = 0; },
         "RING_10: maxLevel is not above 0"},
        {"EquipmentVisualConfig", [](Json& t) { t["ringAvailables"].erase("1"); }, "RING has no look at DAMAGED"},
        {"AncientEquipmentConfig", [](Json& t) { t["activeSkillStats"].erase("0_0_7005_2"); },
         "skill 7005 has no level 2 row"},
        {"AncientEnhancementConfig", [](Json& t) { t["materials"].erase("RARE"); },
         "its material rarity has no materials row"},
        {"AncientEnhancementConfig", [](Json& t) { t["materials"].erase("RARE"); },
         "RARE: a relic of this rarity fed as material has no materials row"},
        {"AncientEnhancementConfig", [](Json& t) { t["ultimateExp"].erase("1"); }, "ULTIMATE: no row for enhanced level 1"},
        {"AncientEnhancementConfig", [](Json& t) { t["legendaryExp"].erase("5"); },
         "LEGENDARY: no row for enhanced level 5"},
        {"CraftConfig", [](Json& t) { t["materials"].erase("6"); }, "no POWDER material of ULTIMATE"},
        {"RuneConfig", [](Json& t) { t["priceBases"].erase("TACTIC_3"); }, "TACTIC_3"},
        {"PetConfig", [](Json& t) { t["basic"].erase("75015_1"); }, "the kind 75015_1 has no basic row"},
        {"RandomPetConfig",
         [](Json& t) {
             // 70 + 20 gives the 90 quoted in the finding.
             t["pets"]["1"]["rarities"] = Json::array({"MAGIC=70", "RARE=20"});
         },
         "the rarities total 90, not 100"},
        {"MasteryConfig", [](Json& t) { t["mastery2"].erase("0"); }, "mastery 2: its steps do not begin at level 0"},
        {"MasteryConfig", [](Json& t) { t["mastery6"].erase("0"); }, "mastery 6: its steps do not begin at level 0"},
        {"MasteryConfig", [](Json& t) { t["mastery3"].erase("4"); }, "mastery 3: no step for level 4"},
        {"MasteryConfig", [](Json& t) { t["masteryInfo"]["4"]["id"] = 9; }, "mastery 9: the ids run from 1 to 8"},
        {"MemoryShardConfig", [](Json& t) { t["shards"]["2"]["node"] = "1_99_NORMAL"; }, "Parse node id error: "},
        {"MemoryShardConfig", [](Json& t) { t["shards"]["3"]["shard"] = 4; }, "mirror 1001: its shards are not 1 to 4 in table order"},
        {"MemoryShardConfig", [](Json& t) { t["shards"]["4"]["shard"] = 1004; }, "shard '4': its number 1004 is not from 1 to 999"},
        {"CharacterSelectionConfig", [](Json& t) { t["characterInit"]["1_1"]["weapon"] = 999; },
         "characterInit '1_1': random equipment 999 does not exist"},
        {"LevelUpRewardConfig", [](Json& t) { t["rewards"]["9"]["level"] = 8; }, "row '9': its level is 8"},
    };
    test_support::ContentCopy copy;
    // A table named in several cases is edited several times. MemoryShardConfig, for instance,
    // ends up with rows 2, 3 and 4 broken in three different ways.
    for (const auto& c : cases) copy.EditJson("config/" + std::string(c.table) + ".json", c.edit);
    // Crafting prices magic powder as grade-two chest armour of hero group 1.
    copy.EditJson("config/JsonEquipmentDropConfig.json", [](Json& t) { t["chestArmorMainStats"].erase("8"); });
    // Random pet 3 rolls LEGENDARY pets of tier 3 (grade-rarity 15).
    copy.EditJson("config/PetConfig.json", [](Json& t) {
        // The row stays in place with a 0, so the finding comes from the above-0 rule and not from
        // a missing row.
        t["statEnhanceConstants"]["15"]["maxLevel"] = 0;
        // A row whose expRequire is 0 counts as no awaken row, as the text expected below shows.
        t["awakenInfos"]["15"]["expRequire"] = 0;
        // Reached through begin() so that the row's key does not matter here.
        t["awakenConstant"].begin().value()["sellPriceConstant"] = 0;
    });
    copy.EditJson("config/PetGenerationConfig.json", [](Json& t) {
        // erase returns the iterator after the removed row, so the step forward belongs in the
        // else branch; a ++ in the loop header would skip a row after each removal.
        for (auto row = t["mainStatValues"].begin(); row != t["mainStatValues"].end();) {
            // All rows with this grade and rarity must go, because one left over would still count
            // as a main-stat row for the pet.
            if ((*row)["grade"] == 3 && (*row)["rarity"] == "LEGENDARY")
                row = t["mainStatValues"].erase(row);
            else
                ++row;
        }
    });
    // Must follow the last edit, as this one report answers all the expectations below.
    const ContentReport report = CheckContent(copy.Source(), GameTableTypes());
    // The broken values sit in PetConfig and PetGenerationConfig, yet the findings are filed under
    // RandomPetConfig, whose row 3 can roll such a pet.
    for (const char* finding : {"random pet 3: LEGENDARY tier 3: maxLevel is not above 0",
                                "random pet 3: LEGENDARY tier 3: no awaken row with an expRequire above 0",
                                "random pet 3: LEGENDARY tier 3: no main-stat row"}) {
        EXPECT_TRUE(test_support::HasFinding(report.findings, "RandomPetConfig", finding)) << finding;
    }
    // The zeroed awaken constant is not tied to one random pet, so it is reported under PetConfig
    // itself.
    EXPECT_TRUE(test_support::HasFinding(report.findings, "PetConfig", "its sellPriceConstant is not above 0"));
    // EXPECT instead of ASSERT lets the loop go on, so one run names all the findings that are
    // absent.
    for (const auto& c : cases) {
        EXPECT_TRUE(test_support::HasFinding(report.findings, c.table, c.finding)) << c.table << ": " << c.finding;
    }
    // The erased row is in JsonEquipmentDropConfig, but the finding is filed under CraftConfig,
    // which needs that row to price material 3.
    EXPECT_TRUE(test_support::HasFinding(report.findings, "CraftConfig",
                                         "material 3: no grade-two main stat of CHEST_ARMOR MAGIC to price it for hero group 1"));
}

}  // namespace
}  // namespace config
