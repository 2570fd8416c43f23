/*
 * Plays the scripted first battle from a table of stages, each waiting for a key. A stage's start
 * callback changes the battle, its process callback moves the script on, and routines that watch
 * the hero, the enemies or the boss call Raise with a later key. Raise passes the key to the
 * TutorialManager, or parks it in heldKeys while a stage is on screen, until a stage of this
 * script completes. The parts of the battle are looked up through Board when a step needs them,
 * and a step skips the work whose part is absent.
 */
#include "features/tutorial/firstbattle/NewTutorialGroup0Logic.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "battle/BattleUtils.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/config/AIEnums.h"
#include "battle/camera/CameraComponent.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/damage/HealthComponent.h"
#include "battle/fighter/FighterWorld.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/input/FighterSkillLookup.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/view/HUDMediatorComponent.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/routines/Routines.h"
#include "core/signals/SignalManager.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/commands/UseHpPotionCmd.h"
#include "dungeon/environment/DungeonSystem.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/SceneLoader.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DungeonSignalManager.h"
#include "dungeon/ui/popup/ShowBlackMaskPopup.h"
#include "features/tutorial/BaseTutorialGroup.h"
#include "features/tutorial/TutorialConfig.h"
#include "features/tutorial/TutorialManager.h"
#include "features/tutorial/TutorialTools.h"
#include "features/tutorial/firstbattle/Tut0ForwardCamera.h"
#include "features/tutorial/groups/CharacterDialogs.h"
#include "helpers/PopupCamera.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/ObjectCopy.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/analytics/tutorial/TutorialEvents.h"
#include "services/state/PlayState.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/assembly/SkillComponentLookup.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace features {

namespace {

using dungeon::TutorialKey;
using L = NewTutorialGroup0Logic;
using Shows = L::Shows;
using Keys = battle::DungeonBlackBoardName;

// As a row's hide mode this makes SilenceComplete leave the container layer up when the stage
// completes, so the layer is still there when the dialog row after it starts.
constexpr TutDisableWhenComplete kKeep = TutDisableWhenComplete::DISABLE;

// Rows 1 to 19: the opening, the movement and the attack lessons; rows 20
// to 33: the jump, the dash and the skill lessons; rows 34 to 47: the boss,
// its scene and the way out.
const std::array kStageTable{
    L::Row{TutorialKey::DUNGEON_START, Shows::Nothing, &L::HideAllUI, &L::Next},
    L::Row{TutorialKey::DUNGEON_START, Shows::Nothing, &L::StartCombatTut, &L::Next, true, kKeep},
    L::Row{TutorialKey::DUNGEON_START, Shows::DialogBeforeMove, nullptr, &L::Next},
    L::Row{TutorialKey::DUNGEON_START, Shows::Nothing, &L::Complete, &L::JoyStickStart},
    L::Row{TutorialKey::SHOW_JOYSTICK, Shows::PointerJoystick, nullptr, &L::CheckInputMove},
    L::Row{TutorialKey::MOVE_TO_POSITION, Shows::Nothing, &L::SpawnNavigator, &L::CheckMovePassNavigator},
    L::Row{TutorialKey::COMPELTE_MOVE_TO_POSITION, Shows::Nothing, &L::CompleteMoveToNavigator, &L::CheckWave1Spawn},
    L::Row{TutorialKey::ENEMY_APPEAR, Shows::Nothing, &L::HeroInputOn, &L::Next},
    L::Row{TutorialKey::ENEMY_APPEAR, Shows::Nothing, &L::MetricCompleteMove, &L::Next},
    L::Row{TutorialKey::ENEMY_APPEAR, Shows::Nothing, &L::PauseDungeon, &L::Next},
    L::Row{TutorialKey::ENEMY_APPEAR, Shows::DialogBeforeAttack, nullptr, &L::Next},
    L::Row{TutorialKey::ENEMY_APPEAR, Shows::Nothing, &L::StartStepAttack, &L::Next},
    L::Row{TutorialKey::ENEMY_APPEAR, Shows::PointerAttack, nullptr, &L::ResumeDungeonThenNext},
    L::Row{TutorialKey::ENEMY_APPEAR, Shows::Nothing, &L::CheckEnemyStage1Wave1Clear, &L::End},
    L::Row{TutorialKey::ENEMY_STAGE_1_WAVE_1_CLEAR, Shows::Nothing, &L::ShowObjective, &L::End},
    L::Row{TutorialKey::CLEAR_STAGE, Shows::Nothing, &L::MetricCompleteAttack, &L::End},
    L::Row{TutorialKey::ENTER_STAGE, Shows::Nothing, nullptr, &L::CheckJumpAttack},
    L::Row{TutorialKey::REQUIRE_JUMP, Shows::PointerJump, nullptr, &L::Next},
    L::Row{TutorialKey::REQUIRE_JUMP, Shows::Nothing, &L::StartJumpAttack, &L::Next},
    L::Row{TutorialKey::REQUIRE_JUMP, Shows::Nothing, &L::PauseDungeonSystem, &L::Next},
    L::Row{TutorialKey::REQUIRE_JUMP, Shows::Nothing, &L::CheckEnemyStage2Wave1Clear, &L::End},
    L::Row{TutorialKey::ENEMY_STAGE_2_WAVE_1_CLEAR, Shows::Nothing, &L::MetricCompleteJumpAttack,
           &L::ShowGoNextThenRequireDash},
    L::Row{TutorialKey::REQUIRE_DASH, Shows::Nothing, &L::ShowDashButton, &L::Next},
    L::Row{TutorialKey::REQUIRE_DASH, Shows::Nothing, &L::CheckDashReachPos, &L::Next},
    L::Row{TutorialKey::REQUIRE_DASH, Shows::PointerDash, nullptr, &L::End},
    L::Row{TutorialKey::REACH_DASH_COMPLETE_POSITION, Shows::Nothing, &L::CompleteStepDash, &L::DelayEnterRequireSkill},
    L::Row{TutorialKey::REQUIRE_SKILL, Shows::Nothing, &L::StartSkill1, &L::Next},
    L::Row{TutorialKey::REQUIRE_SKILL, Shows::Nothing, &L::CheckEnemyStage2Wave2Clear, &L::Next},
    L::Row{TutorialKey::REQUIRE_SKILL, Shows::PointerSkill, nullptr, &L::End, false},
    L::Row{TutorialKey::ENEMY_STAGE_2_WAVE_2_CLEAR, Shows::Nothing, &L::CompleteCastSkill, &L::End},
    L::Row{TutorialKey::ENTER_STAGE, Shows::Nothing, &L::MetricCompleteBossAppear, &L::CheckThenCastBossSkillSpawn},
    L::Row{TutorialKey::BOSS_CAST_SKILL_SPAWN_SPIDER, Shows::Nothing, &L::ShowAllSkillButtons, &L::Next},
    L::Row{TutorialKey::BOSS_CAST_SKILL_SPAWN_SPIDER, Shows::PointerUltimate, &L::StartUltimateLesson, &L::End},
    L::Row{TutorialKey::FINISH_BOSS_BATTLE, Shows::Nothing, &L::FadeInScreenBeforeSpawnBoss, &L::End},
    L::Row{TutorialKey::FINISH_FADEIN, Shows::DialogAfterBossAppear, nullptr, &L::Next},
    L::Row{TutorialKey::FINISH_FADEIN, Shows::Nothing, &L::StartBossStealth, &L::End},
    L::Row{TutorialKey::SPIDER_FINISH_STEALTH, Shows::Nothing, nullptr, &L::BossCastSkillStealthAttack},
    L::Row{TutorialKey::BOSS_STEALTH_ATTACK_FINISH, Shows::Nothing, &L::ExitToMainScene, &L::End},
};

// The hand pointers of the battle, each over one control.
std::shared_ptr<PointerTutParameter> Pointer(TutAnchorObject anchor, const char* textKey) {
    auto pointer = std::make_shared<PointerTutParameter>(anchor);
    pointer->SetShape(PointerShapeTye::HAND);
    pointer->SetClone();
    // The text is resolved when the stage is built, not when the pointer appears, so a later
    // change of language does not reach it.
    pointer->SetTextTapHere(av::LocalizationText::GetString(textKey, true));
    return pointer;
}

// Builds a new parameter at each call, so no two stages share one. The skill and ultimate pointers
// differ only in their anchor. Shows::Nothing falls to the default: an empty parameter, with which
// a stage runs its callbacks but has nothing to display. Dialog rows do not come here, as
// AddStages handles them earlier.
std::shared_ptr<ITutParameter> ParameterOf(Shows shows) {
    switch (shows) {
        case Shows::PointerJoystick: {
            auto pointer = Pointer(TutAnchorObject::BTN_JOYSTICK, "TAP_HERE_BUTTON_MOVE");
            pointer->SetCanDrag();
            pointer->SetCompleteCondition(TutPointerCompleteCondition::PARENT);
            return pointer;
        }
        case Shows::PointerAttack: {
            auto pointer = Pointer(TutAnchorObject::BTN_ATTACK, "TAP_HERE_BUTTON_ATTACK");
            pointer->SetDisableMask();
            pointer->SetCanPress();
            return pointer;
        }
        case Shows::PointerJump: {
            auto pointer = Pointer(TutAnchorObject::BTN_DUNGEON_JUMP, "TAP_HERE_BUTTON_JUMPATTACK");
            pointer->SetDisableMask();
            return pointer;
        }
        case Shows::PointerDash: {
            auto pointer = Pointer(TutAnchorObject::BTN_DUNGEON_DASH, "TAP_HERE_BUTTON_DASH");
            pointer->SetDisableMask();
            return pointer;
        }
        case Shows::PointerSkill:
        case Shows::PointerUltimate: {
            auto pointer = Pointer(shows == Shows::PointerSkill ? TutAnchorObject::BTN_DUNGEON_SKILL
                                                                : TutAnchorObject::BTN_DUNGEON_SKILL_ULTIMATE,
                                   "TAP_HERE_BUTTON_SKILL");
            pointer->SetDisableMask();
            pointer->SetCompleteCondition(TutPointerCompleteCondition::PARENT);
            return pointer;
        }
        default:
            return std::make_shared<EmptyTutParameter>();
    }
}

// The routines hold the script weakly: a battle left early ends them.
using Weak = std::weak_ptr<NewTutorialGroup0Logic>;

// This helper and the two after it take the action by value, so that it lives in the coroutine's
// own frame; a reference to the caller's temporary would dangle after the first wait.
core::Routine AfterFrames(int64_t frames, std::function<void()> action) {
    co_await core::WaitFrames{frames};
    action();
}

core::Routine AfterSeconds(float seconds, std::function<void()> action) {
    co_await core::WaitSeconds{seconds};
    action();
}

core::Routine AtEndOfFrame(std::function<void()> action) {
    co_await core::WaitEndOfFrame{};
    action();
}

}  // namespace

