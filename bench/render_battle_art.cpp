// One battle frame's drawing at 960x540 in the software renderer: 40
// fighters, 200 hit sparks and the fighters' health bars and damage
// numbers, drawn once as the shapes and labels and once as the art, posed
// by their clips (every fourth fighter by its skeleton's), from data/art/
// and the fighter models' own parts.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core_AllocationCounter.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/render/ArtLibrary.h"
#include "platform/render/OffscreenRenderDevice.h"
#include "platform/render/ShapeArt.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/WorldDrawPass.h"

namespace GAME_FILE_LOCAL {

using platform::render::ShapeRenderer;

constexpr int kFighters = 40;
constexpr int kSparks = 200;
constexpr int kWidth = 960;
constexpr int kHeight = 540;
const std::string kData = std::string(GAME_SOURCE_DIR) + "/data";

// A fighter model's shape component, as its template writes it.
platform::json::Json ModelShape(const std::string& group, const std::string& key) {
    std::ifstream in(kData + "/templates/Characters/Group_" + group + "/1/" + key + "_Prefab.json");
    const auto model = platform::json::Json::parse(in);
    for (const auto& child : model["children"]) {
        if (child["name"] == "Shape") return child["components"][0];
    }
    return {};
}

// Holds the scene, the pass that draws it and plain pointers to the parts that move. The pass may
// hold the address of the art member and the scene is built on the registry member, so a frame has
// to stay where it was constructed.
class BattleFrame {
public:
    explicit BattleFrame(bool withArt) : art(kData + "/art") {
        auto& eye = scene.CreateObject("Camera");
        eye.GetTransform().SetPosition({0.0f, 1.15f, -10.0f});
        eye.AddComponent<platform::engine::Camera>().SetFieldOfView(60.0f);
        const std::vector<platform::json::Json> looks{ModelShape("1", "1_1"), ModelShape("1002", "1002_1"),
                                                      ModelShape("1003", "1003_1"), ModelShape("4002", "4002_1")};
        // Four looks are dealt in turn, so each is worn by ten fighters. The skeleton fighters are
        // those with i % 4 == 2, which means they all wear the third look.
        for (int i = 0; i < kFighters; ++i) AddFighter(looks[i % looks.size()], i);
        // One art object is shared by all the sparks, while AddFighter makes a separate one for
        // each fighter.
        auto spark = std::make_shared<platform::render::ShapeArt>();
        spark->picture = "effects/spark_physical";
        for (int i = 0; i < kSparks; ++i) {
            auto& object = scene.CreateObject("Spark");
            // The sparks form 25 columns and 8 rows: i = 60 is column 10 of row 2, at (-2, 1.2).
            // Their z of -0.1 puts them slightly nearer to the camera, which stands at z = -10,
            // than the fighters at z = 0.
            object.GetTransform().SetPosition(
                {static_cast<float>(i % 25) * 0.8f - 10.0f, static_cast<float>(i / 25) * 0.5f + 0.2f, -0.1f});
            auto& shape = object.AddComponent<ShapeRenderer>();
            shape.shape = ShapeRenderer::Shape::Circle;
            shape.size = {0.5f, 0.5f};
            shape.color = {0.96f, 0.96f, 0.86f, 1.0f};
            shape.art = spark;
        }
        // Both runs build the same scene and load the same library; only handing the library to
        // the pass differs, so the gap between their times comes from drawing with the art.
        if (withArt) pass.SetArt(&art);
    }

