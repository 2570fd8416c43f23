/*
 * Checks the texts that small value types produce for analytics parameters: prefixed numbers
 * first, then node texts looked up in a dungeon table. The fixture fills that table with four
 * rows, and the node tests build values against it by numeric id. The last test changes a row
 * after the texts have been read, so its order of steps matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "config/dungeon/DungeonConfig.h"
#include "services/analytics/MetricValues.h"

namespace GAME_FILE_LOCAL {

namespace values = services::metric_values;

TEST(MetricValues, TheNumberTexts) {
    struct Case {
        std::string made;
        const char* expected;
    };
    const Case cases[] = {
        {values::Level(0).Value(), "Level_0"},
        {values::Level(-3).Value(), "Level_-3"},
        {values::DailyCount(7).Value(), "Day_7"},
        {values::AchievementId(-1).Value(), "Id_-1"},
        {values::ProductId(12).Value(), "Id_12"},
        {values::EventId(4).Value(), "Id_4"},
        {values::GainedItemCount(3).Value(), "Count_3"},
        {values::SkillIdRuneId("310", "2").Value(), "310_2"},
        {values::Version("1.0.7").Value(), "Version_1.0.7"},
    };
    // The loop compares a std::string with a const char*, so the contents are compared and not the
    // pointers.
    for (const Case& c : cases) EXPECT_EQ(c.made, c.expected);
    EXPECT_EQ(values::DailyCount(7).Count(), 7);
    EXPECT_EQ(values::EventId(4).Id(), 4);
}

config::Dungeon Node(int32_t mapId, int32_t nodeOrder, const char* difficulty) {
    config::Dungeon row;
    row.mapId = mapId;
    row.nodeOrder = nodeOrder;
    row.difficulty = difficulty;
    return row;
}

class NodeTexts : public testing::Test {
protected:
    void SetUp() override {
        // The key is the node's id as text, and it is what a lookup with the number 3 has to find.
        dungeons.dungeons.Set("3", Node(1, 3, "NORMAL"));
        dungeons.dungeons.Set("40", Node(5, 10, "HELL"));
        dungeons.dungeons.Set("41", Node(123, 4, "NORMAL"));
        dungeons.dungeons.Set("42", Node(2, 1, "HARD"));
    }
    config::DungeonConfig dungeons;
};

TEST_F(NodeTexts, NodeIdAndNodeValueOfEachDifficulty) {
    struct Case {
        int32_t node;
        const char* id;
        const char* value;
    };
    // The id appends the difficulty unless it is NORMAL. The value leads with a difficulty number
    // and pads map and order to at least two digits: node 40 (map 5, order 10, HELL) gives
    // 02_05_10, while map 123 keeps its three digits.
    const Case cases[] = {
        {3, "1_3", "00_01_03"},
        {40, "5_10_HELL", "02_05_10"},
        {41, "123_4", "00_123_04"},
        {42, "2_1_HARD", "01_02_01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(values::NodeId(c.node, dungeons).Value(), c.id);
        EXPECT_EQ(values::NodeValue(c.node, &dungeons).Value(), c.value);
    }
    // Node -1 stands for no node and yields its text without a table, so a null pointer is
    // accepted here.
    EXPECT_EQ(values::NodeValue(-1, nullptr).Value(), "null");
}

TEST_F(NodeTexts, AnUnknownNodeIsAnErrorAndAKeptTextOutlivesTheTable) {
    EXPECT_THROW(values::NodeId(99, dungeons).Value(), std::out_of_range);
    EXPECT_THROW(values::NodeValue(99, &dungeons).Value(), std::out_of_range);
    values::NodeId id(3, dungeons);
    values::NodeValue value(3, &dungeons);
    EXPECT_EQ(id.Value(), "1_3");
    EXPECT_EQ(value.Value(), "00_01_03");
    // Both texts were read before this row is replaced. A fresh lookup would now give map 9, order
    // 9, so the unchanged results show that the objects keep their text.
    dungeons.dungeons.Set("3", Node(9, 9, "HARD"));
    EXPECT_EQ(id.Value(), "1_3");
    EXPECT_EQ(value.Value(), "00_01_03");
}

}  // namespace GAME_FILE_LOCAL
