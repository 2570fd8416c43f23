/*
 * Ties the AI trace switches to their JSON keys and reads them from text.
 */
#include "battle/ai/log/GameAILogTools.h"

#include "platform/json/Mapper.h"

namespace battle {

const platform::json::FieldTable<GameAILogTools>& GameAILogTools::JsonFields() {
    // Built on the first call and shared by later ones. The keys are separate strings, so renaming
    // a member does not rename its key; AI_logDamgeTaken must keep this spelling to match texts
    // already written with it. A new switch needs its own line here.
    static const auto table = platform::json::FieldTable<GameAILogTools>("GameAILogTools")
        .Field("enable", &GameAILogTools::enable)
        .Field("AI_enableLog", &GameAILogTools::AI_enableLog)
        .Field("AI_logChangeState", &GameAILogTools::AI_logChangeState)
        .Field("AI_logCooldown", &GameAILogTools::AI_logCooldown)
        .Field("AI_logRecoveryTime", &GameAILogTools::AI_logRecoveryTime)
        .Field("AI_logTrigger", &GameAILogTools::AI_logTrigger)
        .Field("AI_logPrepare", &GameAILogTools::AI_logPrepare)
        .Field("AI_logDamgeTaken", &GameAILogTools::AI_logDamgeTaken)
        .Field("AI_logCurrentState", &GameAILogTools::AI_logCurrentState)
        .Field("AI_logBuffDuration", &GameAILogTools::AI_logBuffDuration);
    return table;
}

platform::engine::Result<GameAILogTools> GameAILogTools::Read(std::string_view text) {
    return platform::json::Read<GameAILogTools>(text);
}

}  // namespace battle