// The group is kept by reference and must outlive the script. Stages are not added here because
// AddStages calls shared_from_this, which throws while no shared_ptr owns the object yet; Make
// calls it once one does.
NewTutorialGroup0Logic::NewTutorialGroup0Logic(BaseTutorialGroup& group, FirstBattleSources sources)
    : tutorialGroup0(group), sources(std::move(sources)) {}

std::shared_ptr<NewTutorialGroup0Logic> NewTutorialGroup0Logic::Make(BaseTutorialGroup& group, FirstBattleSources sources) {
    std::shared_ptr<NewTutorialGroup0Logic> logic(new NewTutorialGroup0Logic(group, std::move(sources)));
    logic->AddStages();
    return logic;
}

void NewTutorialGroup0Logic::AddStages() {
    // Ownership runs one way: the group holds the stages, their callbacks hold the script, and the
    // script keeps only weak pointers to the three stages it may have to complete itself. A strong
    // pointer there would close a cycle, and neither side would be freed.
    const NewCharacter1DialogTutorialGroup0 dialogs(tutorialGroup0);
    for (const Row& row : kStageTable) {
        // The stage's callbacks hold the script: it lives as long as its group.
        const std::shared_ptr<NewTutorialGroup0Logic> self = shared_from_this();
        const Process process = row.onProcess;
        // A row that is not a dialog must have a process step, since it is called without a test;
        // a start step may be null. RaiseHeld runs after the step, when the finished stage has
        // already lowered the in-tutorial flag. If the step has just started another stage, the
        // parked keys are simply parked again.
        const auto onProcess = [self, process](TutorialKey key, TutorialStage& stage) {
            (self.get()->*process)(key, stage);
            self->RaiseHeld();
        };
        if (row.shows == Shows::DialogBeforeMove || row.shows == Shows::DialogBeforeAttack ||
            row.shows == Shows::DialogAfterBossAppear) {
            std::vector<DialogTutParameter> lines = row.shows == Shows::DialogBeforeMove     ? dialogs.DialogBeforeMove()
                                                    : row.shows == Shows::DialogBeforeAttack ? dialogs.DialogBeforeAttack()
                                                                                             : dialogs.DialogAfterBossAppear();
            // One dialog row becomes as many stages as AddDialog returns. AddDialog gets the key,
            // the lines and the required flag; the row's other columns are not passed on. The
            // callback attached here lets a key parked during a line go out when that line
            // completes.
            for (const std::shared_ptr<TutorialStage>& line : tutorialGroup0.AddDialog(row.key, std::move(lines), row.required))
                line->AddOnProcess([self](TutorialKey, TutorialStage&) { self->RaiseHeld(); });
            continue;
        }
        TutorialStage::StartCallback onStart;
        if (row.onStart != nullptr) onStart = [self, start = row.onStart] { (self.get()->*start)(); };
        auto stage = std::make_shared<TutorialStage>(row.key, ParameterOf(row.shows), row.required, std::move(onStart),
                                                     onProcess, row.hide);
        // These are remembered before the move below empties stage. ReachDashLine,
        // CheckEnemyStage2Wave2Clear and FinishBossBattle use them to close a pointer whose goal
        // was met while it was still open.
        if (row.shows == Shows::PointerDash) stageDash = stage;
        if (row.shows == Shows::PointerSkill) stageSkill = stage;
        if (row.shows == Shows::PointerUltimate) stageUltimate = stage;
        tutorialGroup0.AddStage(std::move(stage));
    }
}

// ---- the battle's parts ----

dungeon::DungeonService* NewTutorialGroup0Logic::Board() const {
    // The lookups of the world, the hero, the signals and the run data start from this, so outside
    // a battle they answer null as well.
    platform::inject::InjectionBinder* binder = sources.battle ? sources.battle() : nullptr;
    return binder ? binder->TryGet<dungeon::DungeonService>().get() : nullptr;
}

