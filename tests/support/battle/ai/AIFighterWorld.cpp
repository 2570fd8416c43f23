/*
 * Sets up and drives small AI battles whose outgoing input is recorded rather than played. The
 * constructor ties the map, draws, recorder, class families and name rows into one AI context and
 * switches on the AI system. Fighters are then added with health and, for mobs, a started AI. Time
 * moves on in two ways: Step runs the whole world, while Process drives a single action by hand;
 * both advance the recorder's step number, so requests can be looked up by step. The static
 * functions at the end make the records that tests build mobs from.
 */
#include "support/battle/ai/AIFighterWorld.h"

#include <utility>

#include "battle/ai/AIClassFamilies.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/NewMonsterAISystem.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/buffs/AIBuffComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/camera/CameraComponent.h"
#include "battle/damage/HealthComponent.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/Entity.h"

namespace battle::testing {

// Reads the kept list, so it finds nothing for requests that came in while keep was off. Several
// requests of one step come back in the order they were sent.
std::vector<ActionType> RecordingAIInput::In(int32_t atStep) const {
    std::vector<ActionType> types;
    for (const Sent& request : sent) {
        if (request.step == atStep) types.push_back(request.actionType);
    }
    return types;
}

std::vector<ActionType> RecordingAIInput::Types() const {
    std::vector<ActionType> types;
    for (const Sent& request : sent) types.push_back(request.actionType);
    return types;
}

// The rows tie enum values to class names as plain strings. An action or condition type without a
// row here has no class name in these tools.
AIEditorTools ShippedClassNameTools() {
    AIEditorTools tools;
    const std::pair<ActionName, const char*> actions[] = {
        {ActionName::FORWARD, "MoveForwardAction"},
        {ActionName::MOVE_BACKWARD, "MoveBackwardAction"},
        {ActionName::MOVE_FORWARD2, "MoveForward2Action"},
        {ActionName::MOVE_BACKWARD2, "MoveBackward2Action"},
        {ActionName::MOVE_FORWARD_DOWN, "MoveForwardDownAction"},
        {ActionName::MOVE_FORWARD_UP, "MoveForwardUpAction"},
        {ActionName::MOVE, "MoveAction"},
        {ActionName::SEEK, "SeekAction"},
        {ActionName::RUN_AROUND, "RunAroundAction"},
        {ActionName::ROTATE, "RotateAction"},
        {ActionName::TURN, "TurnAction"},
        {ActionName::ATTACK, "AttackAction"},
        {ActionName::MELEE_ATTACK_ON_AIR, "MeleeAttackOnAirAction"},
        {ActionName::CUSTOM_ACTION, "CustomAction"},
        {ActionName::CASTSKILL_1, "CastSkill1Action"},
        {ActionName::CASTSKILL_2, "CastSkill2Action"},
        {ActionName::CASTSKILL_3, "CastSkill3Action"},
        {ActionName::CASTSKILL_4, "CastSkill4Action"},
        {ActionName::CASTSKILL_5, "CastSkill5Action"},
        {ActionName::CASTSKILL_6, "CastSkill6Action"},
        {ActionName::CASTSKILL_7, "CastSkill7Action"},
        {ActionName::CASTSKILL_8, "CastSkill8Action"},
        {ActionName::CASTSKILL_9, "CastSkill9Action"},
        {ActionName::CASTSKILL_10, "CastSkill10Action"},
        {ActionName::CASTSKILL_11, "CastSkill11Action"},
        {ActionName::CASTSKILL_12, "CastSkill12Action"},
        {ActionName::MCCASTSKILL_1, "McCastSkill1Action"},
        {ActionName::MCCASTSKILL_2, "McCastSkill2Action"},
        {ActionName::MCCASTSKILL_3, "McCastSkill3Action"},
        {ActionName::MCCASTSKILL_4, "McCastSkill4Action"},
        {ActionName::MCCASTSKILL_5, "McCastSkill5Action"},
        {ActionName::MCCASTSKILL_6, "McCastSkill6Action"},
        {ActionName::MCCASTSKILL_7, "McCastSkill7Action"},
        {ActionName::MCCASTSKILL_8, "McCastSkill8Action"},
        {ActionName::MCCASTSKILL_9, "McCastSkill9Action"},
        {ActionName::MCCASTSKILL_10, "McCastSkill10Action"},
        {ActionName::MCCASTSKILL_11, "McCastSkill11Action"},
        {ActionName::MCCASTSKILL_12, "McCastSkill12Action"},
        {ActionName::MCCASTSKILL_13, "McCastSkill13Action"},
        {ActionName::NORMAL, "NormalAction"},
        {ActionName::RAGE, "RageAction"},
        {ActionName::BERSERK, "BerserkAction"},
        {ActionName::FURY, "FuryAction"},
        {ActionName::FORTIFY, "FortifyAction"},
        {ActionName::VULNERABLE, "VulnerableAction"},
        {ActionName::STUN, "StunAction"},
        {ActionName::IMMUNITY, "ImmunityAction"},
        {ActionName::DASH, "DashAction"},
        {ActionName::DASH_LEFT_TARGET, "DashLeftTargetAction"},
        {ActionName::DASH_JUMP, "DashJumpAction"},
        {ActionName::DASH_ATTACK, "DashAttackAction"},
        {ActionName::DOUBLE_JUMP, "DouleJumpAction"},
        {ActionName::DOUBLE_JUMP_ATTACK, "DoubleJumpAttackAction"},
        {ActionName::EVADE_SKILL, "EvadeSkillAction"},
        {ActionName::BEE_FORWARD, "BeeMoveForwardAction"},
        {ActionName::BEE_BACKWARD, "BeeMoveBackwardAction"},
        {ActionName::FLY_ACTION, "FlyAction"},
        {ActionName::FLY_IDLE, "FlyIdleAction"},
        {ActionName::FLIER_FORWARD, "FlierForwardAction"},
        {ActionName::FLIER_BACKWARD, "FlierBackwardAction"},
    };
    for (const auto& [name, className] : actions) {
        ActionNameToClassConfig row(name);
        row.className = className;
        tools.ActionNameToClassConfigs.push_back(row);
    }
    ConditionTypeToClassConfig duration(ConditionType::DURATION);
    duration.className = "DurationCondition";
    tools.ConditionTypeToClassConfigs.push_back(duration);
    ConditionTypeToClassConfig inDanger(ConditionType::IN_DANGEROUS_AREA);
    inDanger.className = "InDangerousAreaCondition";
    tools.ConditionTypeToClassConfigs.push_back(inDanger);
    // TARGET_IN_RANGE goes to the test's own condition class, so a record of that type gets an
    // answer the test controls instead of a distance check.
    ConditionTypeToClassConfig scripted(ConditionType::TARGET_IN_RANGE);
    scripted.className = "ScriptedCondition";
    tools.ConditionTypeToClassConfigs.push_back(scripted);
    return tools;
}

namespace {

// Adds the test condition to the shipped families. It is registered with the namespace in front,
// while the row in the tools carries the bare class name, as the other rows do.
AIClassFamilies TestFamilies() {
    AIClassFamilies families = AIClassFamilies::Shipped();
    families.conditions.Register<ScriptedCondition>(
        std::string(AIClassFamilies::CONDITION_NAMESPACE) + ".ScriptedCondition");
    return families;
}

}  // namespace

// The context is built over the map's world and skills, the draws, the input, the families and the
// tools, so all of these must stay declared above it in the class. The system is stored in the
// world's system manager; the member is only a reference to it.
AIFighterWorld::AIFighterWorld(int32_t seed)
    : draws(seed),
      families(TestFamilies()),
      context(map.world, draws, input, map.skills, families, tools),
      system(map.world.SystemManager().SetSystem(std::make_unique<NewMonsterAISystem>(), core::GameLoopType::Update, 2)) {
    system.enableUpdate = true;
    AIBattleServices services;
    services.observer = &observer;
    context.SetServices(services);
}

void AIFighterWorld::Step(int steps) {
    for (int i = 0; i < steps; ++i) {
        // Raised before the world moves, so input sent during the first step is filed under 1.
        // Requests sent before any step carry 0.
        ++input.step;
        map.Step();
    }
}

namespace {

// Gives 100 HP through the abilities. The rows come from the world's own member, which is declared
// before the map and so outlives the map's fighters.
void GiveHealth(core::Entity& fighter, config::AbsHeroData& rows) {
    config::EntityAbilities abilities;
    abilities.HP = 100;
    fighter.AddComponent(HealthComponent(rows, abilities, nullptr));
}

}  // namespace

// The hero gets health but no AI, so it acts only when the test moves it; GiveAI can add one
// later.
core::Entity& AIFighterWorld::AddHero(platform::engine::Vector3 position) {
    core::Entity& hero = map.AddFighter(position);
    hero.SetGroup("a");
    hero.SetTag("m");
    GiveHealth(hero, rows);
    return hero;
}

core::Entity& AIFighterWorld::AddMob(platform::engine::Vector3 position, std::vector<ActionConfig> records,
                                     NewAIAdvanceConfig advance) {
    core::Entity& mob = map.AddFighter(position);
    mob.SetGroup("e");
    // Health goes on before the AI, because GiveAI starts the AI before it returns.
    GiveHealth(mob, rows);
    GiveAI(mob, std::move(records), std::move(advance));
    return mob;
}

// The buff holder is added first, so it is already on the fighter when the AI is built and
// started. The records and the advance settings are moved into shared const objects, so they can't
// be changed through the arguments afterwards.
NewMonsterAIComponent& AIFighterWorld::GiveAI(core::Entity& fighter, std::vector<ActionConfig> records,
                                              NewAIAdvanceConfig advance) {
    fighter.AddComponent(AIBuffComponent());
    auto& ai = fighter.AddComponent(
        NewMonsterAIComponent(context, fighter, std::make_shared<const std::vector<ActionConfig>>(std::move(records)),
                              std::make_shared<const NewAIDelayEnableConfig>("test"),
                              std::make_shared<const NewAIAdvanceConfig>(std::move(advance)), "test", {}));
    // Started through the reference AddComponent returned, that is, on the component the fighter
    // holds and not on the temporary it was made from.
    ai.Start();
    return ai;
}

// The fighter must have been given an AI: the pointer is dereferenced without a check.
NewMonsterAIComponent& AIFighterWorld::AI(core::Entity& mob) { return *mob.GetComponent<NewMonsterAIComponent>(); }

// Needs an AI with at least one action, since front() on an empty list is undefined.
AbsAction& AIFighterWorld::FirstAction(core::Entity& mob) { return *AI(mob).Actions().front(); }

float AIFighterWorld::X(const core::Entity& fighter) const {
    return fighter.GetComponent<CharacterMediatorComponent>()->Position().x;
}

// Moves the fighter at once through its mediator, with z set to 0; no step is run.
void AIFighterWorld::PlaceAt(core::Entity& fighter, float x, float y) {
    fighter.GetComponent<CharacterMediatorComponent>()->SetPosition({x, y, 0.0f});
}

// The action is made current before its state changes, so code run by the change already finds it
// as the AI's current action. No scoring or trigger is consulted here.
void AIFighterWorld::Wake(AbsAction& action) {
    action.GetAIComponent().currentAction = &action;
    action.SetAwakeState(false);
}

// Neither the world nor its systems step here: only this action and its AI's clock move on. The
// clock is raised first, so in the first round from a fresh AI the action sees a lifeTime of
// kStep, not 0. The step number carries on from earlier Step calls: after Step(3), the first round
// here is step 4.
void AIFighterWorld::Process(AbsAction& action, int steps) {
    for (int i = 0; i < steps; ++i) {
        ++input.step;
        action.GetAIComponent().lifeTime += kStep;
        action.Process(kStep);
    }
}

// Each call makes a new camera entity, and the context is pointed at the newest one. The
// boundaries are set before the context learns of the camera. Left and right are both marked as
// set, with their x values.
void AIFighterWorld::AddCamera(float left, float right) {
    core::Entity& camera = map.world.CreateEntity();
    CameraBoundariesData bounds;
    bounds.SetLeftPoint(true, left);
    bounds.right = {true, right};
    camera.AddComponent(CameraComponent(board)).SetBoundaries(bounds, false);
    context.SetCameraEntity(&camera);
}

// Sets current health to 0 and does nothing more: the entity is not removed here, and no step is
// run.
void AIFighterWorld::Kill(core::Entity& fighter) { fighter.GetComponent<HealthComponent>()->SetCurHealth(0); }

// The zero ranges replace whatever the ActionConfig constructor sets, so a test starts from known
// values. Callers that need a spread write over them afterwards, as the mixed records do.
ActionConfig AIFighterWorld::Record(ActionName name, int32_t id) {
    ActionConfig record("test", name);
    record.id = id;
    record.basicPoint = {0.0f, 0.0f};
    record.originalStartupTime = {0.0f, 0.0f};
    return record;
}

// The four records have the distinct ids 1 to 4. Only the cast and the attack set a score, 3
// against 2; walk and retreat keep the default one. Several fields are ranges with different ends,
// such as the walk's duration of 0.5 to 1.5.
std::vector<ActionConfig> AIFighterWorld::MixedMobRecords() {
    ActionConfig walk = Record(ActionName::FORWARD, 1);
    walk.range = {1.0f, 2.0f};
    walk.originalDuration = {0.5f, 1.5f};
    walk.globalCooldown = 0.2f;
    ActionConfig cast = Record(ActionName::CASTSKILL_1, 2);
    cast.score = 3.0f;
    cast.hasTargetInRangeX = 6.0f;
    cast.cooldownAllSkill = 2.0f;
    cast.originalStartupTime = {0.1f, 0.3f};
    ActionConfig attack = Record(ActionName::ATTACK, 3);
    attack.score = 2.0f;
    // Replaces the (0, 0) that Record set, so of the four only the attack has starting points that
    // can differ from 0.
    attack.basicPoint = {0.0f, 20.0f};
    attack.originalLocalCooldown = 0.5f;
    attack.trigger = {ActionTriggerConfig("test", ActionTriggerType::ALWAYS_TRUE)};
    // The attack has no duration range of its own here; its 0.3 s comes from this exit condition.
    attack.exitConditionConfigs = {Duration(0.3f)};
    ActionConfig retreat = Record(ActionName::MOVE_BACKWARD, 4);
    retreat.range = {1.0f, 1.0f};
    retreat.originalDuration = {0.3f, 0.6f};
    return {walk, cast, attack, retreat};
}

// The type alone leads to ScriptedCondition, by way of the row in ShippedClassNameTools; no range
// is set because the scripted answer does not use one.
ConditionConfig AIFighterWorld::Scripted(bool require, bool resetPoint) {
    ConditionConfig record(ConditionType::TARGET_IN_RANGE);
    record.require = require;
    record.resetPoint = resetPoint;
    return record;
}

ConditionConfig AIFighterWorld::Duration(float seconds) {
    ConditionConfig record(ConditionType::DURATION);
    // Both ends are equal, which leaves no spread: Duration(0.3f) gives the range 0.3 to 0.3.
    record.originalDuration = {seconds, seconds};
    return record;
}

NewAIAdvanceConfig AIFighterWorld::ScoringHeroes() {
    NewAIAdvanceConfig advance("test");
    // Clears the tag scores and then replaces the group list, so nothing the constructor put in
    // either one counts towards a target's score.
    advance.tag.clear();
    TargetScore heroes;
    heroes.group = EntityGroupType::ALLIANCE;
    heroes.value = 1;
    advance.group = {heroes};
    return advance;
}

}  // namespace battle::testing
