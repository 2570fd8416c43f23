#include <gtest/gtest.h>

#ifdef GAME_DEVELOPER_TOOLS

#include <string>
#include <vector>

#include "dungeon/ui/controls/ButtonAutoSkillView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/TestDriver.h"
#include "support/core/LogCapture.h"
#include "support/platform/ui/UiTestScene.h"

namespace dungeon {
namespace GAME_FILE_LOCAL {

// Without a player-corpse system a click on the developer's corpse button
// drops nothing and says why.
TEST(ButtonAutoSkillViewTest, AClickSaysTheBattleHasNoCorpseSystem) {
    test_support::LogCapture log;
    test_support::UiTestScene ui;
    ui.AddButton("AutoSkill", {0.0f, 0.0f}, {48.0f, 48.0f}).AddComponent<ButtonAutoSkillView>();
    const std::size_t objects = ui.scene.ObjectCount();
    EXPECT_TRUE(platform::ui::TestDriver(ui.scene, ui.events).Tap("UI/AutoSkill"));
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{ButtonAutoSkillView::kNoCorpseSystem});
    EXPECT_EQ(ui.scene.ObjectCount(), objects);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon

#endif