core::EntityWorld* NewTutorialGroup0Logic::World() const {
    dungeon::DungeonService* board = Board();
    return board ? board->GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD) : nullptr;
}

core::Entity* NewTutorialGroup0Logic::MainCharacter() const {
    dungeon::DungeonService* board = Board();
    return board ? board->GetEntry<core::Entity*>(Keys::MAIN_CHARACTER) : nullptr;
}

dungeon::DungeonSignalManager* NewTutorialGroup0Logic::Signals() {
    dungeon::DungeonService* board = Board();
    // The signal manager is read once for a board and kept until the board changes. A null answer
    // is kept too, so the entry has to be set before the first call for that board. When the
    // battle goes, the board turns null and the answer with it.
    if (board != signalBoard) {
        signalBoard = board;
        dungeonSignalManager =
            board ? board->GetEntry<dungeon::DungeonSignalManager*>(Keys::DUNGEON_SIGNAL_MANAGER) : nullptr;
    }
    return dungeonSignalManager;
}

dungeon::DungeonDataManager* NewTutorialGroup0Logic::RunData() const {
    dungeon::DungeonService* board = Board();
    return board ? board->GetEntry<dungeon::DungeonDataManager*>(Keys::DUNGEON_DATA_MANAGER) : nullptr;
}

const TutorialConfig* NewTutorialGroup0Logic::Config() const {
    // The defaults stand in when no config is given, so the result is not null and callers read it
    // without a test.
    static const TutorialConfig kDefaults;
    const TutorialConfig* config = sources.config ? sources.config() : nullptr;
    return config ? config : &kDefaults;
}

// ---- keys ----

void NewTutorialGroup0Logic::Raise(TutorialKey key) {
    // TutorialManager::Dispatch drops a key while a stage is on screen. Parking it keeps the
    // script from stalling when, say, the last enemy of a wave dies while a pointer is still up.
    if (app::PlayState()->IsInTutorial()) {
        heldKeys.push_back(key);
        return;
    }
    if (const auto manager = core::Service::Get<TutorialManager>()) manager->Dispatch(key);
}

void NewTutorialGroup0Logic::RaiseHeld() {
    // The swap empties heldKeys before the loop because Raise may append to it. With A and B
    // parked, A is dispatched and starts a stage, which raises the flag, so B is parked again and
    // waits for the next completion; their order is kept.
    std::vector<TutorialKey> keys;
    keys.swap(heldKeys);
    for (TutorialKey key : keys) Raise(key);
}

// ---- shared operations ----

void NewTutorialGroup0Logic::Next(TutorialKey key, TutorialStage& stage) { tutorialGroup0.NextStage(key, stage); }

// Closes a run of stages that share a key: nothing is started from here, and the script waits for
// the next key.
void NewTutorialGroup0Logic::End(TutorialKey, TutorialStage&) {}

void NewTutorialGroup0Logic::Complete() { tutorialGroup0.Complete(); }

void NewTutorialGroup0Logic::PauseDungeonUpdate(bool pause) {
    // Switches only DungeonSystem; the world's other systems go on updating. PauseDungeon stops
    // the world as well.
    core::EntityWorld* world = World();
    auto* system = world ? world->SystemManager().GetSystem<dungeon::DungeonSystem>() : nullptr;
    if (system != nullptr) system->SetEnableUpdate(!pause);
}

void NewTutorialGroup0Logic::PauseDungeon() {
    PauseDungeonUpdate(true);
    if (core::EntityWorld* world = World()) world->enableUpdate = false;
}

void NewTutorialGroup0Logic::ResumeDungeon() {
    // Sets both switches outright instead of counting pauses, so one call undoes any number of
    // them and a repeated call, as in the attack lesson, changes nothing more.
    PauseDungeonUpdate(false);
    if (core::EntityWorld* world = World()) world->enableUpdate = true;
}

void NewTutorialGroup0Logic::ResumeDungeonThenNext(TutorialKey key, TutorialStage& stage) {
    ResumeDungeon();
    Next(key, stage);
}

void NewTutorialGroup0Logic::DisableMainCharacterInput(bool disable) {
    core::Entity* hero = MainCharacter();
    if (hero == nullptr) return;
    if (auto* validator = hero->GetComponent<battle::InputValidatorComponent>()) validator->enableInput = !disable;
    // Held controls are released whichever way the switch goes: a direction held when input is
    // locked does not go on driving the hero, and none is left over when it is unlocked.
    if (auto* input = hero->GetComponent<battle::CharacterInputComponent>(); input && input->characterInput)
        input->characterInput->ReleaseAllInput();
}

void NewTutorialGroup0Logic::CountEnemyDeaths(int32_t threshold, std::function<void()> reached) {
    // Calls reached once, at the given number of enemy deaths counted from now; earlier deaths do
    // not count. With a threshold of 3, the first two deaths only raise the count, the third calls
    // reached and a fourth returns at the first test. A threshold of 0 or less never fires, and
    // without a damage system nothing is listened to.
    core::EntityWorld* world = World();
    auto* damage = world ? world->SystemManager().GetSystem<battle::DamageCalculationSystem>() : nullptr;
    if (damage == nullptr) return;
    // Shared, so that copies of the listener count together.
    auto count = std::make_shared<int32_t>(0);
    damage->ListenToEntityDeath([count, threshold, reached = std::move(reached)](core::Entity& dead) {
        if (dead.Group() != battle::BattleUtils::ENEMY_GROUP || *count >= threshold) return;
        if (++*count == threshold) reached();
    });
}

void NewTutorialGroup0Logic::CheckEnemyStage2Wave1Clear() {
    const Weak weak = weak_from_this();
    CountEnemyDeaths(kEnemyStage2Wave1, [weak] {
        if (const auto self = weak.lock()) self->Raise(TutorialKey::ENEMY_STAGE_2_WAVE_1_CLEAR);
    });
}

void NewTutorialGroup0Logic::CheckEnemyStage2Wave2Clear() {
    const Weak weak = weak_from_this();
    CountEnemyDeaths(kEnemyStage2Wave2, [weak] {
        const auto self = weak.lock();
        if (self == nullptr) return;
        // The wave can fall before the player taps the skill pointer. Completing the stage here
        // lowers the in-tutorial flag, so that the key raised next is dispatched instead of parked
        // behind a pointer that is still up.
        if (const auto stage = self->stageSkill.lock(); stage && !stage->IsComplete) stage->OnComplete();
        self->Raise(TutorialKey::ENEMY_STAGE_2_WAVE_2_CLEAR);
    });
}

void NewTutorialGroup0Logic::CheckEnemyStage1Wave1Clear() {
    const Weak weak = weak_from_this();
    CountEnemyDeaths(kEnemyWave1, [weak] {
        if (const auto self = weak.lock()) self->Raise(TutorialKey::ENEMY_STAGE_1_WAVE_1_CLEAR);
    });
}

services::CombatTutorialData NewTutorialGroup0Logic::ObtainCombatTutorialData() const {
    return services::CombatTutorialData::OfHero(tutorialGroup0.Hero());
}

void NewTutorialGroup0Logic::SendStep(void (services::Metric::*step)(const services::CombatTutorialData&)) {
    // The Metric method to call comes in as a member pointer, which keeps each lesson's report to
    // one line. The hero's data are gathered only when there is a metric to receive them.
    services::Metric* metric = sources.metric ? sources.metric() : nullptr;
    if (metric != nullptr) (metric->*step)(ObtainCombatTutorialData());
}

bool NewTutorialGroup0Logic::NeedsRecovery(float current, float maximum) {
    // The test on maximum keeps the division defined: a fighter without a positive maximum counts
    // as not needing recovery. A share exactly at the limit does not need it either.
    return maximum > 0.0f && current / maximum < kAutoRecoveryBelow;
}

// ---- what the routines read and do ----

bool NewTutorialGroup0Logic::HeroHoldsRun() const {
    core::Entity* hero = MainCharacter();
    const auto* input = hero ? hero->GetComponent<battle::CharacterInputComponent>() : nullptr;
    return input != nullptr && input->characterInput && input->characterInput->IsInputRun();
}

float NewTutorialGroup0Logic::HeroXNow() const {
    core::Entity* hero = MainCharacter();
    const auto* mediator = hero ? hero->GetComponent<battle::CharacterMediatorComponent>() : nullptr;
    const platform::engine::SceneObject* model = mediator ? mediator->GetSceneObject() : nullptr;
    // A hero without a model reads as 0, and the waiting routines compare that like any other
    // position.
    return model ? model->GetTransform().Position().x : 0.0f;
}

std::size_t NewTutorialGroup0Logic::EnemyCount() const {
    core::EntityWorld* world = World();
    return world ? static_cast<std::size_t>(world->GroupManager().GetEntities(battle::BattleUtils::ENEMY_GROUP).Count()) : 0;
}

bool NewTutorialGroup0Logic::HeroHealthLow() const {
    core::Entity* hero = MainCharacter();
    const auto* health = hero ? hero->GetComponent<battle::HealthComponent>() : nullptr;
    return health != nullptr && NeedsRecovery(health->CurHealth(), health->MaxHealth());
}

void NewTutorialGroup0Logic::HealHeroInFull() {
    // Heals by adding an instant HP modifier to the hero's skill character instead of writing to
    // HealthComponent. The modifier refers to the hero's fighter entity as its target, so a hero
    // without one is left alone.
    dungeon::DungeonService* board = Board();
    core::Entity* hero = MainCharacter();
    auto* skillComponent = hero ? hero->GetComponent<skills::SkillComponent>() : nullptr;
    if (board == nullptr || skillComponent == nullptr) return;
    auto& fighters = battle::FighterWorld::Of(*board);
    skills::ModifierEntity* target = fighters.GetEntity(hero->Id());
    if (target == nullptr) return;
    auto info = std::make_unique<dungeon::UseHpPotionCmd::DefaultInstantHpInfo>(1.0f, 0.0f, fighters.EffectTable());
    skillComponent->Character().AddModifier(std::make_shared<skills::InstantHpModifier>(std::move(info), *target));
}

// ---- rows 1 to 19 ----

void NewTutorialGroup0Logic::HideAllUI() {
    // Clears the screen for a script that brings the controls in one lesson at a time: joystick,
    // attack, jump, dash, then skills. The hero's health info comes back in StartStepAttack and
    // the objective in ShowObjective.
    if (dungeon::DungeonSignalManager* signals = Signals()) {
        signals->HideDungeonObjectiveSignal->Dispatch(true);
        signals->HideMainCharacterHealthInfoSignal->Dispatch(true);
        signals->HideDungeonStageViewSignal->Dispatch(true);
        signals->HideUserButtonSignal->Dispatch(true);
        signals->ShowDungeonEffectGoNextStageSignal->Dispatch(false);
        signals->HideHpPotionViewSignal->Dispatch(true);
    }
    if (core::Entity* hero = MainCharacter()) {
        if (auto* attack = hero->GetComponent<battle::AttackComponent>()) {
            const auto damage = static_cast<float>(Config()->attackOverride);
            // Base and current damage are both set; with only the current one changed, anything
            // that works from the base would bring the old value back.
            attack->originalAttackDamage = damage;
            attack->SetCurAttackDamage(damage);
        }
    }
    const Weak weak = weak_from_this();
    // The dungeon raises CLEAR_STAGE itself: a clear while a stage of the
    // script holds the screen would be dropped, so it is kept for later.
    if (dungeon::DungeonSignalManager* signals = Signals())
        signals->OnDungeonStageClearSignal->AddListener([weak](int32_t) {
            const auto self = weak.lock();
            if (self != nullptr && app::PlayState()->IsInTutorial()) self->heldKeys.push_back(TutorialKey::CLEAR_STAGE);
        });
    core::KRELCoroutiner::StartCoroutine(AfterFrames(1, [weak] {
                                             const auto self = weak.lock();
                                             platform::inject::InjectionBinder* binder =
                                                 self && self->sources.battle ? self->sources.battle() : nullptr;
                                             const auto loader = binder ? binder->TryGet<dungeon::SceneLoader>() : nullptr;
                                             if (loader) loader->ForceDestroyLoadingScreen();
                                         }),
                                         true);
    // DungeonSystem is switched off at the end of this frame and stays off through the move
    // lesson, until CompleteMoveToNavigator switches it on again. The world itself is not stopped,
    // since the hero has to walk in between.
    core::KRELCoroutiner::StartCoroutine(AtEndOfFrame([weak] {
                                             if (const auto self = weak.lock()) self->PauseDungeonUpdate(true);
                                         }),
                                         true);
}

void NewTutorialGroup0Logic::StartCombatTut() {
    if (dungeon::DungeonDataManager* run = RunData()) run->DisableSlowMotionWhenWin();
    if (core::Entity* hero = MainCharacter()) {
        if (auto* health = hero->GetComponent<battle::HealthComponent>()) {
            // The buff is a percentage: with chacterHpBuff at 50, a maximum of 1000 becomes 1000 *
            // (1 + 50 / 100) = 1500, and the hero starts full. The maximum is set first, so
            // current health is not above it in between. The present maximum is the base, so a
            // second run would raise it again.
            const float maximum = health->MaxHealth() * (1.0f + Config()->chacterHpBuff / 100.0f);
            health->SetMaxHealth(maximum);
            health->SetCurHealth(maximum);
        }
    }
    SendStep(&services::Metric::SendTutorialCombatStartCombatTut);
}

void NewTutorialGroup0Logic::JoyStickStart(TutorialKey, TutorialStage&) {
    // The joystick is asked to appear first; the key that starts the pointer aimed at it follows
    // two frames later.
    if (dungeon::DungeonSignalManager* signals = Signals()) signals->ShowJoyStickSignal->Dispatch();
    const Weak weak = weak_from_this();
    core::KRELCoroutiner::StartCoroutine(AfterFrames(2, [weak] {
                                             if (const auto self = weak.lock()) self->Raise(TutorialKey::SHOW_JOYSTICK);
                                         }),
                                         true);
}

namespace {

core::Routine WaitForRunThenRaise(Weak weak) {
    for (;;) {
        {
            // The lock sits in its own block so that it is released before the wait. Held across
            // the wait, it would make the suspended routine an owner of the script, and the
            // script's end could no longer stop it.
            const auto self = weak.lock();
            if (self == nullptr) co_return;
            if (self->HeroHoldsRun()) break;
        }
        co_await core::WaitFrames{1};
    }
    // The run only has to be seen once: the key goes out half a second later even if the control
    // was let go meanwhile.
    co_await core::WaitSeconds{0.5f};
    if (const auto self = weak.lock()) self->Raise(TutorialKey::MOVE_TO_POSITION);
}

}  // namespace

