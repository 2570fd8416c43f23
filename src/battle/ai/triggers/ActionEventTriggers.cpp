/*
 * Connects triggers to the action events of their fighter's AI component. Build first copies the
 * record's tunables, then Subscribe registers a callback, and from then on the work happens when
 * the event fires. The callbacks capture the trigger itself, so they must be unsubscribed before
 * it goes, which the base destructor does.
 */
#include "battle/ai/triggers/ActionEventTriggers.h"

#include "battle/ai/AIBattleContext.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/AbsAction.h"
#include "skills/engine/BattleRandom.h"

namespace battle {

using Record = ActionTriggerConfig;

const RecordTunables<Record, AfterActionTrigger>& AfterActionTrigger::Fields() {
    static const auto fields = RecordTunables<Record, AfterActionTrigger>()
        .Members(AbsTrigger::Fields())
        .Copy("pointDeduct", &Record::pointDeduct, &AfterActionTrigger::pointDeduct)
        .Copy("actionId", &Record::actionId, &AfterActionTrigger::actionId)
        .Copy("resetCooldown", &Record::resetCooldown, &AfterActionTrigger::resetCooldown)
        .Copy("newCooldown", &Record::newCooldown, &AfterActionTrigger::newCooldown);
    return fields;
}

void AfterActionTrigger::Subscribe() {
    Listen(aiComponent->On_ExitAction, [this](AbsAction& exited) {
        if (exited.id != actionId || exited.isInterupt || !OwnActionEnabled()) return;
        ReducePoint(pointDeduct);
        // The cooldown is only ever extended. At life time 10 with newCooldown 3, a recovery
        // ending at 12 is reset, while one ending at 15 stays.
        if (resetCooldown && action->timeToFinishRecovery <= aiComponent->GetLifeTime() + newCooldown) {
            action->SetNewTimeToFinishLocalCooldown(newCooldown);
        }
    });
}

const RecordTunables<Record, OnExcuteActionTrigger>& OnExcuteActionTrigger::Fields() {
    static const auto fields = RecordTunables<Record, OnExcuteActionTrigger>()
        .Members(AbsTrigger::Fields())
        .Copy("rate", &Record::rate, &OnExcuteActionTrigger::rate)
        .Copy("actionId", &Record::actionId, &OnExcuteActionTrigger::actionId)
        .Copy("pointDeduct", &Record::pointDeduct, &OnExcuteActionTrigger::pointDeduct);
    return fields;
}

void OnExcuteActionTrigger::Subscribe() {
    Listen(aiComponent->On_ExcuteAction, [this](AbsAction& started) {
        if (started.id != actionId || !OwnActionEnabled()) return;
        // The draw comes after the id and enabled tests, so unrelated actions use up no random
        // number.
        if (RatePasses(rate)) ReducePoint(pointDeduct);
    });
}

const RecordTunables<Record, OnRunActionTrigger>& OnRunActionTrigger::Fields() {
    static const auto fields = RecordTunables<Record, OnRunActionTrigger>()
        .Members(AbsTrigger::Fields())
        .Copy("rate", &Record::rate, &OnRunActionTrigger::rate)
        .Copy("actionId", &Record::actionId, &OnRunActionTrigger::actionId)
        .Copy("pointDeduct", &Record::pointDeduct, &OnRunActionTrigger::pointDeduct);
    return fields;
}

void OnRunActionTrigger::Subscribe() {
    Listen(aiComponent->On_RunAction, [this](AbsAction& running) {
        if (running.id != actionId || !OwnActionEnabled()) return;
        // This is a float draw, unlike RatePasses: a rate of 100 passes each time, and 25 about a
        // quarter of the time.
        if (aiComponent->Context().Random().RandomRange(0.0f, 100.0f) <= rate) ReducePoint(pointDeduct);
    });
}

void ResetPointTrigger::Subscribe() {
    Listen(aiComponent->On_ExcuteAction, [this](AbsAction& started) {
        // Actions are compared by address, not by id, so the own action's start leaves its points
        // alone. The reset happens even while the own action is not enabled.
        if (&started != action) action->ResetPoint();
    });
}

}  // namespace battle
