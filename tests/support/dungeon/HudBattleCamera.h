#pragma once

namespace platform::engine {
class Camera;
class Scene;
}  // namespace platform::engine

namespace dungeon_test {

// The battle camera fighter HUDs are followed through in HUD tests: at
// (0, 0, -10), orthographic, seeing x and y from -5 to 5, so a head at
// (2.5, 1.25) sits at 3/4 of the view's width and 5/8 of its height.
platform::engine::Camera& AddHudBattleCamera(platform::engine::Scene& scene);

}  // namespace dungeon_test