void NewTutorialGroup0Logic::CheckInputMove(TutorialKey, TutorialStage&) {
    core::KRELCoroutiner::StartCoroutine(WaitForRunThenRaise(weak_from_this()), true);
}

void NewTutorialGroup0Logic::SpawnNavigator() {
    dungeon::DungeonService* board = Board();
    platform::inject::InjectionBinder* binder = sources.battle ? sources.battle() : nullptr;
    const auto resources = binder ? binder->TryGet<core::ResourcesLoader>() : nullptr;
    core::Entity* hero = MainCharacter();
    const auto* mediator = hero ? hero->GetComponent<battle::CharacterMediatorComponent>() : nullptr;
    platform::engine::SceneObject* model = mediator ? mediator->GetSceneObject() : nullptr;
    // The lesson goes on without a marker, since CheckMovePassNavigator compares the hero's
    // position and does not look at the marker.
    if (board == nullptr || resources == nullptr || model == nullptr) return;
    const std::string path =
        battle::FighterWorld::Of(*board).EffectTable().GetEffectPath(skills::EffectPathIndex::Tutorial0Navigator);
    auto made = platform::engine::InstantiateTemplate(resources->Assets(), model->OwnerScene(), path);
    if (!made.Ok()) {
        core::DLog::LogError(made.ErrorMessage());
        return;
    }
    platform::engine::SceneObject& marker = *made.Value();
    marker.GetTransform().SetLocalPosition({kNavigatorX, 0.0f, 0.0f});
    marker.GetTransform().SetLocalPosition(
        battle::BattleUtils::ClampPositionToGround(*board, marker.GetTransform().LocalPosition()));
    navigator = marker.Handle();
}

namespace {

core::Routine WaitForNavigatorThenRaise(Weak weak) {
    for (;;) {
        {
            const auto self = weak.lock();
            if (self == nullptr) co_return;
            if (!L::ShortOfNavigator(self->HeroXNow())) {
                self->ReachNavigator();
                co_return;
            }
        }
        co_await core::WaitFrames{1};
    }
}

}  // namespace

void NewTutorialGroup0Logic::CheckMovePassNavigator(TutorialKey, TutorialStage&) {
    core::KRELCoroutiner::StartCoroutine(WaitForNavigatorThenRaise(weak_from_this()), true);
}

void NewTutorialGroup0Logic::ReachNavigator() {
    // The handle reads null when the marker was not made or is already destroyed. Input is locked
    // before the key goes out, so the stages it starts find the hero's controls released.
    if (navigator.Get() != nullptr) platform::engine::SceneObject::Destroy(*navigator.Get());
    navigator = {};
    DisableMainCharacterInput(true);
    Raise(TutorialKey::COMPELTE_MOVE_TO_POSITION);
}

// Ends the pause set in HideAllUI. As the row's start step it runs before the process step,
// CheckWave1Spawn, begins to wait for the first enemy.
void NewTutorialGroup0Logic::CompleteMoveToNavigator() { PauseDungeonUpdate(false); }

namespace {

// One frame after the first frame with an enemy on the field, runs `found`;
// `logCount` logs the count of each pass.
core::Routine AfterEnemyAppears(Weak weak, bool logCount, void (*found)(L&)) {
    bool seen = false;
    for (;;) {
        {
            const auto self = weak.lock();
            if (self == nullptr) co_return;
            // Tested before the enemies are counted again, so found still runs when those seen in
            // the last pass are already gone. With counts of 0, 0 and 2, it runs on the fourth
            // pass.
            if (seen) {
                found(*self);
                co_return;
            }
            const std::size_t enemies = self->EnemyCount();
            if (logCount) core::DLog::Log(fmt::format("bag {0}", enemies));
            seen = enemies > 0;
        }
        co_await core::WaitFrames{1};
    }
}

core::Routine AutoRecoveryHp(Weak weak) {
    for (;;) {
        // The result is copied out of the block so that the lock is gone during the waits below. A
        // healthy hero is looked at every 0.1 s. A low one is healed 0.1 s after the look and
        // looked at again 0.1 s later, so two heals are at least 0.2 s apart. The loop lasts until
        // the script goes or enableAutoRecoveryHp is off.
        bool low = false;
        {
            const auto self = weak.lock();
            if (self == nullptr) co_return;
            if (!self->enableAutoRecoveryHp) {
                co_await core::WaitFrames{1};
                co_return;
            }
            low = self->HeroHealthLow();
        }
        if (low) {
            co_await core::WaitSeconds{0.1f};
            if (const auto self = weak.lock()) self->HealHeroInFull();
        }
        co_await core::WaitSeconds{0.1f};
    }
}

}  // namespace

void NewTutorialGroup0Logic::CheckWave1Spawn(TutorialKey, TutorialStage&) {
    core::DLog::Log("check enemy");
    core::KRELCoroutiner::StartCoroutine(
        AfterEnemyAppears(weak_from_this(), true, [](L& self) { self.Raise(TutorialKey::ENEMY_APPEAR); }), true);
}

void NewTutorialGroup0Logic::MetricCompleteMove() { SendStep(&services::Metric::SendTutorialCompleteStepMove); }

void NewTutorialGroup0Logic::StartStepAttack() {
    ResumeDungeon();
    if (dungeon::DungeonSignalManager* signals = Signals()) {
        signals->HideMainCharacterHealthInfoSignal->Dispatch(false);
        signals->ShowButtonAttackSignal->Dispatch();
    }
    // Set before the routine starts, because AutoRecoveryHp ends itself when it finds the switch
    // off.
    enableAutoRecoveryHp = true;
    core::KRELCoroutiner::StartCoroutine(AutoRecoveryHp(weak_from_this()), true);
}

void NewTutorialGroup0Logic::ShowObjective() {
    if (dungeon::DungeonSignalManager* signals = Signals()) signals->HideDungeonObjectiveSignal->Dispatch(false);
    core::DLog::Log("reupdate");
    if (dungeon::DungeonDataManager* run = RunData()) run->GetDungeonObjectiveManager().ReUpdateListGoal();
}

void NewTutorialGroup0Logic::MetricCompleteAttack() { SendStep(&services::Metric::SendTutorialCompleteStepAttack); }

// ---- rows 20 to 33 ----

void NewTutorialGroup0Logic::CheckJumpAttack(TutorialKey, TutorialStage&) {
    core::KRELCoroutiner::StartCoroutine(AfterEnemyAppears(weak_from_this(), false,
                                                           [](L& self) {
                                                               core::DLog::Log("start jump");
                                                               // The button is shown before the key is raised,
                                                               // since the key starts the pointer that aims at it.
                                                               self.StartJump();
                                                               self.Raise(TutorialKey::REQUIRE_JUMP);
                                                           }),
                                         true);
}

void NewTutorialGroup0Logic::StartJump() {
    if (dungeon::DungeonSignalManager* signals = Signals()) signals->ShowButtonJumpSignal->Dispatch();
}

void NewTutorialGroup0Logic::StartJumpAttack() {
    const Weak weak = weak_from_this();
    const std::string text = av::LocalizationText::GetString("BUBBLE_DESC_JUMPATTACK", true);
    core::KRELCoroutiner::StartCoroutine(AfterSeconds(0.1f,
                                                      [weak, text] {
                                                          if (const auto self = weak.lock())
                                                              self->CloneAndAddToHead(
                                                                  {TutAnchorObject::BTN_DUNGEON_JUMP,
                                                                   TutAnchorObject::BTN_ATTACK},
                                                                  {kJumpBubbleScale, kAttackBubbleScale}, text);
                                                      }),
                                         true);
}

