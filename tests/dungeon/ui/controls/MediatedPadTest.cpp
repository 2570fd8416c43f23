#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "av/sound/UISfx.h"
#include "battle/templates/HeroRunData.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/ui/controls/ButtonSkillView.h"
#include "dungeon/ui/controls/UserButtonInputLayout.h"
#include "dungeon/ui/controls/UserButtonInputLayoutMediator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/MediationBinder.h"
#include "platform/ui/Label.h"
#include "platform/ui/TestDriver.h"
#include "support/battle/TestHeroRunData.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/ScreenTestWorld.h"

namespace dungeon {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;

// The shipped pad as the battle makes it: its mediator hands it the battle's
// blackboard, resources, sounds and hero table, so the pad fills its buttons
// from the run's hero and a button on cooldown refuses a tap with the reject
// sound.
TEST(MediatedPadTest, TheMediatorGivesThePadTheHeroItsTablesAndItsSounds) {
    test_support::LogCapture log;
    screen_test::ScreenTestWorld world;
    std::ifstream table(std::filesystem::path(GAME_SOURCE_DIR) / "data" / "config" / "HeroConfig.json");
    std::stringstream text;
    text << table.rdbuf();
    world.configs->MapConfig<config::HeroConfig>(text.str());
    battle::testing::TestHeroRunData runData;
    runData.hero->groupId = 2;
    runData.hero->subId = 1;
    runData.actives = {1002};
    world.board->SetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME, &runData);
    world.context.Mediation().Bind<UserButtonInputLayout, UserButtonInputLayoutMediator>();
    auto& pad = world.MakeView<UserButtonInputLayout>(UserButtonInputLayout::kTemplatePath);
    pad.Init();
    world.Tick();

    ButtonSkillView& skill1 = *pad.SkillButton(0);
    EXPECT_EQ(skill1.skillId, "2_1_1002");
    EXPECT_TRUE(pad.SkillButton(1)->isLock);
    // The lock names the level that opens the slot's skill, in the game's words.
    const SceneObject* level = pad.SkillButton(1)->lb_level.Get();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetComponent<platform::ui::Label>()->text, "Lv.3");
    skill1.ShowCooldown(2.0f);
    EXPECT_TRUE(platform::ui::TestDriver(world.ui.scene, world.ui.events)
                    .Tap("UI/Screen/UserButtonInputLayout/Skill1/ButtonSkillView"));
    world.Ticks(2);
    EXPECT_EQ(world.Played(av::UISfx::SKILL_REJECT), 1);
    for (const std::string& line : log.Problems()) {
        EXPECT_FALSE(line.starts_with("The battle pad") || line.starts_with("the control") ||
                     line.starts_with("The controller layout"))
            << line;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon
