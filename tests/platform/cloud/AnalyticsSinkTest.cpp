/*
 * Writes analytics events through two sinks and reads back what they kept. One appends lines of
 * JSON to a file that is rotated by size; the other holds events in memory and gives custom events
 * a preset answer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/cloud/AnalyticsSink.h"
#include "platform/json/Json.h"
#include "support/platform/TempFolder.h"

namespace platform::cloud {
namespace GAME_FILE_LOCAL {

// Lines come back without their line ends. A file that cannot be opened gives an empty list, which
// the caller's count check then reports.
std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// One JSON object a line, parameters in their order; past the size limit
// the file is rotated, so it never grows without bound.
TEST(JsonLinesSinkTest, WritesOneEventALineAndRotatesPastTheLimit) {
    test_support::TempFolder folder;
    JsonLinesSink sink(folder.Path(), 200);
    const AnalyticsParam params[] = {{"level", int64_t{3}}, {"ratio", 0.5}, {"hero", std::string("1_1")}};
    sink.LogEvent("level_up", params);
    ParamDictionary custom;
    custom.Set("mode", std::string("tower"));
    EXPECT_EQ(sink.CustomEvent("enter", custom), AnalyticsResult::Ok);

    const auto lines = LinesOf(folder.Path() / JsonLinesSink::kFileName);
    ASSERT_EQ(lines.size(), 2u);
    // The whole text is compared, which also fixes the order of the keys and the lack of spaces.
    EXPECT_EQ(lines[0], R"({"event":"level_up","params":{"level":3,"ratio":0.5,"hero":"1_1"}})");
    EXPECT_EQ(json::Parse(lines[1])["custom"], true);

    // A line of this event takes 67 bytes with its line end, so two fit in 200 and a third would
    // make 201. Five more are enough to force a rotation.
    for (int i = 0; i < 5; ++i) sink.LogEvent("level_up", params);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / JsonLinesSink::kRotatedFileName));
    EXPECT_LE(std::filesystem::file_size(folder.Path() / JsonLinesSink::kFileName), 200u);
}

TEST(RecordingSinkTest, KeepsEveryEventAndAnswersCustomEventsAsTold) {
    RecordingSink sink;
    // The preset answer does not decide what is recorded: the refused custom event is still kept,
    // as the second of two.
    sink.SetCustomEventResult(AnalyticsResult::TooManyItems);
    sink.LogEvent("a", {});
    EXPECT_EQ(sink.CustomEvent("b", ParamDictionary{}), AnalyticsResult::TooManyItems);
    ASSERT_EQ(sink.Events().size(), 2u);
    EXPECT_FALSE(sink.Events()[0].custom);
    EXPECT_TRUE(sink.Events()[1].custom);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::cloud
