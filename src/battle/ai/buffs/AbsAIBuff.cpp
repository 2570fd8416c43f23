/*
 * Runs the life cycle shared by all buffs: entry resets the state, applies the effect and
 * registers the buff, updates count its time, and exit takes the effect back where the class does
 * so.
 */
#include "battle/ai/buffs/AbsAIBuff.h"

#include "battle/ai/AIBattleServices.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/buffs/AIBuffComponent.h"
#include "battle/ai/log/GameAILog.h"
#include "core/ecs/Entity.h"

namespace battle {

AbsAIBuff::AbsAIBuff(NewMonsterAIComponent& aiComponent, const AIBuffConfig& config, const AIBattleServices& services)
    : aiComponent(&aiComponent), config(&config), services(&services) {}

const RecordTunables<AIBuffConfig, AbsAIBuff>& AbsAIBuff::Fields() {
    static const auto fields = RecordTunables<AIBuffConfig, AbsAIBuff>()
        .Copy("duration", &AIBuffConfig::duration, &AbsAIBuff::duration)
        .Copy("value", &AIBuffConfig::value, &AbsAIBuff::value);
    return fields;
}

core::Entity& AbsAIBuff::Self() const { return aiComponent->Self(); }

bool AbsAIBuff::IsExit() const {
    if (config->buffType == AIBuffType::PER_ACTION) return isExitByAction;
    // The component tests this before updating, so with duration 2 and steps of 0.5 the fourth
    // update brings time to 2 and the buff exits on the following pass.
    return duration > 0.0f && time >= duration;
}

void AbsAIBuff::Enter() {
    // One buff object can be entered many times, so the exit request and the time of the last run
    // must be cleared first; a stale request would end a PER_ACTION buff at once.
    hasExcute = true;
    isExitByAction = false;
    time = 0.0f;
    OnEnter();
    // shared_from_this() needs the buff to be owned by a shared pointer already, as CreateAIBuff
    // arranges; otherwise it throws.
    if (auto* component = Self().GetComponent<AIBuffComponent>()) component->AddBuff(shared_from_this());
    if (services->log != nullptr) {
        services->log->LogAIBuffDuration([this] { return "Enter buff: " + GetName(); });
    }
}

void AbsAIBuff::Update(float deltaTime) {
    if (config->buffType == AIBuffType::ONE_TIME && duration >= 0.0f) time += deltaTime;
    OnUpdate(deltaTime);
}

void AbsAIBuff::Exit() {
    OnExit();
    if (services->log != nullptr) {
        services->log->LogAIBuffDuration([this] { return "Exit buff: " + GetName(); });
    }
}

}  // namespace battle
