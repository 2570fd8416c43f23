// The hub's top strip as the player sees it: the resource bar with all six
// counters and the player's data, and a dozen button badges polling their
// conditions, over the game's application context for 3,000 ticks of 20 ms.
// Reported per tick: time and heap allocations; beside it the same context
// ticking an empty scene.

#include <benchmark/benchmark.h>

#include "core/subsystems/ResourcesLoader.h"
#include "core_AllocationCounter.h"
#include "dungeon/setup/PopupCameraObject.h"
#include "helpers/PopupCamera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/ui/ShellWorld.h"
#include "ui/badges/MainSceneBadges.h"
#include "ui/resources/UserResourcesView.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

constexpr int kTicks = 3000;

template <class T>
void AddBadges(platform::engine::Scene& scene, platform::engine::SceneObject& parent, int count) {
    for (int i = 0; i < count; ++i) {
        platform::engine::SceneObject& button = scene.CreateObject("Badge", &parent);
        scene.CreateObject("On", &button);
        scene.CreateObject("Off", &button);
        auto& badge = button.AddComponent<T>();
        badge.icon_notify = button.GetChild(0)->Handle();
        badge.incon_not_notify = button.GetChild(1)->Handle();
    }
}

void BM_HubResourceBarAndBadges(benchmark::State& state) {
    ui_test::ShellWorld world;
    userdata::MainCharacterData& hero = world.Hero();
    hero.SetCrystal(12345, "bench");
    hero.SetStaminaKeyConfig(60, 300);
    hero.GetStaminaData().SetCurrentKey(12.5f);
    hero.SetVideoPointConfig(5, 0);
    auto& resources = *world.Binder().Get<core::ResourcesLoader>();
    platform::engine::SceneObject& camera =
        dungeon::PopupCameraObject(world.Scene(), resources, helpers::PopupCamera::UI_2);
    ui::InstantiateUserResourcesParameter bar(ui::UserResourcesLeftCornerType::User, camera.Handle(), nullptr, "");
    bar.SetResourcesType({ui::ResourceType::Crystal, ui::ResourceType::Soul, ui::ResourceType::Stamina,
                          ui::ResourceType::Vod, ui::ResourceType::SkillPoint, ui::ResourceType::ArenaKey});
    if (ui::InstantiateUserResourcesView(world.Binder(), bar) == nullptr) {
        state.SkipWithError("the resource bar cannot be made");
        return;
    }
    platform::engine::SceneObject& buttons = world.Scene().CreateObject("Buttons", &camera);
    AddBadges<ui::MainSceneBtnQuestNotify>(world.Scene(), buttons, 2);
    AddBadges<ui::MainSceneButtonEquipmentNotify>(world.Scene(), buttons, 2);
    AddBadges<ui::MainSceneButtonSkillNotify>(world.Scene(), buttons, 2);
    AddBadges<ui::ShopVendorNotify>(world.Scene(), buttons, 2);
    AddBadges<ui::CardShopNotify>(world.Scene(), buttons, 2);
    AddBadges<ui::EventPopupNotify>(world.Scene(), buttons, 2);
    world.Frames(10);  // labels written, the first checks made
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) world.Frames(1);
}
BENCHMARK(BM_HubResourceBarAndBadges)->Iterations(kTicks)->Unit(benchmark::kMicrosecond);

void BM_EmptySceneTick(benchmark::State& state) {
    ui_test::ShellWorld world;
    world.Frames(10);
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) world.Frames(1);
}
BENCHMARK(BM_EmptySceneTick)->Iterations(kTicks)->Unit(benchmark::kMicrosecond);

}  // namespace GAME_FILE_LOCAL
