/*
 * Checks that a page controller turns drags over the touch areas below it into next and previous
 * callbacks. The test sends drag events straight to an area's EventListener and records which
 * callback ran, once for an active area and once for an inactive one.
 */
#include "features/companions/memoryshards/MenuPageController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/TouchArea.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;

TEST(MenuPageControllerTest, OneDragGestureTurnsAtMostOnePageItsWayAndOnlyOverActiveAreas) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    SceneObject& pages = scene.CreateObject("Pages");
    SceneObject& card = scene.CreateObject("Card", &pages);
    card.AddComponent<platform::ui::TouchArea>();
    SceneObject& hidden = scene.CreateObject("Hidden", &pages);
    hidden.AddComponent<platform::ui::TouchArea>();
    hidden.SetActive(false);
    std::vector<std::string> turned;
    // Added after both areas are in place and Hidden is inactive, because the controller picks its
    // areas as it wakes.
    auto& controller = pages.AddComponent<features::MenuPageController>();
    controller.nextPageAction = [&turned] { turned.push_back("next"); };
    controller.previousPageAction = [&turned] { turned.push_back("previous"); };

    struct Case {
        float deltaX;
        const char* page;
    };
    // A positive x goes back. A negative x goes on, and so does zero, so a purely vertical drag
    // still turns a page.
    const Case cases[] = {{12.0f, "previous"}, {-3.0f, "next"}, {0.0f, "next"}};
    platform::ui::EventListener& listener = platform::ui::EventListener::Get(card);
    for (const Case& c : cases) {
        turned.clear();
        listener.OnUiDragStart();
        // Five moves in one gesture must leave a single entry in turned; the next case then needs
        // a new gesture to turn again.
        for (int step = 0; step < 5; ++step) listener.OnUiDrag({c.deltaX, 1.0f});
        listener.OnUiDragEnd();
        EXPECT_EQ(turned, std::vector<std::string>{c.page}) << "drag of x " << c.deltaX;
    }
    turned.clear();
    platform::ui::EventListener& unused = platform::ui::EventListener::Get(hidden);
    unused.OnUiDragStart();
    unused.OnUiDrag({12.0f, 0.0f});
    EXPECT_TRUE(turned.empty()) << "an area inactive when the controller woke is not its";
}

}  // namespace GAME_FILE_LOCAL