    // The fighters' clips move on, then the world and the HUD are drawn.
    void Draw(platform::render::RenderDevice& device, float seconds) {
        // The poses must move before the pass draws, or the frame would show those of the previous
        // step.
        for (auto* clips : clips_) clips->Advance(seconds);
        for (auto* skeleton : skeletons_) skeleton->Advance(seconds);
        pass.Draw(scene, device);
        // The HUD goes straight to the device after the world, so it lands on top. Ten bars fill a
        // row: i = 23 has its bar at (310, 260), and the last row starts at y = 360, which keeps
        // them all within 960x540.
        for (std::size_t i = 0; i < fighters_.size(); ++i) {
            const platform::engine::Vector2 at{40.0f + static_cast<float>(i % 10) * 90.0f,
                                               60.0f + static_cast<float>(i / 10) * 100.0f};
            device.FillRect({at.x, at.y, 60.0f, 6.0f}, {0.1f, 0.1f, 0.1f, 1.0f});
            // Covers 45 of the 60 units of the dark bar beneath, a health of three quarters; it
            // has to be drawn second to be seen.
            device.FillRect({at.x, at.y, 45.0f, 6.0f}, {0.29f, 0.87f, 0.5f, 1.0f});
            // Half of the fighters, those with an even index, show a number. The span views the
            // one damage_ member, so no text is built per frame.
            if (i % 2 == 0) device.DrawText(std::span(&damage_, 1), {at.x, at.y - 24.0f, 60.0f, 20.0f}, {});
        }
    }

private:
    // Places a fighter in rows of ten, odd ones turned by 180 degrees, and gives it either a
    // skeleton or clips, then the joints and the shape. Index 6, for example, attacks (6 % 3 == 0)
    // on a skeleton (6 % 4 == 2).
    void AddFighter(const platform::json::Json& look, int index) {
        auto& model = scene.CreateObject("Fighter");
        model.GetTransform().SetPosition(
            {static_cast<float>(index % 10) * 2.2f - 10.0f, static_cast<float>(index / 10) * 0.3f, 0.0f});
        if (index % 2 == 1) model.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        const char* clip = index % 3 == 0 ? "Attack1" : "Run";
        if (index % 4 == 2) {
            // Every fourth fighter is on a skeleton, as the bosses are.
            auto& skeleton = scene.CreateObject("Skeleton", &model).AddComponent<platform::anim::SkeletonAnimation>(skeleton_);
            // Draw advances the skeletons itself through skeletons_, with the same step as the
            // clips.
            skeleton.SetDrivenByOwner(true);
            skeleton.State().SetAnimation(0, clip, true);
            skeletons_.push_back(&skeleton);
        } else {
            auto& clips = model.AddComponent<platform::anim::ClipAnimation>();
            // Both clips are added to each fighter under the names the skeleton data also uses, so
            // the one chosen name works in either branch.
            clips.AddClip("Run", 0.6f, true);
            clips.AddClip("Attack1", 0.6f, true);
            clips.Play(clip);
            // The address is kept for Draw, so the component must stay in the scene, at the same
            // place, for as long as the frame is drawn.
            clips_.push_back(&clips);
        }
        const float height = look["height"].get<float>();
        // The joints are scaled from the look's height: at a height of 2 the spine is at 1.1, the
        // head at 1.7 and the HeadPivot at 2.2. Only the hand is set off to the side.
        const std::pair<const char*, platform::engine::Vector3> joints[] = {
            {"All_joint", {0.0f, 0.0f, 0.0f}},           {"spine01_joint", {0.0f, height * 0.55f, 0.0f}},
            {"HeadPivot", {0.0f, height + 0.2f, 0.0f}},  {"body", {0.0f, height * 0.5f, 0.0f}},
            {"head", {0.0f, height * 0.85f, 0.0f}},      {"hand_r", {0.5f, height * 0.5f, 0.0f}}};
        for (const auto& [name, at] : joints) scene.CreateObject(name, &model).GetTransform().SetLocalPosition(at);
        auto& shapeObject = scene.CreateObject("Shape", &model);
        // Half the height up, level with the body joint.
        shapeObject.GetTransform().SetLocalPosition({0.0f, height * 0.5f, 0.0f});
        auto& shape = shapeObject.AddComponent<ShapeRenderer>();
        shape.size = {look["width"].get<float>(), height};
        shape.color = {0.19f, 0.44f, 0.88f, 1.0f};
        shape.label.text = look["label"].get<std::string>();
        shape.labelSize = 14;
        shape.art = std::make_shared<platform::render::ShapeArt>(platform::render::ReadShapeArt(look["art"]));
        fighters_.push_back(&model);
    }

    platform::render::ArtLibrary art;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::render::WorldDrawPass pass;
    std::vector<platform::anim::ClipAnimation*> clips_;
    // One set of clip data serves all the skeleton fighters. Its initialiser has run before the
    // constructor's body calls AddFighter, although it is declared below the scene.
    std::shared_ptr<const platform::anim::SkeletonData> skeleton_ = std::make_shared<const platform::anim::SkeletonData>(
        std::vector<platform::anim::SkeletonClip>{{"Run", 0.6f}, {"Attack1", 0.6f}}, 0.0f,
        std::vector<std::pair<std::pair<std::string, std::string>, float>>{});
    std::vector<platform::anim::SkeletonAnimation*> skeletons_;
    std::vector<platform::engine::SceneObject*> fighters_;
    platform::render::TextRun damage_{"1234"};
};

void DrawBattleFrames(benchmark::State& state, bool withArt) {
    auto device = platform::render::CreateOffscreenRenderDevice(kWidth, kHeight);
    // Without a device the benchmark is reported as an error and returns before its loop.
    if (!device.Ok()) {
        state.SkipWithError(device.ErrorMessage().c_str());
        return;
    }
    BattleFrame frame(withArt);
    // Warms the pictures, the glyphs and the lists.
    for (int i = 0; i < 3; ++i) frame.Draw(*device.Value(), 0.02f);
    // Comes after the warm-up frames, so their first-time allocations are over before the counter
    // is made.
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        // With clips of 0.6 seconds, a step of 0.02 takes 30 frames to go round, so the timed
        // frames pass through different poses.
        frame.Draw(*device.Value(), 0.02f);
        // Makes the compiler treat the drawn memory as read, so the writes of a frame are not
        // dropped.
        benchmark::ClobberMemory();
    }
}

void BM_BattleFrameShapes(benchmark::State& state) { DrawBattleFrames(state, false); }
BENCHMARK(BM_BattleFrameShapes)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameArt(benchmark::State& state) { DrawBattleFrames(state, true); }
BENCHMARK(BM_BattleFrameArt)->Unit(benchmark::kMicrosecond);

}  // namespace GAME_FILE_LOCAL