void NewTutorialGroup0Logic::CloneAndAddToHead(const std::vector<TutAnchorObject>& anchors,
                                               const std::vector<float>& scales, const std::string& text) {
    // Copies each anchored button, scales the copy evenly and hands the copies to the hero's HUD
    // with the text. Anchors and scales pair by index and a surplus is ignored: two anchors with
    // one scale give one copy. An anchor that is not found is skipped together with its scale, and
    // with none left the text goes up alone. The HUD is checked first, so that no copy is made
    // without a place to go.
    core::Entity* hero = MainCharacter();
    auto* hud = hero ? hero->GetComponent<battle::HUDMediatorComponent>() : nullptr;
    if (hud == nullptr) return;
    std::vector<platform::engine::SceneObject*> clones;
    for (std::size_t i = 0; i < anchors.size() && i < scales.size(); ++i) {
        const platform::engine::SceneObject* anchor = TutorialTools::GetAnchorObj(anchors[i]);
        if (anchor == nullptr) continue;
        platform::engine::SceneObject& clone = platform::engine::CopyObject(*anchor, anchor->Parent());
        clone.GetTransform().SetLocalScale({scales[i], scales[i], scales[i]});
        clones.push_back(&clone);
    }
    hud->AddObjectOnHead(clones, text);
}

void NewTutorialGroup0Logic::MetricCompleteJumpAttack() { SendStep(&services::Metric::SendTutorialCompleteJumpAttack); }

void NewTutorialGroup0Logic::ShowGoNextThenRequireDash(TutorialKey, TutorialStage&) {
    if (dungeon::DungeonSignalManager* signals = Signals()) signals->ShowDungeonEffectGoNextStageSignal->Dispatch(true);
    Raise(TutorialKey::REQUIRE_DASH);
}

void NewTutorialGroup0Logic::ShowDashButton() {
    if (dungeon::DungeonSignalManager* signals = Signals()) signals->ShowButtonDashSignal->Dispatch();
}

battle::CameraComponent* NewTutorialGroup0Logic::BattleCamera() const {
    dungeon::DungeonService* board = Board();
    core::Entity* camera = board ? board->GetEntry<core::Entity*>(Keys::ENTITY_CAMERA) : nullptr;
    return camera ? camera->GetComponent<battle::CameraComponent>() : nullptr;
}

namespace {

core::Routine WaitForDashLine(Weak weak, float gateRight) {
    for (;;) {
        {
            const auto self = weak.lock();
            if (self == nullptr) co_return;
            if (self->HeroXNow() >= L::kDashReachX) {
                self->ReachDashLine(gateRight);
                co_return;
            }
        }
        co_await core::WaitFrames{1};
    }
}

}  // namespace

void NewTutorialGroup0Logic::CheckDashReachPos() {
    battle::CameraComponent* camera = BattleCamera();
    // Without a camera the gate is the dash line itself.
    float gateRight = kPosCompleteDashX;
    if (camera != nullptr) {
        // The old right edge is read before it is overwritten, because ReachDashLine later hands
        // it to the forward camera. Until then the dash line is the camera's right edge.
        gateRight = CameraRightBoundary(*camera);
        SetCameraRightBoundary(*camera, kPosCompleteDashX);
    }
    core::KRELCoroutiner::StartCoroutine(WaitForDashLine(weak_from_this(), gateRight), true);
}

void NewTutorialGroup0Logic::ReachDashLine(float gateRight) {
    DisableMainCharacterInput(true);
    const Weak weak = weak_from_this();
    // The camera is passed as a lookup, not as a pointer: if the battle ends during the move, the
    // lookup answers null where a stored pointer would dangle.
    Tut0ForwardCamera::Start(
        [weak]() -> battle::CameraComponent* {
            const auto self = weak.lock();
            return self ? self->BattleCamera() : nullptr;
        },
        gateRight,
        [weak] {
            const auto self = weak.lock();
            if (self == nullptr) return;
            // The hero can cross the line with the dash pointer still open. Closing it first
            // lowers the in-tutorial flag, so the key raised next is not parked behind it.
            if (const auto stage = self->stageDash.lock(); stage && !stage->IsComplete) stage->OnComplete();
            self->Raise(TutorialKey::REACH_DASH_COMPLETE_POSITION);
        });
}

void NewTutorialGroup0Logic::CompleteStepDash() {
    SendStep(&services::Metric::SendTutorialCompleteStepDash);
    if (dungeon::DungeonSignalManager* signals = Signals()) signals->ShowDungeonEffectGoNextStageSignal->Dispatch(false);
    // Gives back the input that ReachDashLine locked and lets DungeonSystem update again.
    DisableMainCharacterInput(false);
    PauseDungeonUpdate(false);
}

void NewTutorialGroup0Logic::DelayEnterRequireSkill(TutorialKey, TutorialStage&) {
    const Weak weak = weak_from_this();
    core::KRELCoroutiner::StartCoroutine(AfterSeconds(kDelayRequireSkill,
                                                      [weak] {
                                                          if (const auto self = weak.lock())
                                                              self->Raise(TutorialKey::REQUIRE_SKILL);
                                                      }),
                                         true);
}

void NewTutorialGroup0Logic::StartSkill1() {
    // Each dispatch of this signal in the script names all the skill buttons wanted so far, not
    // only the new ones.
    if (dungeon::DungeonSignalManager* signals = Signals())
        signals->ShowButtonSkillSignal->Dispatch({dungeon::ButtonSkillType::Skill1});
}

void NewTutorialGroup0Logic::CompleteCastSkill() {
    SendStep(&services::Metric::SendTutorialCompleteCastSkill);
    const Weak weak = weak_from_this();
    core::KRELCoroutiner::StartCoroutine(
        AfterSeconds(Config()->delayShowSkill23,
                     [weak] {
                         const auto self = weak.lock();
                         dungeon::DungeonSignalManager* signals = self ? self->Signals() : nullptr;
                         if (signals != nullptr)
                             signals->ShowButtonSkillSignal->Dispatch({dungeon::ButtonSkillType::Skill1,
                                                                       dungeon::ButtonSkillType::Skill2,
                                                                       dungeon::ButtonSkillType::Skill3});
                     }),
        true);
}

// ---- rows 34 to 47 ----

void NewTutorialGroup0Logic::MetricCompleteBossAppear() { SendStep(&services::Metric::SendTutorialCompleteBossAppear); }

core::Entity* NewTutorialGroup0Logic::Boss() const {
    core::EntityWorld* world = World();
    // The boss is kept as an id and looked up on each use, so no pointer to it is stored. An id of
    // 0 means it has not been found yet, so the other boss helpers have no effect until FindBoss
    // has succeeded.
    return world != nullptr && bossId != 0 ? world->GetEntity(bossId) : nullptr;
}

