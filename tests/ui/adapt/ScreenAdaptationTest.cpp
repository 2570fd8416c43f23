/*
 * Checks how the interface fits itself to a screen's aspect ratio and to the language. The first
 * test hands an aspect straight to the picking function; the next goes through real components in
 * a scene, where the window size takes the place of the aspect. Two tests on ties and on merging
 * tables pin the order of the entries, which decides between ratios equally near. The last one
 * leaves ratios aside and asks for a label's font size under the current language.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "av/localization/Localization.h"
#include "av/localization/LocalizationScope.h"
#include "core/Service.h"
#include "helpers/utils/ScreenUtils.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Window.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/helpers/SizedScreen.h"
#include "ui/adapt/ScreenAdaptation.h"

namespace GAME_FILE_LOCAL {

// Both components' tables with a distinct value per ratio: the value picked
// names the ratio.
ui::RatioMap CameraTable() {
    return {{5.0f / 3.0f, 53}, {1.6f, 1610}, {1.5f, 32}, {4.0f / 3.0f, 43}, {16.0f / 9.0f, 169}, {1.7f, 1710},
            {37.0f / 18.0f, 3718}};
}
// Adds the two widest ratios to the camera's seven, so the tables agree up to 2:1 and part beyond
// it: at 19.5:9 (2.167) the camera's nearest is still 37:18 (2.056), while this table holds 39:18,
// the same number.
ui::RatioMap ScaleTable() {
    ui::RatioMap map = CameraTable();
    map.push_back({39.0f / 18.0f, 3918});
    map.push_back({20.0f / 9.0f, 209});
    return map;
}

TEST(ScreenAdaptation, RatioPicks) {
    struct Case {
        const char* screen;
        float aspect;
        float camera;
        float scale;
    };
    const std::vector<Case> cases = {
        {"2:1", 2.0f, 3718, 3718},
        {"19.5:9", 19.5f / 9.0f, 3718, 3918},
        {"4:3 tablet", 4.0f / 3.0f, 43, 43},
        {"16:9 phone", 16.0f / 9.0f, 169, 169},
        {"far outside", 5.0f, 3718, 209},
        {"far below", 0.5f, 43, 43},
    };
    // An aspect beyond the table takes the end entry, with nothing extrapolated: 5.0 gives 37:18
    // in one table and 20:9 in the other, and 0.5 gives 4:3 in both.
    for (const Case& c : cases) {
        EXPECT_EQ(ui::PickNearestRatio(CameraTable(), c.aspect), c.camera) << c.screen;
        EXPECT_EQ(ui::PickNearestRatio(ScaleTable(), c.aspect), c.scale) << c.screen;
    }
    // An empty table has no nearest entry and yields 1, a scale that changes nothing.
    EXPECT_EQ(ui::PickNearestRatio({}, 1.5f), 1.0f);
}

using test_support::SizedScreen;

// The components themselves on screens of those sizes: the camera's size
// and the object's scale are the values of the ratios picked.
TEST(ScreenAdaptation, TheComponentsApplyTheRatioPicked) {
    struct Case {
        int width, height;
        float camera, scale;
    };
    // 2400x1080 is 2.222, which only the scale's table holds as 20:9; the camera takes 37:18 as
    // its nearest, hence 3718 beside 209.
    for (const Case& c : std::vector<Case>{{2000, 1000, 3718, 3718}, {2340, 1080, 3718, 3918}, {1024, 768, 43, 43},
                                           {1920, 1080, 169, 169}, {2400, 1080, 3718, 209}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Declared before the scene and so destroyed after it: the size holds for as long as the
        // components exist.
        const SizedScreen screen(c.width, c.height);
        platform::engine::ComponentRegistry registry;
        platform::engine::Scene scene(registry);
        auto& object = scene.CreateObject("Adapted");
        auto& camera = object.AddComponent<platform::engine::Camera>();
        auto& size = object.AddComponent<ui::CustomCameraSizeWithScreen>();
        auto& scale = object.AddComponent<ui::CustomScaleWithScreen>();
        // The casts give both pointers one type, without which the braced list could not be
        // deduced.
        for (ui::ScreenRatioComponent* adapt : {static_cast<ui::ScreenRatioComponent*>(&size),
                                                static_cast<ui::ScreenRatioComponent*>(&scale)}) {
            adapt->screen5_3 = 53;
            adapt->screen16_10 = 1610;
            adapt->screen3_2 = 32;
            adapt->screen4_3 = 43;
            adapt->screen16_9 = 169;
            adapt->screen17_10 = 1710;
            adapt->screen37_18 = 3718;
        }
        scale.screen39_18 = 3918;
        scale.screen20_9 = 209;
        size.ExecuteScale();
        scale.ExecuteScale();
        EXPECT_EQ(camera.OrthographicSize(), c.camera);
        EXPECT_EQ(object.GetTransform().LocalScale().x, c.scale);
        // Every field left at 1 gives 1.
        auto& plain = scene.CreateObject("Plain").AddComponent<ui::CustomScaleWithScreen>();
        plain.ExecuteScale();
        EXPECT_EQ(plain.Owner().GetTransform().LocalScale().x, 1.0f);
    }
}

TEST(ScreenAdaptation, AnEqualDistanceKeepsTheEarlierEntry) {
    // 2 lies as far from 1.5 as from 2.5: the one put in first wins, either
    // way round.
    const float between = 2.0f;
    // The tie has to be exact: both distances are 0.5, which a float holds without rounding. If
    // they differed, the checks below would test nearness and not order, so the test stops here.
    ASSERT_EQ(std::fabs(1.5f - between), std::fabs(2.5f - between));
    EXPECT_EQ(ui::PickNearestRatio({{1.5f, 1}, {2.5f, 2}}, between), 1.0f);
    EXPECT_EQ(ui::PickNearestRatio({{2.5f, 2}, {1.5f, 1}}, between), 2.0f);
}

TEST(ScreenAdaptation, PuttingRatiosAgainKeepsTheirPlacesAndTakesTheNewValues) {
    ui::RatioMap map;
    ui::PutRatios(map, {{1.5f, 1}, {2.0f, 2}});
    ui::PutRatios(map, {{2.0f, 5}, {1.5f, 4}, {3.0f, 6}});
    EXPECT_EQ(map, (ui::RatioMap{{1.5f, 4}, {2.0f, 5}, {3.0f, 6}}));
}

// The font size of the label by the current language.
TEST(ScreenAdaptation, FontsPerLanguage) {
    av::LocalizationScope texts(std::filesystem::path(GAME_SOURCE_DIR) / "data");
    auto localization = core::Service::Get<av::Localization>();
    struct Case {
        const char* language;
        int english;
        int french;
        int expected;
    };
    // The size comes back as stored: with French current and -1 or 0 in its slot the answer is -1
    // or 0, with no fall back to the 30 kept for English.
    const std::vector<Case> cases = {
        {"English", 30, -1, 30},
        {"French", 30, 24, 24},
        {"French", 30, -1, -1},
        {"French", 30, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.french));
        ASSERT_TRUE(localization->SetCurrentLanguage(c.language));
        platform::engine::ComponentRegistry registry;
        platform::engine::Scene scene(registry);
        auto& object = scene.CreateObject("Label");
        auto& font = object.AddComponent<ui::CustomFontSize>();
        // The slot follows the language: index 0 answers for English and 6 for French, so moving
        // either index breaks these cases.
        font.sizes[0] = c.english;
        font.sizes[6] = c.french;
        EXPECT_EQ(font.GetFontSize(), c.expected);
    }
    // The last case leaves French current; English is put back while the scope still stands.
    localization->SetCurrentLanguage("English");
}

}  // namespace GAME_FILE_LOCAL
