/*
 * Warms up the effect templates of a whole data folder through EffectPoolCheck and compares the
 * findings as text lines. The shipped folder must give none and log no error, while a copy with
 * three planted faults must give exactly three, in a fixed order. The check works on a real
 * directory, so the second test passes the copy's folder rather than its content source.
 */
#include "battle/effects/EffectPoolCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/json/Json.h"
#include "support/config/ContentCopy.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::json::Json;
using test_support::ContentCopy;

// Joins source and message into one line, so a test can compare both at once and a failure prints
// them readably. The queue is declared before the asset store that is built on it, and so outlives
// it.
std::vector<std::string> CheckPool(const std::filesystem::path& folder) {
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets(folder, queue);
    std::vector<config::ContentFinding> findings;
    EffectPoolCheck(folder).run(assets, findings);
    std::vector<std::string> lines;
    for (const auto& finding : findings) lines.push_back(finding.source + ": " + finding.message);
    return lines;
}

TEST(EffectPoolCheckTest, EveryShippedEffectTemplateWarmsUp) {
    const std::filesystem::path data = std::filesystem::path(GAME_SOURCE_DIR) / "data";
    test_support::LogCapture log;
    EXPECT_EQ(CheckPool(data), std::vector<std::string>{});
    EXPECT_TRUE(log.Errors().empty());
    const auto shipped = ShippedEffectTemplatePaths(data);
    // The preload list alone has 150 entries, so a count above that shows that templates outside
    // the list are found as well.
    EXPECT_GT(shipped.size(), 150u);
    EXPECT_TRUE(std::is_sorted(shipped.begin(), shipped.end()));
    EXPECT_NE(std::find(shipped.begin(), shipped.end(), "Effect/Fx/Poison"), shipped.end());
}

TEST(EffectPoolCheckTest, NamesARepeatedPreloadPathATemplateWithoutItsItemAndWhatFailsToWarm) {
    ContentCopy copy;
    copy.EditJson("tools/HackToolsForEffector.json", [](Json& asset) {
        // Entry 3 takes the path of entry 1, which makes one path appear twice. The finding names
        // both positions, counted from 0.
        asset["EffectEditorInfos"][3]["path"] = asset["EffectEditorInfos"][1]["path"];
    });
    // Bare lacks the pooled item on its root. Broken has it, but its child gives a number for
    // looping, so it passes the root check and fails when an instance is made.
    copy.Write("templates/Effect/Skill/Bare.json", R"({"name": "Bare"})");
    copy.Write("templates/Effect/Skill/Broken.json",
               R"({"name": "Broken", "components": [{"type": "EffectGameObjectItem"}],
                   "children": [{"name": "Spark", "components": [{"type": "ParticleSystem", "looping": 3}]}]})");
    test_support::LogCapture log;
    const auto findings = CheckPool(copy.WholeFolder());
    ASSERT_EQ(findings.size(), 3u) << ::testing::PrintToString(findings);
    EXPECT_NE(findings[0].find("ScriptableObject/HackToolsForEffector: the preload list names '"), std::string::npos);
    EXPECT_NE(findings[0].find("' 2 times (entries 1, 3)"), std::string::npos);
    EXPECT_EQ(findings[1], "templates/Effect/Skill/Bare: the effect template's root has no 'EffectGameObjectItem'");
    EXPECT_NE(findings[2].find("effect pool: 1 of "), std::string::npos);
    EXPECT_NE(findings[2].find("effect templates did not warm up: 'Effect/Skill/Broken'"), std::string::npos);
    // The pool's own log names the failing template too, next to the finding that sums the
    // failures up.
    EXPECT_TRUE(log.HasError("Effect 'Effect/Skill/Broken' cannot be warmed up"));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
