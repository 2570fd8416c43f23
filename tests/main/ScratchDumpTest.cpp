/*
 * Runs the game headless for 600 frames, then prints the scene tree and the draw commands of that
 * last frame to stderr, to be read by eye.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <iostream>
#include <sstream>
#include "main/game/GameRun.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/FontMetrics.h"
#include "platform/render/WorldDrawPass.h"
#include "platform/render/headless/RecordingRenderDevice.h"
#include "platform/ui/UiDrawPass.h"
#include "platform/ui/Widget.h"
#include "support/platform/TempFolder.h"
namespace GAME_FILE_LOCAL {
void Dump(const platform::engine::SceneObject& o, int depth) {
    std::cerr << std::string(depth*2,' ') << o.Name() << (o.ActiveInHierarchy()?"":" [off]") << " L" << o.Layer();
    if (auto* w = o.GetComponent<platform::ui::Widget>()) std::cerr << " W" << w->Enabled() << " a" << w->FinalAlpha();
    std::cerr << "\n";
    // Checked after the print, so an object at depth 7 still gets its line but its children do
    // not: eight levels, 0 to 7.
    if (depth > 6) return;
    for (int i=0;i<o.ChildCount();++i) Dump(*o.GetChild(i), depth+1);
}
TEST(Scratch, Dump) {
    test_support::TempFolder data;
    app_main::GameOptions options; options.headless=true; options.fast=true; options.dataDir=(data.Path()/"s").string(); options.frames=600;
    int frame=0; std::ostringstream out;
    // Owns the metrics for the whole run; the UI pass in the callback gets just a raw pointer.
    auto fonts = platform::render::FontMetrics::Open();
    app_main::RunGame(options, std::filesystem::path(GAME_SOURCE_DIR)/"data", out, [&](platform::engine::Scene& scene){
        // Must match options.frames: with fewer frames the count never reaches 600 and nothing is
        // printed.
        if (++frame != 600) return;
        for (int i=0;i<scene.RootCount();++i) Dump(*scene.GetRoot(i),0);
        platform::render::RecordingRenderDevice rec(960,540);
        platform::render::WorldDrawPass world; platform::ui::UiDrawPass ui(fonts.Value().get());
        // Fills the recorder, so it has to come before the loop over its commands.
        platform::ui::DrawFrame(world, ui, scene, rec);
        for (auto& c : rec.Commands()) std::cerr << int(c.kind) << " " << c.rect.x << "," << c.rect.y << " " << c.rect.width << "x" << c.rect.height << " '" << c.text << "'\n";
    });
}
}
