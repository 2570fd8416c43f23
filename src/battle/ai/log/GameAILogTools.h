#pragma once

#include <string_view>

#include "platform/engine/Result.h"
#include "platform/json/FieldTable.h"

namespace battle {

// The switches of the AI's developer trace, one per kind of line.
struct GameAILogTools {
    static constexpr const char* kResourcePath = "ScriptableObject/GameAILog";

    bool enable = false;
    bool AI_enableLog = false;
    bool AI_logChangeState = false;
    bool AI_logCooldown = false;
    bool AI_logRecoveryTime = false;
    bool AI_logTrigger = false;
    bool AI_logPrepare = false;
    bool AI_logDamgeTaken = false;
    bool AI_logCurrentState = false;
    bool AI_logBuffDuration = false;

    // The switches read from their text, or the reason they could not be read.
    static platform::engine::Result<GameAILogTools> Read(std::string_view text);
    static const platform::json::FieldTable<GameAILogTools>& JsonFields();
};

}  // namespace battle
