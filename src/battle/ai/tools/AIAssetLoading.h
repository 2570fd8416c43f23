#pragma once

#include "battle/ai/log/GameAILogTools.h"
#include "battle/ai/tools/AIEditorTools.h"
#include "platform/engine/Result.h"

namespace platform::engine {
class AssetStore;
}

namespace battle {

// The AI asset and the AI trace switches from the game's content (their
// resource paths are kept in the tools folder), or why they could not be
// read.
platform::engine::Result<AIEditorTools> LoadAIEditorTools(platform::engine::AssetStore& assets);
platform::engine::Result<GameAILogTools> LoadGameAILogTools(platform::engine::AssetStore& assets);

}  // namespace battle