bool NewTutorialGroup0Logic::FindBoss() {
    // CastBossSummon calls this on pass after pass, and the id doubles as the mark that the setup
    // is done. With bossHpBuff at 20, a maximum of 5000 becomes 6000 once; without this test each
    // pass would raise it again.
    if (bossId != 0) return true;
    core::EntityWorld* world = World();
    core::Entity* boss = world ? world->TagManager().GetEntity(battle::BattleUtils::BOSS_TAG) : nullptr;
    if (boss == nullptr) return false;
    bossId = boss->Id();
    if (auto* health = boss->GetComponent<battle::HealthComponent>()) {
        const float maximum = health->MaxHealth() * (1.0f + Config()->bossHpBuff / 100.0f);
        health->SetMaxHealth(maximum);
        health->SetCurHealth(maximum);
    }
    // The script alone casts the boss's stealth.
    if (auto* ai = boss->GetComponent<battle::NewMonsterAIComponent>())
        for (battle::AbsAction* action : ai->GetActionsWithType(static_cast<int32_t>(battle::ActionName::CASTSKILL_8)))
            action->forceDisable = true;
    return true;
}

float NewTutorialGroup0Logic::BossHealthShare() const {
    core::Entity* boss = Boss();
    const auto* health = boss ? boss->GetComponent<battle::HealthComponent>() : nullptr;
    // A boss that is missing or has no maximum reads as full health, so a threshold below 1 does
    // not trip on it and the pass limits are left to end the waits.
    return health != nullptr && health->MaxHealth() > 0.0f ? health->CurHealth() / health->MaxHealth() : 1.0f;
}

void NewTutorialGroup0Logic::SetBossAI(bool enable) {
    core::Entity* boss = Boss();
    if (auto* ai = boss ? boss->GetComponent<battle::NewMonsterAIComponent>() : nullptr) ai->SetEnable(enable);
}

void NewTutorialGroup0Logic::ReleaseBossInput() {
    core::Entity* boss = Boss();
    if (auto* input = boss ? boss->GetComponent<battle::CharacterInputComponent>() : nullptr; input && input->characterInput)
        input->characterInput->ReleaseAllInput();
}

bool NewTutorialGroup0Logic::BossTakesMoveInput() const {
    core::Entity* boss = Boss();
    if (boss == nullptr) return false;
    // The boss's AI reads its skills as the battle does.
    if (const auto* ai = boss->GetComponent<battle::NewMonsterAIComponent>())
        return battle::IsAvailableInputMove(*boss, ai->Context().Skills());
    return battle::IsAvailableInputMove(*boss, skills::SkillComponentLookup{});
}

void NewTutorialGroup0Logic::PressForBoss(battle::ActionType action) {
    // The press goes through UniversalInputSystem under the boss's id, so it does nothing before
    // FindBoss has set that id. A press and its release are separate calls, and both routines that
    // press also send the release.
    core::EntityWorld* world = World();
    auto* input = world ? world->SystemManager().GetSystem<battle::UniversalInputSystem>() : nullptr;
    if (input != nullptr && bossId != 0) input->CallBack(action, battle::EmptyParameter(bossId));
}

float NewTutorialGroup0Logic::BossAnimationSeconds() const {
    core::Entity* boss = Boss();
    const auto* mediator = boss ? boss->GetComponent<battle::CharacterMediatorComponent>() : nullptr;
    const platform::engine::SceneObject* model = mediator ? mediator->GetSceneObject() : nullptr;
    const auto* clips = model ? model->GetComponent<platform::anim::ClipAnimation>() : nullptr;
    const platform::anim::ClipState* clip = clips ? clips->Current() : nullptr;
    // This is the full length of the clip playing now, not the time left. Without a model or a
    // clip it is 0, which makes the wait in StartBossStealth as short as it can be.
    return clip ? clip->Length() : 0.0f;
}

namespace {

// Every 0.02 s, from the pass that finds the boss: the summon is due when
// the boss's health share falls to the designer's threshold or after 750
// passes; the pass after that, the AI steps aside for the scripted press.
core::Routine CastBossSummon(Weak weak) {
    // Passes count only from the one that finds the boss. The 750th sets due, and the wait after
    // it leads to the break, so a boss that stays healthy summons after about 750 * 0.02 s = 15 s,
    // plus what the frames add.
    bool due = false;
    int32_t passes = 0;
    for (;;) {
        {
            const auto self = weak.lock();
            if (self == nullptr) co_return;
            if (due) break;
            if (self->FindBoss()) {
                ++passes;
                due = self->BossHealthShare() <= self->SummonHealthShare() || passes >= L::kPassesToSpawnSpider;
            }
        }
        co_await core::WaitSeconds{L::kBossPassSeconds};
    }
    {
        const auto self = weak.lock();
        if (self == nullptr || self->Boss() == nullptr) co_return;
        self->SetBossAI(false);
        // With its AI switched off, the boss would keep holding the controls the AI last pressed,
        // so they are released before the wait for it to be free.
        self->ReleaseBossInput();
    }
    for (;;) {
        {
            const auto self = weak.lock();
            if (self == nullptr || self->Boss() == nullptr) co_return;
            if (self->BossTakesMoveInput()) break;
        }
        co_await core::WaitFrames{1};
    }
    if (const auto self = weak.lock()) self->PressForBoss(battle::ActionType::CAST_SKILL5);
    // The press is held for some frames, and the AI stays off until one frame after the release,
    // so that it cannot mix its own input into the scripted cast.
    co_await core::WaitFrames{L::kSummonHoldFrames};
    if (const auto self = weak.lock()) self->PressForBoss(battle::ActionType::CAST_SKILL_5_RELEASE);
    co_await core::WaitFrames{1};
    if (const auto self = weak.lock()) self->SetBossAI(true);
    co_await core::WaitSeconds{1.0f};
    if (const auto self = weak.lock()) self->Raise(TutorialKey::BOSS_CAST_SKILL_SPAWN_SPIDER);
}

// Every 0.02 s: the fight is over at 80 % of the boss's health or after
// 1,000 passes; the pass after that ends it.
core::Routine FinishBossFight(Weak weak) {
    // The pass limit caps the fight at about 1,000 * 0.02 s = 20 s from the start of the ultimate
    // lesson. Unlike in CastBossSummon, the count starts at the first pass, whether or not there
    // is a boss.
    bool due = false;
    int32_t passes = 0;
    for (;;) {
        {
            const auto self = weak.lock();
            if (self == nullptr) co_return;
            if (due) {
                self->FinishBossBattle();
                co_return;
            }
            ++passes;
            due = self->BossHealthShare() <= L::kHpToChangeScene || passes >= L::kPassesToChangeScene;
        }
        co_await core::WaitSeconds{L::kBossPassSeconds};
    }
}

// Presses the boss's stealth, starts `then`, and lets go two frames later.
core::Routine BossStealthPress(Weak weak, core::Routine then) {
    if (const auto self = weak.lock()) self->PressForBoss(battle::ActionType::CAST_SKILL8);
    // The follow-up starts before the release, so its time runs from the press and not from the
    // letting go.
    core::KRELCoroutiner::StartCoroutine(std::move(then), true);
    co_await core::WaitFrames{L::kStealthHoldFrames};
    if (const auto self = weak.lock()) self->PressForBoss(battle::ActionType::CAST_SKILL_8_RELEASE);
}

core::Routine RaiseAfterSeconds(Weak weak, std::vector<float> waits, TutorialKey key) {
    // The waits add up: 1.0 and 2.0 raise the key after 3 seconds. The list is a by-value
    // parameter because the coroutine outlives the call that passes it.
    for (float seconds : waits) co_await core::WaitSeconds{seconds};
    if (const auto self = weak.lock()) self->Raise(key);
}

core::Routine FadeOutScreen(L::Fade fade) {
    // The second half of a fade, from black back to clear. It takes no script pointer, so a screen
    // that has gone black is cleared again even if the battle has ended meanwhile. The fourth
    // value sent is the inverse of ShowBlackMask's keep, so here the mask is not kept.
    co_await core::WaitSeconds{fade.delayOut};
    if (fade.onStartOut) fade.onStartOut();
    if (const auto signals = core::Service::Get<core::SignalManager>())
        signals->Get<dungeon::ShowBlackMaskPopupSignal>()->Dispatch(
            {fade.fadeOut, 1.0f, 0.0f, true, std::move(fade.onFinishOut)});
}

core::Routine FadeInScreen(Weak weak, L::Fade fade) {
    co_await core::WaitSeconds{fade.delayIn};
    if (fade.onStartIn) fade.onStartIn();
    const auto self = weak.lock();
    if (self == nullptr) co_return;
    // Copied out first, because the call below also moves fade into the callback and arguments are
    // evaluated in no fixed order.
    const float seconds = fade.fadeIn;
    // The mask is kept, so the screen stays black until FadeOutScreen takes over. The lambda is
    // mutable because it moves fade on, which makes it good for one call only.
    self->ShowBlackMask(seconds, 0.0f, 1.0f, true, [fade = std::move(fade)]() mutable {
        if (fade.onFinishIn) fade.onFinishIn();
        core::KRELCoroutiner::StartCoroutine(FadeOutScreen(std::move(fade)), true);
    });
}

}  // namespace

