/*
 * Pins down controller layouts from three sides: which layout an id leads to, how a container is
 * moved onto a layout part, and what the asset check reports about the content. The config tests
 * work on objects filled in memory or parsed from a JSON string. The placement test builds a new
 * scene for each row of its table, and the check test edits a new copy of the content for each row
 * and compares the text that FindingsOf collects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dungeon/ui/controls/ControllerLayoutCheck.h"
#include "dungeon/ui/controls/ControllerLayoutConfig.h"
#include "platform/cloud/RemoteConfig.h"
#include "dungeon/ui/controls/SkillInputLayoutTemplate.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/json/Json.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "support/config/AssetCheckRun.h"
#include "support/config/ContentCopy.h"
#include "support/platform/GameLayers.h"
#include "userdata/records/CharacterSkillData.h"

namespace dungeon {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using platform::engine::Vector3;
using platform::ui::TouchArea;

TEST(ControllerLayoutConfigTest, AnIdFindsItsLayoutAndAnyOtherTheFirst) {
    ControllerLayoutConfig config;
    // With no layouts there is no first one to fall back on, so the result is null and a caller
    // must be ready for that.
    EXPECT_EQ(config.GetLayout(1), nullptr);
    // The ids are out of order on purpose: 7 and 0 must give "A", the first in the list, although
    // "B" has the lower id.
    config.layouts = {{3, "A", ControllerStyle::Default, ControllerForm::Form1},
                      {2, "B", ControllerStyle::Swapped, ControllerForm::Form2}};
    struct Case {
        int32_t id;
        const char* prefab;
    };
    for (const Case c : {Case{2, "B"}, Case{3, "A"}, Case{7, "A"}, Case{0, "A"}}) {
        EXPECT_EQ(config.GetLayout(c.id)->prefab, c.prefab) << c.id;
    }
    // A hero that chose no layout (0 or -1) gets the default one.
    for (const auto& [stored, used] : {std::pair{-1, 2}, std::pair{0, 2}, std::pair{1, 1}, std::pair{3, 3}}) {
        userdata::CharacterSkillData skills;
        skills.controllerLayoutId = stored;
        // The argument is only a fallback: -1 and 0 give way to it, while 1, the smallest stored
        // id that counts as a choice, is kept.
        EXPECT_EQ(skills.GetControllerLayoutId(ControllerLayoutConfig::kDefaultLayoutId), used) << stored;
    }
    // An id of the wrong type fails the whole read instead of leaving a layout with some default
    // id.
    EXPECT_FALSE(ControllerLayoutConfig::Read(R"({"layouts": [{"id": "one"}]})").Ok());
    const auto read = ControllerLayoutConfig::Read(R"({"layouts": [{"id": 4, "prefab": "P", "style": 1, "form": 1}]})");
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    // Style and form are stored as numbers counted from zero, so 1 means Swapped and Form2.
    EXPECT_EQ(read.Value().layouts[0].style, ControllerStyle::Swapped);
    EXPECT_EQ(read.Value().layouts[0].form, ControllerForm::Form2);
}

// The layout of a hero that chose none is the remote setting's; without a
// remote configuration it is the built-in one, and no value wraps.
TEST(ControllerLayoutConfigTest, TheDefaultLayoutIsTheRemoteSetting) {
    EXPECT_EQ(ControllerLayoutConfig::DefaultLayoutId(nullptr), ControllerLayoutConfig::kDefaultLayoutId);
    platform::cloud::RemoteConfig remote;
    remote.SetDefaults({{std::string(ControllerLayoutConfig::kDefaultLayoutKey), int64_t{2}}});
    // The built-in default is 2 as well, so this alone can't tell the two sources apart; the
    // values 3 and 1 below do.
    EXPECT_EQ(ControllerLayoutConfig::DefaultLayoutId(&remote), 2);
    const std::string key(ControllerLayoutConfig::kDefaultLayoutKey);
    // Remote values have 64 bits and ids 32, so values out of range stop at the nearest limit. The
    // low 32 bits of 2^40 are all zero, so a plain narrowing would turn it into 0.
    for (const auto& [value, used] : {std::pair<int64_t, int32_t>{3, 3}, std::pair<int64_t, int32_t>{1, 1},
                                      std::pair<int64_t, int32_t>{int64_t{1} << 40, INT32_MAX},
                                      std::pair<int64_t, int32_t>{-(int64_t{1} << 40), INT32_MIN}}) {
        remote.SetDefaults({{key, value}});
        EXPECT_EQ(ControllerLayoutConfig::DefaultLayoutId(&remote), used) << value;
    }
}

// A container takes its part's position and scale; a circular touch area on
// it or below keeps its size on screen, a box does not change.
TEST(ControllerLayoutPlacementTest, AContainerTakesItsPartsPlaceAndScaleAndItsCircleKeepsItsScreenSize) {
    struct Case {
        const char* what;
        float containerScale;
        float partScale;
        TouchArea::Shape shape;
        bool onChild;
        // Expected local size of the touch area after placement. For a circle it is 100 *
        // containerScale / partScale: 100 * 1 / 0.5 = 200, 100 * 2 / 1 = 200 and 100 * 1 / 1.25 =
        // 80. The box stays at 100.
        float diameter;
    };
    const Case cases[] = {
        {"circle shrunk to half", 1.0f, 0.5f, TouchArea::Shape::Sphere, false, 200.0f},
        {"circle grown", 2.0f, 1.0f, TouchArea::Shape::Sphere, false, 200.0f},
        {"circle on a child", 1.0f, 1.25f, TouchArea::Shape::Sphere, true, 80.0f},
        {"box", 1.0f, 0.5f, TouchArea::Shape::Box, false, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::engine::ComponentRegistry registry;
        platform::engine::Scene scene(registry);
        SceneObject& container = scene.CreateObject("Attack");
        container.GetTransform().SetLocalScale({c.containerScale, c.containerScale, 1.0f});
        // With onChild the area sits one level below the container, so placement has to search the
        // children too.
        SceneObject& holder = c.onChild ? scene.CreateObject("Button", &container) : container;
        auto& widget = holder.AddComponent<platform::ui::Widget>();
        widget.width = 100.0f;
        widget.height = 100.0f;
        auto& area = holder.AddComponent<TouchArea>();
        area.shape = c.shape;
        // Nothing here sets the area's size directly; it comes from the 100 by 100 widget.
        area.SetResizeToWidget(true);
        SceneObject& part = scene.CreateObject("btn_attack");
        part.GetTransform().SetLocalPosition({300.0f, -175.0f, 0.0f});
        part.GetTransform().SetLocalScale({c.partScale, c.partScale, 1.0f});

        // The result depends on the container's old scale as well as the part's, so the old one
        // must be read before it is overwritten.
        PlaceLikeLayoutPart(container, part);
        EXPECT_EQ(container.GetTransform().LocalPosition(), (Vector3{300.0f, -175.0f, 0.0f}));
        EXPECT_EQ(container.GetTransform().LocalScale(), (Vector3{c.partScale, c.partScale, 1.0f}));
        EXPECT_FLOAT_EQ(area.size.x, c.diameter);
        if (c.shape == TouchArea::Shape::Sphere) {
            // The box is left out because its screen size does change: 100 * 0.5 is 50.
            EXPECT_FLOAT_EQ(area.size.x * c.partScale, 100.0f * c.containerScale) << "the same size on screen";
        }
    }
}

// The check reads the atlases from a folder of the content.
std::string FindingsOf(test_support::ContentCopy& content) {
    // One line per finding, in the order reported, and an empty string when there are none.
    // Comparing the whole text therefore also fixes the number and order of findings.
    std::string lines;
    for (const auto& finding :
         test_support::RunAssetCheck(ControllerLayoutAssetCheck(content.WholeFolder()), content.Source()))
        lines += finding.message + "\n";
    return lines;
}

// The shipped layouts and icons are complete; each kind of fault is named.
TEST(ControllerLayoutCheckTest, EveryLayoutTemplatePartAndSkillIconMustBeThere) {
    test_support::LoadGameLayers();
    using Json = platform::json::Json;
    using Edit = std::function<void(test_support::ContentCopy&)>;
    // Edits use file paths inside the content copy, while findings name the resource path without
    // folder prefix or extension.
    const std::string asset = "tools/ControllerLayoutConfig.json";
    const std::string layout1 = "templates/GUIPrefabs/ControllerLayouts/ControllerLayout1.json";
    struct Case {
        const char* what;
        Edit edit;
        // Empty or ending in a newline, this is the complete expected text; otherwise it is only
        // how the text must begin.
        std::string finding;
    };
    const Case cases[] = {
        {"the shipped content", [](test_support::ContentCopy&) {}, ""},
        {"no asset", [&](test_support::ContentCopy& c) { c.Remove(asset); },
         "Missing controller layout asset 'ScriptableObject/ControllerLayoutConfig'\n"},
        {"no layout", [&](test_support::ContentCopy& c) { c.Write(asset, R"({"layouts": []})"); },
         "there is no controller layout\n"},
        {"an id twice, the default id missing",
         [&](test_support::ContentCopy& c) { c.EditJson(asset, [](Json& j) { j["layouts"][1]["id"] = 1; }); },
         "layout 1 is defined twice\nno layout has the default id 2\n"},
        {"a form and style left out",
         [&](test_support::ContentCopy& c) { c.EditJson(asset, [](Json& j) { j["layouts"][3]["style"] = 0; }); },
         "no layout has form 1 and style 1\n"},
        {"an unknown style",
         [&](test_support::ContentCopy& c) { c.EditJson(asset, [](Json& j) { j["layouts"][3]["style"] = 5; }); },
         "layout 4: unknown style 5\nno layout has form 1 and style 1\n"},
        {"a template missing",
         [&](test_support::ContentCopy& c) {
             c.EditJson(asset, [](Json& j) { j["layouts"][0]["prefab"] = "GUIPrefabs/ControllerLayouts/Gone"; });
         },
         "layout 1: "},
        {"a template without the placement",
         [&](test_support::ContentCopy& c) { c.EditJson(layout1, [](Json& j) { j["components"] = Json::array(); }); },
         "layout 1: 'GUIPrefabs/ControllerLayouts/ControllerLayout1' has no SkillInputLayoutTemplate\n"},
        {"a part missing",
         [&](test_support::ContentCopy& c) {
             // The field holds the name of a part; the finding reports the field, not the name
             // that was not found.
             c.EditJson(layout1, [](Json& j) { j["components"][0]["container_skill_ultimate"] = "Nowhere"; });
         },
         "layout 1: 'GUIPrefabs/ControllerLayouts/ControllerLayout1' has no part container_skill_ultimate\n"},
        {"an icon no atlas has",
         [](test_support::ContentCopy& c) {
             c.EditJson("ui/atlases/AtlasSkillIcon.json", [](Json& j) { j["sprites"].erase("skill_1_1_1003"); });
         },
         "skill 1_1_1003: no atlas has its icon 'skill_1_1_1003'\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy for each case, or the faults of earlier rows would show up in later ones.
        test_support::ContentCopy content;
        c.edit(content);
        const std::string findings = FindingsOf(content);
        // The empty test must come first, since back() on an empty string is undefined.
        if (c.finding.empty() || c.finding.back() == '\n') {
            EXPECT_EQ(findings, c.finding);
        } else {
            EXPECT_TRUE(findings.starts_with(c.finding)) << findings;
        }
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon
