#pragma once

#include "dungeon/ports/SceneLoader.h"

namespace app {

// The look of the loading screen: `NoneDisplay` 0, `Static` 1, `Model` 2.
// The battle names it in its scene-loading port, so it is defined there.
using LoadingSceneType = dungeon::LoadingSceneType;

}  // namespace app
