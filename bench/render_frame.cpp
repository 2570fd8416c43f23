// One busy frame of the world: 200 shapes, 50 of them labelled, drawn by the
// world pass into the headless recording and into the software renderer a
// screenshot uses.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core_AllocationCounter.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/OffscreenRenderDevice.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/WorldDrawPass.h"
#include "platform/render/headless/RecordingRenderDevice.h"

namespace GAME_FILE_LOCAL {

using platform::render::ShapeRenderer;

constexpr int kShapes = 200;
constexpr int kLabelEvery = 4;  // 50 labels
constexpr int kWidth = 960;
constexpr int kHeight = 540;

// Fighters, pickups and props spread over the battle camera's view.
class BusyScene {
public:
    BusyScene() {
        auto& eye = scene.CreateObject("Camera");
        eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        auto& camera = eye.AddComponent<platform::engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5.0f);
        for (int i = 0; i < kShapes; ++i) {
            auto& object = scene.CreateObject("Shape" + std::to_string(i));
            // Twenty columns and ten rows, from (-8, -4.5) to (7.2, 3.6). The spacing of 0.8 by
            // 0.9 is wider than the 0.6 shapes, so neighbours do not overlap. For example, i = 47
            // is a circle at (-2.4, -2.7) with z = 2.
            object.GetTransform().SetPosition(
                {static_cast<float>(i % 20) * 0.8f - 8.0f, static_cast<float>(i / 20) * 0.9f - 4.5f,
                 static_cast<float>(i % 3)});
            auto& shape = object.AddComponent<ShapeRenderer>();
            shape.shape = i % 2 == 0 ? ShapeRenderer::Shape::Rect : ShapeRenderer::Shape::Circle;
            shape.size = {0.6f, 0.6f};
            // Red climbs from 0.2 to 0.996 at i = 199, so it stays below 1 and each shape has a
            // colour of its own.
            shape.color = {0.2f + 0.004f * static_cast<float>(i), 0.5f, 0.8f, 1.0f};
            // Orders repeat every five shapes and depths every three, so neighbours in the list
            // differ in both and 15 combinations occur.
            shape.sortingOrder = i % 5;
            // Multiples of four are even, so only rectangles carry labels; the number makes each
            // text different.
            if (i % kLabelEvery == 0) shape.label.text = "Goblin " + std::to_string(i);
        }
    }

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::render::WorldDrawPass pass;
};

// Draws one unchanging scene again and again with the same pass, so the two devices are timed on
// equal work.
void DrawFrames(benchmark::State& state, platform::render::RenderDevice& device) {
    BusyScene world;
    world.pass.Draw(world.scene, device);  // warms the glyphs and the lists
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        world.pass.Draw(world.scene, device);
        benchmark::ClobberMemory();
    }
}

void BM_RenderFrameRecording(benchmark::State& state) {
    platform::render::RecordingRenderDevice device(kWidth, kHeight);
    DrawFrames(state, device);
}
BENCHMARK(BM_RenderFrameRecording);

void BM_RenderFrameSoftware(benchmark::State& state) {
    auto device = platform::render::CreateOffscreenRenderDevice(kWidth, kHeight);
    if (!device.Ok()) {
        state.SkipWithError(device.ErrorMessage().c_str());
        return;
    }
    // The device stays owned by the result in this function, which outlives the loop that draws
    // into it.
    DrawFrames(state, *device.Value());
}
BENCHMARK(BM_RenderFrameSoftware)->Unit(benchmark::kMicrosecond);

}  // namespace GAME_FILE_LOCAL
