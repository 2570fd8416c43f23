#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/DungeonBlackBoardName.h"
#include "battle/view/HUDMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/ui/HUDConfigInScene.h"
#include "dungeon/ui/hud/HUDPool.h"
#include "dungeon/ui/hud/HUDText.h"
#include "dungeon/ui/hud/HUDView.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/OffscreenRenderDevice.h"
#include "platform/render/WorldDrawPass.h"
#include "platform/render/headless/RecordingRenderDevice.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiDrawPass.h"
#include "support/app/ShippedNodeOneSetup.h"
#include "support/core/LogCapture.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

using Keys = battle::DungeonBlackBoardName;

bool Near(const platform::engine::Color& color, float r, float g, float b) {
    return std::abs(color.r - r) < 0.02f && std::abs(color.g - g) < 0.02f && std::abs(color.b - b) < 0.02f;
}

// The shipped node 1 set up as the game does it: the hero's HUD comes from
// the warmed pool, and a hit on the hero floats its number over a trailing
// health bar, drawn with the interface and written as a picture.
TEST(NodeOneFighterHudTest, AHitOnTheHeroShowsItsNumberAndHealthBarInTheDrawnFrame) {
    test_support::LogCapture log;
    app_test::ShippedNodeOneSetup setup;
    setup.Run();
    ASSERT_TRUE(setup.Finished()) << log.Text();
    dungeon::DungeonService& board = *setup.Board();
    ASSERT_NE(board.GetEntry<dungeon::HUDPool*>(Keys::HUD_ASSET_POOL), nullptr);
    const auto* hudSetup = board.GetEntry<dungeon::HUDConfigInScene*>(Keys::HUD_CONFIG_INSCENE);
    ASSERT_NE(hudSetup, nullptr);
    auto* hero = board.GetEntry<core::Entity*>(Keys::MAIN_CHARACTER);
    ASSERT_NE(hero, nullptr);
    auto* mediator = hero->GetComponent<battle::HUDMediatorComponent>();
    ASSERT_NE(mediator, nullptr);
    ASSERT_NE(mediator->View(), nullptr) << "the hero spawned after the pool got its HUD";

    mediator->ChangeHp(battle::ChangeHpParameter(config::DamageType::Physical, 84.0f, 0.5f * mediator->MaxHealth(),
                                                 mediator->MaxHealth(), false, false, false, false, false, true, 0.0f));
    for (int frame = 0; frame < 10; ++frame) setup.Scene().Update(0.02f);

    dungeon::HUDView* shown = nullptr;
    for (const auto& view : platform::engine::ComponentsInChildren<dungeon::HUDView>(*hudSetup->HUDRoot())) {
        if (view->IsVisible()) shown = view.get();
    }
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->damageText, nullptr);
    ASSERT_EQ(shown->damageText->LiveEntries().size(), 1u);
    EXPECT_EQ(shown->damageText->LiveEntries()[0].label->text, "-84") << "damage on the hero's side";

    platform::render::WorldDrawPass world;
    platform::ui::UiDrawPass interface;
    platform::render::RecordingRenderDevice device(1280, 720);
    platform::ui::DrawFrame(world, interface, setup.Scene(), device);
    EXPECT_NE(device.FindText("-84"), nullptr);
    bool barDrawn = false;
    for (const auto& command : device.Commands()) {
        if (command.kind == platform::render::DrawCommand::Kind::FillRect && Near(command.color, 0.824f, 0.235f, 0.235f))
            barDrawn = true;
    }
    EXPECT_TRUE(barDrawn) << "the health bar's foreground";

    test_support::TempFolder folder;
    auto offscreen = platform::render::CreateOffscreenRenderDevice(1280, 720);
    ASSERT_TRUE(offscreen.Ok()) << offscreen.ErrorMessage();
    platform::ui::DrawFrame(world, interface, setup.Scene(), *offscreen.Value());
    const auto file = folder.Path() / "hud.png";
    ASSERT_TRUE(offscreen.Value()->SavePng(file).Ok());
    const auto picture = test_support::PngPicture::Read(file);
    ASSERT_TRUE(picture.has_value());
    bool barPixel = false;
    for (int y = 0; y < picture->Height() && !barPixel; ++y) {
        for (int x = 0; x < picture->Width() && !barPixel; ++x) {
            const auto pixel = picture->At(x, y);
            barPixel = std::abs(pixel[0] - 210) <= 3 && std::abs(pixel[1] - 60) <= 3 && std::abs(pixel[2] - 60) <= 3;
        }
    }
    EXPECT_TRUE(barPixel) << "the bar's red is in the picture";
}

}  // namespace GAME_FILE_LOCAL