float NewTutorialGroup0Logic::SummonHealthShare() const { return Config()->spierHpEnableUltimate; }

void NewTutorialGroup0Logic::CheckThenCastBossSkillSpawn(TutorialKey, TutorialStage&) {
    core::KRELCoroutiner::StartCoroutine(CastBossSummon(weak_from_this()), true);
}

void NewTutorialGroup0Logic::ShowAllSkillButtons() {
    if (dungeon::DungeonSignalManager* signals = Signals())
        signals->ShowButtonSkillSignal->Dispatch({dungeon::ButtonSkillType::Skill1, dungeon::ButtonSkillType::Skill2,
                                                  dungeon::ButtonSkillType::Skill3, dungeon::ButtonSkillType::Ultimate});
}

void NewTutorialGroup0Logic::StartUltimateLesson() {
    SendStep(&services::Metric::SendTutorialCompleteShowUltimate);
    core::KRELCoroutiner::StartCoroutine(FinishBossFight(weak_from_this()), true);
}

void NewTutorialGroup0Logic::FinishBossBattle() {
    // The AI is stopped first, so that the boss starts nothing new while the scene changes. The
    // ultimate pointer may still be open at this point; completing it lowers the in-tutorial flag,
    // so the key is dispatched instead of parked.
    SetBossAI(false);
    if (const auto stage = stageUltimate.lock(); stage && !stage->IsComplete) stage->OnComplete();
    Raise(TutorialKey::FINISH_BOSS_BATTLE);
}

void NewTutorialGroup0Logic::ShowBlackMask(float seconds, float from, float to, bool keep,
                                           std::function<void()> onFinish) {
    if (const auto signals = core::Service::Get<core::SignalManager>())
        signals->Get<dungeon::ShowBlackMaskPopupSignal>()->Dispatch({seconds, from, to, !keep, std::move(onFinish)});
}

void NewTutorialGroup0Logic::FadeInOutScreen(Fade fade) {
    core::KRELCoroutiner::StartCoroutine(FadeInScreen(weak_from_this(), std::move(fade)), true);
}

void NewTutorialGroup0Logic::FadeInScreenBeforeSpawnBoss() {
    SendStep(&services::Metric::SendTutorialCompleteCastUltimate);
    const Weak weak = weak_from_this();
    const TutorialConfig& config = *Config();
    // The last callback raises FINISH_FADEIN, which starts the dialog after the boss appears. The
    // callbacks hold the script weakly because they run long after this call has returned.
    FadeInOutScreen({config.delaySpawnBossAfterClearStage, kDelayStartBossFadeOut, config.bossAppearFadeInDuration,
                     config.bossAppearFadeOutDuration,
                     [weak] {
                         if (const auto self = weak.lock()) self->DisableMainCharacterInput(true);
                     },
                     [weak] {
                         if (const auto self = weak.lock()) self->DisableUICamera1(true);
                     },
                     {},
                     [weak] {
                         if (const auto self = weak.lock()) self->Raise(TutorialKey::FINISH_FADEIN);
                     }});
}

void NewTutorialGroup0Logic::DisableUICamera1(bool disable) {
    core::Entity* hero = MainCharacter();
    const auto* mediator = hero ? hero->GetComponent<battle::CharacterMediatorComponent>() : nullptr;
    const platform::engine::SceneObject* model = mediator ? mediator->GetSceneObject() : nullptr;
    // The camera's root object is looked up by the last part of the template path: "a/b/Cam" gives
    // "Cam". A path without a slash is used whole, since npos + 1 wraps to 0.
    const std::string_view path = helpers::GetPopupCameraSetup(helpers::PopupCamera::UI_1).templatePath;
    platform::engine::SceneObject* root =
        model ? model->OwnerScene().FindRoot(path.substr(path.rfind('/') + 1)) : nullptr;
    if (auto* camera = root ? root->GetComponent<platform::engine::Camera>() : nullptr) camera->SetEnabled(!disable);
}

void NewTutorialGroup0Logic::StartBossStealth() {
    DisableMainCharacterInput(true);
    const Weak weak = weak_from_this();
    core::KRELCoroutiner::StartCoroutine(
        BossStealthPress(weak, [](Weak weak) -> core::Routine {
            const auto self = weak.lock();
            const float seconds = self ? self->BossAnimationSeconds() : 0.0f;
            co_await core::WaitSeconds{seconds};
            if (const auto again = weak.lock()) again->Raise(TutorialKey::SPIDER_FINISH_STEALTH);
        }(weak)),
        true);
}

void NewTutorialGroup0Logic::BossCastSkillStealthAttack(TutorialKey, TutorialStage&) {
    const Weak weak = weak_from_this();
    core::KRELCoroutiner::StartCoroutine(
        BossStealthPress(weak, RaiseAfterSeconds(weak, {kStealthAttackSeconds, Config()->delayShowDialogAfterSpiderAppear},
                                                 TutorialKey::BOSS_STEALTH_ATTACK_FINISH)),
        true);
}

void NewTutorialGroup0Logic::ExitToMainScene() {
    SendStep(&services::Metric::SendTutorialCompleteBattle);
    // The mask is kept, so the screen stays black while the main scene is asked for. The nested
    // callbacks take nothing from the script, which may be gone with the battle by then, and look
    // up the SignalManager again when they run.
    ShowBlackMask(kExitFadeSeconds, 0.0f, 1.0f, true, [] {
        const auto signals = core::Service::Get<core::SignalManager>();
        if (signals == nullptr) return;
        signals->Get<dungeon::CheckAndLoadMainSceneSignal>()->Dispatch(
            false,
            [] {
                if (const auto again = core::Service::Get<core::SignalManager>())
                    again->Get<dungeon::ShowMainScenePopupSignal>()->Dispatch();
            },
            0);
    });
}

}  // namespace features
