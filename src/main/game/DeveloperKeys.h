#pragma once

namespace platform::engine {
class Input;
class Scene;
}  // namespace platform::engine

namespace app_main {

// The keys developer builds give the screens, once a frame: A, while the
// duel's rune choice waits for its pick, offers other runes with a new
// countdown; Space plays a memory shard's flight again from its start; M,
// in a battle, opens or closes the memory shard's spawn panel. The battle's
// own key bindings go on as they are; nothing in other builds.
void PressDeveloperKeys(const platform::engine::Scene& scene, const platform::engine::Input& input);

}  // namespace app_main
