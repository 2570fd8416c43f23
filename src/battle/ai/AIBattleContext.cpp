/*
 * Ties the AI of one battle to the services around it. The constructor only stores references, so
 * it copies nothing it is given. From reaches the context through the battle's blackboard, and the
 * two class-name methods turn a record's enum value into a class name through the tools' tables.
 */
#include "battle/ai/AIBattleContext.h"

#include <fmt/format.h>

#include "battle/ai/config/ActionConfig.h"
#include "battle/ai/tools/AIEditorTools.h"
#include "core/BlackBoard.h"
#include "core/Errors.h"
#include "helpers/EnumNames.h"
#include "skills/engine/BattleRandom.h"

namespace battle {

AIBattleContext::AIBattleContext(core::EntityWorld& world, skills::BattleRandom& random, ICallBack& input,
                                 const FighterSkillLookup& skills, const AIClassFamilies& classes,
                                 const AIEditorTools& tools)
    : world_(world), random_(random), input_(input), skills_(skills), classes_(classes), tools_(tools) {}

AIBattleContext& AIBattleContext::From(const core::BlackBoard& dungeonBlackBoard) {
    // The entry is a pointer, so the blackboard does not own the context.
    auto* context = dungeonBlackBoard.GetEntry<AIBattleContext*>(BLACKBOARD_NAME);
    if (context == nullptr) throw core::InvalidOperationError("The battle has no AI context");
    return *context;
}

// Draws from 0 up to and including the rate pass: 99 or more passes every time, a negative rate
// never, yet both still take a draw.
bool AIBattleContext::RatePasses(float rate) const {
    return rate >= static_cast<float>(random_.RandomRangeInteger(0, 100));
}

const std::string& AIBattleContext::ActionClassName(const ActionConfig& record) const {
    const ActionNameToClassConfig* row = tools_.GetActionNameToClassConfig(record.actionName);
    if (row == nullptr || row->className.empty()) {
        throw core::ArgumentError(
            fmt::format("The AI configuration names no class for the action {0}", helpers::EnumToString(record.actionName)));
    }
    // A reference into the tools' row, not a copy.
    return row->className;
}

const std::string& AIBattleContext::ConditionClassName(const ConditionConfig& record) const {
    const ConditionTypeToClassConfig* row = tools_.GetConditionTypeToClassConfig(record.type);
    if (row == nullptr || row->className.empty()) {
        throw core::ArgumentError(
            fmt::format("The AI configuration names no class for the condition {0}", helpers::EnumToString(record.type)));
    }
    return row->className;
}

}  // namespace battle
