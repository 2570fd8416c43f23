/*
 * Checks the timing values that cinematic editor components hold once they are loaded from the
 * game's data directory. Each test asks the fixture for one editor type; the fixture instantiates
 * the scene template at that type's RESOURCE_PATH, finds the matching component and hands back its
 * values. The expected numbers are written out as literals, so a change to the shipped data has to
 * be matched here. Registration of the component types must come before the first template is
 * instantiated, which the fixture's constructor takes care of.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dungeon/commands/CinematicEditorComponents.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace GAME_FILE_LOCAL {

// The shipped timing objects, made as the game makes scene objects.
class ShippedEditors : public ::testing::Test {
protected:
    ShippedEditors() { dungeon::RegisterCinematicEditorComponents(registry); }

    // Returns the values by copy, so a test can go on using them whatever happens to the scene
    // object. The editor type alone selects both the resource and the component. A template that
    // loads without the expected component throws with its path in the message, and GoogleTest
    // reports that as a failure of the test instead of a null dereference.
    template <class Editor>
    Editor Shipped() {
        platform::engine::SceneObject* made =
            platform::engine::InstantiateTemplate(store, scene, Editor::RESOURCE_PATH).Value();
        auto* component = made->GetComponent<dungeon::CinematicEditorComponent<Editor>>();
        if (component == nullptr) throw std::runtime_error("no editor component in " + std::string(Editor::RESOURCE_PATH));
        return component->values;
    }

    // Declaration order matters: the store is built with the queue and the scene with the
    // registry, so the queue and the registry must come first and are destroyed last.
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore store{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue};
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
};

TEST_F(ShippedEditors, TheTimeOutEndingShipsItsDefaults) {
    // The comparison sees only the final result, so it does not tell whether a number came from
    // the resource or from the component's own initialiser.
    const auto shipped = Shipped<dungeon::DungeonLoseByTimeEffectEditor>();
    EXPECT_FLOAT_EQ(shipped.SCALE_TIME, 0.3f);
    EXPECT_FLOAT_EQ(shipped.SCALE_TIME_DURATION, 0.4f);
    EXPECT_FLOAT_EQ(shipped.DELAY_AFTER_RESUME_SCALE, 1.0f);
}

TEST_F(ShippedEditors, TheWinCinematicShipsItsDefaults) {
    const auto shipped = Shipped<dungeon::DungeonWinEffectEditor>();
    EXPECT_FLOAT_EQ(shipped.SCALE_TIME, 0.3f);
    EXPECT_FLOAT_EQ(shipped.SCALE_TIME_DURATION, 0.4f);
    EXPECT_FLOAT_EQ(shipped.DELAY_AFTER_RESUME_SCALE, 1.0f);
    EXPECT_FLOAT_EQ(shipped.ZOOM_DURATION, 1.0f);
    EXPECT_FLOAT_EQ(shipped.ZOOM_AMOUNT, -2.3f);
    EXPECT_FLOAT_EQ(shipped.CAMERA_HORIZONTAL_FOLLOW_SMOOTNESS, 0.05f);
    EXPECT_FLOAT_EQ(shipped.CAMERA_OVERALL_OFFSET_X, 2.5f);
    EXPECT_FLOAT_EQ(shipped.DELAY_SHOW_UI_RESULT, 1.5f);
}

TEST_F(ShippedEditors, TheBossEntranceShipsItsDefaults) {
    const auto shipped = Shipped<dungeon::BossWarningEffectEditor>();
    EXPECT_FLOAT_EQ(shipped.MOVE_CAMERA_TO_BOSS_DURATION, 0.3f);
    EXPECT_FLOAT_EQ(shipped.HOLD_CAMERA_DURATION, 3.0f);
    EXPECT_FLOAT_EQ(shipped.HELlMAG_HOLD_CAMERA_DURATION, 5.0f);
    EXPECT_EQ(shipped.BOSS_ANIMATION_NAME, "Skill1");
    EXPECT_FLOAT_EQ(shipped.MOVE_CAMERA_BACK_TO_MAIN_CHARACTER_DURATION, 0.5f);
    EXPECT_FLOAT_EQ(shipped.DELAY_SHOW_BLACKMASK_WHEN_CAMERA_REACHED_TARGET, 1.5f);
    EXPECT_FLOAT_EQ(shipped.DELAY_SHOW_BOSS_NAME_WHEN_CAEMRA_REACHED_TARGET, 1.0f);
    EXPECT_FLOAT_EQ(shipped.SHOW_BLACK_MASK_DURATION, 0.3f);
    EXPECT_FLOAT_EQ(shipped.HIDE_BLACK_MASK_DURATION, 0.3f);
}

TEST_F(ShippedEditors, TheHeroDeathShipsItsDefaults) {
    const auto shipped = Shipped<dungeon::CharacterDeathEffectEditor>();
    EXPECT_FLOAT_EQ(shipped.SCALE_TIME, 0.3f);
    EXPECT_FLOAT_EQ(shipped.SCALE_TIME_DURATION, 0.4f);
    EXPECT_FLOAT_EQ(shipped.DELAY_AFTER_RESUME_SCALE, 1.0f);
    EXPECT_FLOAT_EQ(shipped.TWEEN_TEXT_HEIGHT_DURATION, 2.0f);
    EXPECT_FLOAT_EQ(shipped.TWEEN_TEXT_ALPHA_DURATION, 2.0f);
}

// The first check is what gives the 0.5 below its meaning: with a starting value of 0, a resource
// that left the field out would load as 0 and fail.
TEST_F(ShippedEditors, TheDuelOpeningTakesTheResourcesCameraReturn) {
    // A new component's return is 0; only the resource sets it.
    EXPECT_FLOAT_EQ(dungeon::ArenaStartEffectEditor{}.MOVE_CAMERA_BACK_TO_MAIN_CHARACTER_DURATION, 0.0f);
    const auto shipped = Shipped<dungeon::ArenaStartEffectEditor>();
    EXPECT_FLOAT_EQ(shipped.MOVE_CAMERA_TO_BOSS_DURATION, 0.7f);
    EXPECT_FLOAT_EQ(shipped.HOLD_CAMERA_DURATION, 5.0f);
    EXPECT_FLOAT_EQ(shipped.MOVE_CAMERA_BACK_TO_MAIN_CHARACTER_DURATION, 0.5f);
    EXPECT_FLOAT_EQ(shipped.DELAY_SHOW_BLACKMASK_WHEN_CAMERA_REACHED_TARGET, 2.5f);
    EXPECT_FLOAT_EQ(shipped.DELAY_SHOW_BOSS_NAME_WHEN_CAEMRA_REACHED_TARGET, 1.5f);
    EXPECT_FLOAT_EQ(shipped.SHOW_BLACK_MASK_DURATION, 1.0f);
    EXPECT_FLOAT_EQ(shipped.HIDE_BLACK_MASK_DURATION, 0.3f);
}

}  // namespace GAME_FILE_LOCAL
