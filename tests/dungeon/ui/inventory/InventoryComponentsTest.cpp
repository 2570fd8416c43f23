/*
 * Checks two inventory components as the engine builds them from templates: the level badge from
 * its shipped template, and the grid's row container from JSON put together in the test. The grid
 * cases are parsed and then instantiated, and a bad row height has to pass the first step and be
 * refused by the second.
 */
#include "dungeon/ui/inventory/InventoryComponents.h"

#include <gtest/gtest.h>

#include <string>

#include "dungeon/ui/inventory/AwakenLevelView.h"
#include "dungeon/ui/inventory/InventoryRowWrapContent.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/ui/Label.h"
#include "support/dungeon/ScreenTestWorld.h"

namespace dungeon {
namespace GAME_FILE_LOCAL {

TEST(InventoryComponents, TheShippedBadgeTiesItsLabelAndStartsHidden) {
    screen_test::ScreenTestWorld world;
    platform::engine::SceneObject& made = world.Make("GUIPrefabs/Equipment/AwakenLevelView");
    auto* badge = made.GetComponent<AwakenLevelView>();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(made.ActiveSelf());
    badge->Show(4);
    EXPECT_TRUE(made.ActiveSelf());
    // The template ties this reference, so null here means the template and the component's field
    // no longer match; the ASSERT stops before the dereference below.
    ASSERT_NE(badge->lb_awaken.Get(), nullptr);
    EXPECT_EQ(badge->lb_awaken.Get()->GetComponent<platform::ui::Label>()->text, "+4");
}

TEST(InventoryComponents, AGridTemplateNeedsRowsHigherThanZero) {
    platform::engine::ComponentRegistry registry;
    RegisterInventoryComponents(registry);
    platform::engine::Scene scene{registry};
    struct Case {
        const char* fields;
        bool made;
        float itemSize;
    };
    // Each string is spliced in right after the type, so it brings its own leading comma. The
    // empty one leaves itemSize out and shows the default of 100; 0 is refused as well as -20.
    for (const Case& c : {Case{"", true, 100.0f}, Case{R"(, "itemSize": 130)", true, 130.0f},
                          Case{R"(, "itemSize": 0)", false, 0.0f}, Case{R"(, "itemSize": -20)", false, 0.0f}}) {
        const std::string text =
            std::string(R"({"name": "Grid", "components": [{"type": "InventoryRowWrapContent")") + c.fields + "}]}";
        auto parsed = platform::engine::SceneTemplate::Parse("Test/Grid", text);
        ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
        auto made = scene.Instantiate(*parsed.Value());
        ASSERT_EQ(made.Ok(), c.made) << c.fields;
        if (made.Ok()) {
            EXPECT_FLOAT_EQ(made.Value()->GetComponent<InventoryRowWrapContent>()->itemSize, c.itemSize);
        } else {
            EXPECT_NE(made.ErrorMessage().find("higher than 0"), std::string::npos) << made.ErrorMessage();
        }
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon
