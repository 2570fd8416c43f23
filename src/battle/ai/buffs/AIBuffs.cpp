/*
 * Builds buffs from their records and carries out their effects. CreateAIBuff picks the class and
 * copies the tunables, after which the base's Enter() calls OnEnter. The two bonus buffs attach a
 * modifier to the fighter's skill character and keep a pointer to it, so that OnExit can mark it
 * finished. The other three look up an action of the same fighter by actionId and change it once
 * at entry; their exits undo nothing.
 */
#include "battle/ai/buffs/AIBuffs.h"

#include "battle/ai/AIBattleServices.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/AbsAction.h"
#include "core/ecs/Entity.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/kinds/ModifierInfos.h"

namespace battle {
namespace {

using Record = AIBuffConfig;

// A nominal duration for a bonus that only its buff ends.
constexpr float kBonusUntilTheBuffEnds = 99999.0f;

// The fighter as modifiers reach it and its skill character; false when the
// battle or the fighter has none, and then no bonus is attached.
bool BonusTarget(const AIBattleServices& services, core::Entity& self, skills::ModifierEntity*& entity,
                 skills::Character*& character) {
    // Both out parameters are written on every path, null where something is lacking, so callers
    // need to test only the result.
    const auto* skillComponent = self.GetComponent<skills::SkillComponent>();
    entity = services.modifierWorld == nullptr ? nullptr : services.modifierWorld->GetEntity(self.Id());
    character = skillComponent == nullptr ? nullptr : &skillComponent->Character();
    return entity != nullptr && character != nullptr;
}

// A null modifier is normal here: OnEnter attaches none when BonusTarget fails, yet the buff still
// exits later. The finish flag must be set before reset(), because afterwards the buff can no
// longer reach the modifier.
template <typename Modifier>
void FinishBonus(std::shared_ptr<Modifier>& modifier) {
    if (!modifier) return;
    modifier->ForceExit();
    modifier.reset();
}

}  // namespace

// The base's list is taken in through Members because TunedAIBuff::MapValue applies this list
// alone; without it duration and value would stay 0.
const RecordTunables<Record, AIDamageBuff>& AIDamageBuff::Fields() {
    static const auto fields = RecordTunables<Record, AIDamageBuff>().Members(AbsAIBuff::Fields());
    return fields;
}

void AIDamageBuff::OnEnter() {
    skills::ModifierEntity* entity = nullptr;
    skills::Character* character = nullptr;
    if (!BonusTarget(*services, Self(), entity, character)) return;
    const bool perAction = config->buffType == AIBuffType::PER_ACTION;
    // The buff counts its own seconds, so a ONE_TIME record of 5 seconds also gets the long
    // nominal time and is ended by OnExit. Only a ONE_TIME record with duration 0 passes 0. The
    // modifier's IsFinish() looks at its flag alone, not at this number.
    const float nominal = perAction || config->duration != 0.0f ? kBonusUntilTheBuffEnds : 0.0f;
    // The value is a percentage and the modifier takes a fraction: 20 becomes 0.2.
    attackModifier = std::make_shared<AIDamageModifier>(
        std::make_unique<skills::DefaultAttackInfo>(1.0f, nominal, value / 100.0f, true), *entity);
    character->AddModifier(attackModifier);
}

void AIDamageBuff::OnExit() { FinishBonus(attackModifier); }

const RecordTunables<Record, AIMovementSpeedBuff>& AIMovementSpeedBuff::Fields() {
    static const auto fields = RecordTunables<Record, AIMovementSpeedBuff>().Members(AbsAIBuff::Fields());
    return fields;
}

void AIMovementSpeedBuff::OnEnter() {
    skills::ModifierEntity* entity = nullptr;
    skills::Character* character = nullptr;
    if (!BonusTarget(*services, Self(), entity, character)) return;
    // With duration 0 a ONE_TIME buff never ends by time, so its bonus gets the long nominal time,
    // as a PER_ACTION one does. Any other ONE_TIME record passes its own duration, but the finish
    // flag set by OnExit is still what IsFinish() reports.
    const bool untilTheBuffEnds = config->buffType == AIBuffType::PER_ACTION || duration == 0.0f;
    const float nominal = untilTheBuffEnds ? kBonusUntilTheBuffEnds : config->duration;
    movementSpeedModifier = std::make_shared<AIMovementSpeedModifier>(
        std::make_unique<skills::DefaultMovementSpeedInfo>(1.0f, nominal, value / 100.0f, false, false), *entity);
    character->AddModifier(movementSpeedModifier);
}

void AIMovementSpeedBuff::OnExit() { FinishBonus(movementSpeedModifier); }

const RecordTunables<Record, AIPointReduceBuff>& AIPointReduceBuff::Fields() {
    static const auto fields = RecordTunables<Record, AIPointReduceBuff>()
        .Members(AbsAIBuff::Fields())
        .Copy("action", &Record::action, &AIPointReduceBuff::action)
        .Copy("actionId", &Record::actionId, &AIPointReduceBuff::actionId);
    return fields;
}

void AIPointReduceBuff::OnEnter() {
    AbsAction* target = aiComponent->GetAction(actionId);
    // The cut is a share of the drawn starting points, not of the current ones, and the test
    // guards only the state before it. With value 50, a draw of 80 and 30 points left, the result
    // is 30 - 40 = -10; a further buff then leaves the action alone.
    if (target != nullptr && target->point > 0.0f) target->point -= value / 100.0f * target->randomBasicPoint;
}

const RecordTunables<Record, AIResetPointBuff>& AIResetPointBuff::Fields() {
    static const auto fields = RecordTunables<Record, AIResetPointBuff>()
        .Members(AbsAIBuff::Fields())
        .Copy("action", &Record::action, &AIResetPointBuff::action)
        .Copy("actionId", &Record::actionId, &AIResetPointBuff::actionId);
    return fields;
}

void AIResetPointBuff::OnEnter() {
    // An actionId the fighter has no action for is passed over silently.
    if (AbsAction* target = aiComponent->GetAction(actionId)) target->ResetPoint();
}

const RecordTunables<Record, AIIncreaseLocalCooldownBuff>& AIIncreaseLocalCooldownBuff::Fields() {
    static const auto fields = RecordTunables<Record, AIIncreaseLocalCooldownBuff>()
        .Members(AbsAIBuff::Fields())
        .Copy("action", &Record::action, &AIIncreaseLocalCooldownBuff::action)
        .Copy("actionId", &Record::actionId, &AIIncreaseLocalCooldownBuff::actionId)
        .Copy("cooldown", &Record::cooldown, &AIIncreaseLocalCooldownBuff::cooldown);
    return fields;
}

void AIIncreaseLocalCooldownBuff::OnEnter() {
    if (AbsAction* target = aiComponent->GetAction(actionId)) target->IncreaseLocalCooldown(cooldown);
}

// The buff keeps pointers to all three arguments, so they must outlive it. A buffName outside the
// cases gives a null result, which the caller has to expect.
std::shared_ptr<AbsAIBuff> CreateAIBuff(NewMonsterAIComponent& aiComponent, const AIBuffConfig& config,
                                        const AIBattleServices& services) {
    std::shared_ptr<AbsAIBuff> buff;
    switch (config.buffName) {
        case AIBuffName::DAMAGE: buff = std::make_shared<AIDamageBuff>(aiComponent, config, services); break;
        case AIBuffName::POINT_REDUCE: buff = std::make_shared<AIPointReduceBuff>(aiComponent, config, services); break;
        case AIBuffName::MOVEMENT_SPEED:
            buff = std::make_shared<AIMovementSpeedBuff>(aiComponent, config, services);
            break;
        case AIBuffName::RESET_POINT: buff = std::make_shared<AIResetPointBuff>(aiComponent, config, services); break;
        case AIBuffName::INCREASE_COOLDOWN:
            buff = std::make_shared<AIIncreaseLocalCooldownBuff>(aiComponent, config, services);
            break;
    }
    // Done here and not in the base constructor, where a virtual call would not yet reach the
    // derived class's MapValue.
    if (buff) buff->MapValue();
    return buff;
}

}  // namespace battle
