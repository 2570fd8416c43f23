#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "battle/DungeonBlackBoardName.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "config/fighters/AbsHeroData.h"
#include "core/ecs/Entity.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/scene/DungeonService.h"
#include "main/game/GameRun.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/WorldDrawPass.h"
#include "platform/render/headless/RecordingRenderDevice.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiDrawPass.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

using Keys = battle::DungeonBlackBoardName;
using platform::engine::SceneObject;

// What the hero's corner of the screen showed in one frame once the hero was
// in the battle: the portrait's sprite, the hero's group, and whether a
// drawing of the frame holds the portrait's disc in its colour.
struct PortraitWatch {
    std::optional<int32_t> heroGroup;
    std::string portraitSprite;
    bool portraitDrawn = false;

    void AfterFrame(platform::engine::Scene& scene) {
        if (heroGroup) return;
        SceneObject* root = scene.FindRoot("DungeonContext");
        auto* view = root != nullptr ? root->GetComponent<dungeon::DungeonContextView>() : nullptr;
        dungeon::DungeonContext* context = view != nullptr ? view->GetContext() : nullptr;
        const auto board = context != nullptr ? context->Injection().TryGet<dungeon::DungeonService>() : nullptr;
        auto* hero = board ? board->GetEntry<core::Entity*>(Keys::MAIN_CHARACTER) : nullptr;
        const auto* args = hero != nullptr ? hero->GetComponent<battle::CacheTemplateArgsComponent>() : nullptr;
        SceneObject* camera = scene.FindRoot("UI_Camera1");
        SceneObject* portrait = camera != nullptr ? camera->FindDeepChild("Portrait") : nullptr;
        if (args == nullptr || !args->args || portrait == nullptr || !portrait->ActiveInHierarchy()) return;
        heroGroup = args->args->heroData->GroupId();
        const auto& sprite = *portrait->GetComponent<platform::ui::Sprite>();
        portraitSprite = sprite.spriteName;

        platform::render::RecordingRenderDevice device(960, 640);
        platform::render::WorldDrawPass world;
        platform::ui::UiDrawPass interface;
        platform::ui::DrawFrame(world, interface, scene, device);
        // The portrait's disc and its frame's, by colour: the portrait is drawn
        // at its size in the frame's (the screen may scale both).
        const auto& frame = *portrait->Parent()->GetComponent<platform::ui::Sprite>();
        const platform::engine::Color disc = sprite.DrawnColor(sprite.FinalAlpha());
        const platform::engine::Color frameDisc = frame.DrawnColor(frame.FinalAlpha());
        const platform::render::DrawCommand* drawnDisc = nullptr;
        for (const auto& command : device.Commands())
            if (command.kind == platform::render::DrawCommand::Kind::FillCircle && command.color == disc) drawnDisc = &command;
        if (drawnDisc == nullptr) return;
        for (const auto& command : device.Commands()) {
            if (command.kind != platform::render::DrawCommand::Kind::FillCircle || !(command.color == frameDisc)) continue;
            const bool sameCentre = std::abs(command.rect.Center().x - drawnDisc->rect.Center().x) < 0.5f &&
                                    std::abs(command.rect.Center().y - drawnDisc->rect.Center().y) < 0.5f;
            if (sameCentre && std::abs(drawnDisc->rect.width / command.rect.width - sprite.width / frame.width) < 0.01f)
                portraitDrawn = true;
        }
    }
};

// The node-1 battle as `game --headless` plays it: the hero's bar shows the
// portrait of the hero's group, and the drawn frame holds it.
TEST(HeroCornerInTheRunningGameTest, TheHeroBarShowsThePortraitOfTheHerosGroup) {
    test_support::TempFolder data;
    app_main::GameOptions options;
    options.headless = true;
    options.fast = true;
    // Straight into node 1, past the hub and the world map.
    options.node = 1;
    options.dataDir = (data.Path() / "save").string();
    options.frames = 120;
    PortraitWatch watch;
    std::ostringstream out;
    testing::internal::CaptureStderr();
    const int status = app_main::RunGame(options, std::filesystem::path(GAME_SOURCE_DIR) / "data", out,
                                         [&watch](platform::engine::Scene& scene) { watch.AfterFrame(scene); });
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(status, 0) << out.str() << err;
    ASSERT_TRUE(watch.heroGroup.has_value()) << "the hero never stood in the battle with its corner shown\n" << err;
    EXPECT_EQ(watch.portraitSprite, "avatar_char" + std::to_string(*watch.heroGroup));
    EXPECT_TRUE(watch.portraitDrawn) << "the portrait's disc is in the drawn frame";
    EXPECT_EQ(err.find("is not in atlas"), std::string::npos) << err;
}

}  // namespace GAME_FILE_LOCAL
