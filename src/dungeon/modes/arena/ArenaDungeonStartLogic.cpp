/*
 * Stages the opening of an arena duel and applies its results to the fighters. EffectPrepare runs
 * in a fixed order: versus popup, camera trip to the opponent, rune choice, start banner; the last
 * three each set a shared flag that the routine polls once a frame. The rune choice travels by
 * signal as a SelectArenaRuneParameter, the input from which SelectArenaRuneCmd builds modifiers
 * for both groups. OnDungeonStart sends a signal looked up during the preparation, and
 * OnArenaStartBattleCmd sets the skills' starting cooldowns. Screens and popups are optional and
 * passed over when unbound, while the board and the entity world are required.
 */
#include "dungeon/modes/arena/ArenaDungeonStartLogic.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "av/sound/SoundManager.h"
#include "av/sound/UISfx.h"
#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/camera/CameraComponent.h"
#include "battle/camera/CinematicCameraControl.h"
#include "battle/fighter/FighterWorld.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/HeroRunData.h"
#include "config/dungeon/arena/ArenaConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillConfigId.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "helpers/EnumNames.h"
#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/routines/RoutineRunner.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/arena/SelectArenaRuneParameter.h"
#include "dungeon/arena/ShowArenaOpponentInfoPopupParameter.h"
#include "dungeon/commands/CinematicEditorComponents.h"
#include "dungeon/commands/StartBossWarningEffectCmd.h"
#include "dungeon/modes/arena/ArenaSetupCmds.h"
#include "dungeon/modes/arena/PlayArenaWinEffectCmd.h"
#include "dungeon/ports/ArenaBattleScreensPort.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "dungeon/ui/arena/DuelArenaStartWarningContainer.h"
#include "dungeon/ui/popup/ShowBlackMaskPopup.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Panel.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/casting/SkillCastingRequirement.h"
#include "skills/engine/modifiers/CooldownModifiers.h"
#include "skills/engine/modifiers/MaxHealthModifiers.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/MovementSpeedModifiers.h"
#include "skills/engine/modifiers/StatModifiers.h"
#include "skills/kinds/ModifierInfos.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {

namespace {

using Keys = battle::DungeonBlackBoardName;

// Walks from entity to mediator to model to skeleton and gives null as soon as a link is missing,
// so callers may pass the result of a failed lookup. The pointer is borrowed from the model: use
// it at once and don't store it.
platform::anim::SkeletonAnimation* SkeletonOf(core::Entity* entity) {
    const auto* mediator = entity != nullptr ? entity->GetComponent<battle::CharacterMediatorComponent>() : nullptr;
    platform::engine::SceneObject* model = mediator != nullptr ? mediator->GetSceneObject() : nullptr;
    if (model == nullptr) return nullptr;
    const auto found = platform::engine::ComponentsInChildren<platform::anim::SkeletonAnimation>(*model);
    return found.empty() ? nullptr : found.front().get();
}

// Null for an empty group; the count is tested first because Get(0) needs a member.
core::Entity* FirstOfGroup(core::EntityWorld& world, std::string_view group) {
    const auto& members = world.GroupManager().GetEntities(group);
    return members.Count() > 0 ? members.Get(0) : nullptr;
}

// Picks the way to show the mask once, while the binder is at hand. The returned function keeps
// its own handle on the signal and never goes back to the binder, so it can be stored in camera
// callbacks that run later.
std::function<void(ShowBlackMaskParameter)> BlackMaskOf(platform::inject::InjectionBinder& binder) {
    if (auto signal = binder.TryGet<ShowBlackMaskPopupSignal>())
        return [signal](ShowBlackMaskParameter parameter) { signal->Dispatch(std::move(parameter)); };
    return StartBossWarningEffectCmd::BlackMaskStandIn(*binder.Get<core::RoutineRunner>());
}

// The function parameter is taken by value on purpose: a coroutine copies such parameters into its
// frame, whereas a reference could dangle by the time the delay is over.
platform::engine::Routine ShowBlackMask(std::function<void(ShowBlackMaskParameter)> blackMask, float delay, float duration) {
    co_await platform::engine::WaitSeconds{delay};
    blackMask(ShowBlackMaskParameter{duration, 0.0f, 1.0f, false, {}});
}

// The duel's banner over the battle screen; finish runs at once when it
// cannot be shown.
void PlayStartWarning(platform::inject::InjectionBinder& binder, platform::engine::SceneObject* parent,
                      std::function<void()> finish) {
    // The sound comes before the checks below, so it is played even when the banner cannot be
    // shown.
    if (auto sounds = binder.TryGet<av::SoundManager>()) sounds->PlaySfx(av::UISfx::ARENA_BATTLE_START);
    const auto resources = binder.TryGet<core::ResourcesLoader>();
    if (parent == nullptr || !resources) {
        core::DLog::LogError("The duel's start banner has no interface to show over");
        finish();
        return;
    }
    auto made = platform::engine::InstantiateTemplate(resources->Assets(), parent->OwnerScene(),
                                                      DuelArenaStartWarningContainer::kTemplatePath, parent);
    // The result is tested before its value is read; a template without the banner component
    // counts as a failure just like one that could not be made.
    auto* banner = made.Ok() ? made.Value()->GetComponent<DuelArenaStartWarningContainer>() : nullptr;
    if (banner == nullptr) {
        core::DLog::LogError(std::string("The duel's start banner could not be shown: ") +
                             DuelArenaStartWarningContainer::kTemplatePath);
        finish();
        return;
    }
    made.Value()->SetLayer(parent->Layer(), true);
    // From here the banner owns finish. Every path through this function either calls it or hands
    // it on, which matters because EffectPrepare waits for it without a time limit.
    banner->Play(std::move(finish));
}

// A key that is no hero skill's id (three numbers) has no unlock level and
// is no relic skill.
std::optional<config::SkillConfigId> ParsedSkillId(const std::string& key) {
    // Turns a malformed key into an empty result so that the caller can skip that one skill. Only
    // the format error is caught; other exceptions pass through.
    try {
        return config::SkillConfigId(key);
    } catch (const core::FormatError&) {
        return std::nullopt;
    }
}

// The arena table's runes, in table order; none without the table.
std::vector<config::ArenaRuneInfo> RuneTable(const platform::inject::InjectionBinder& binder) {
    // Each lookup depends on the one before and falls through to null, so a missing service,
    // config manager or table all end as an empty list. The runes are copied, which leaves the
    // result independent of the table's lifetime.
    const auto playState = binder.TryGet<GameStaticData>();
    const auto configs = playState ? playState->GetConfigManager() : nullptr;
    const auto table = configs ? configs->GetConfig<config::ArenaConfig>() : nullptr;
    std::vector<config::ArenaRuneInfo> runes;
    if (table)
        for (const config::ArenaRuneInfo* rune : table->GetArenaRuneInfos()) runes.push_back(*rune);
    return runes;
}

// One of the arena table's runes, drawn with the engine's generator; none
// without runes.
std::optional<config::ArenaRuneInfo> DrawRune(const platform::inject::InjectionBinder& binder) {
    const std::vector<config::ArenaRuneInfo> runes = RuneTable(binder);
    // Must come before the draw: with no runes there is no valid index to return.
    if (runes.empty()) return std::nullopt;
    // The result is used as an index unchecked, which relies on Range leaving out its upper bound:
    // four runes give 0 to 3.
    const int32_t drawn = platform::engine::EngineRandom().Range(0, static_cast<int32_t>(runes.size()));
    return runes[static_cast<std::size_t>(drawn)];
}

// The duel's interface, which the opening hides until the start banner has
// played; null without the arena's screens.
platform::engine::SceneObject* DuelInterface(platform::inject::InjectionBinder& binder) {
    const auto screens = binder.TryGet<ArenaBattleScreens>();
    return screens ? screens->Interface(binder) : nullptr;
}

void SetInterfaceAlpha(platform::inject::InjectionBinder& binder, float alpha) {
    // Without a panel the call does nothing, so the opening can hide and show the interface
    // without asking whether there is one.
    if (auto* panel = ArenaInterfacePanel(binder)) panel->alpha = alpha;
}

// What the opening's banner and rune choice are placed under: the parent
// of the duel's interface; null without it.
platform::engine::SceneObject* InterfaceParent(platform::inject::InjectionBinder& binder) {
    platform::engine::SceneObject* hud = DuelInterface(binder);
    if (hud == nullptr) return nullptr;
    // An interface at the root of its scene has no parent and then serves as the parent itself, so
    // null means only that there is no interface.
    return hud->Parent() != nullptr ? hud->Parent() : hud;
}

}  // namespace

ArenaDungeonStartLogic::ArenaDungeonStartLogic(ArenaMode duel, ArenaDuelRules duelRules,
                                               std::shared_ptr<const SelectArenaRuneParameter> runes)
    : parameter(std::move(duel)), rules(duelRules), replayRunes(std::move(runes)) {
    // Checks the member, not the argument, which has already been moved from and would be null
    // here.
    core::NotNullReference::Check(parameter.get(), "ArenaModeParameter");
}

// Runs the opening phase by phase. The binder is a reference used after every wait and inside the
// banner's callback, so it must outlive the routine.
platform::engine::Routine ArenaDungeonStartLogic::EffectPrepare(platform::inject::InjectionBinder& binder) {
    // Kept in a member because OnDungeonStart receives no binder to look it up with.
    onArenaStart = binder.TryGet<OnArenaStartBattleSignal>();
    // The interface stays invisible through all phases below; the banner's callback sets the alpha
    // back to 1.
    SetInterfaceAlpha(binder, 0.0f);
    if (auto versus = binder.TryGet<ShowArenaVersusPopupSignal>()) versus->Dispatch();
    co_await platform::engine::WaitSeconds{kVersusSeconds};
    if (auto screens = binder.TryGet<ArenaBattleScreens>()) screens->DestroyVersusPopup(binder);

    // The flag lives on the heap and is shared with the callback, which may be called in a later
    // frame or after this routine has been dropped; a plain local captured by reference would
    // dangle then. The two flags further down follow the same pattern.
    auto cameraFinished = std::make_shared<bool>(false);
    co_await platform::engine::WaitSeconds{kCameraDelaySeconds};
    DungeonService& board = *binder.Get<DungeonService>();
    auto* cameraEntity = board.GetEntry<core::Entity*>(Keys::ENTITY_CAMERA);
    auto* camera = cameraEntity != nullptr ? cameraEntity->GetComponent<battle::CameraComponent>() : nullptr;
    // Create uses the camera without checks, so it is called only when the entity, its component
    // and the camera are all present. Otherwise the flag is set at once and the opening goes on
    // without the trip.
    if (camera != nullptr && camera->camera != nullptr)
        camera->AddControl(Create(binder, [cameraFinished] { *cameraFinished = true; }));
    else
        *cameraFinished = true;
    while (!*cameraFinished) co_await platform::engine::WaitFrames{1};

    auto runesSettled = std::make_shared<bool>(false);
    // SelectRune may settle before it returns, for instance when the tier offers no runes. The
    // loop then finds the flag set and waits no frame.
    SelectRune(binder, [runesSettled] { *runesSettled = true; });
    while (!*runesSettled) co_await platform::engine::WaitFrames{1};

    auto warningFinished = std::make_shared<bool>(false);
    platform::inject::InjectionBinder* at = &binder;
    // When the banner cannot be shown this callback runs immediately, so the interface becomes
    // visible again in that case too.
    PlayStartWarning(binder, InterfaceParent(binder), [warningFinished, at] {
        *warningFinished = true;
        SetInterfaceAlpha(*at, 1.0f);
    });
    while (!*warningFinished) co_await platform::engine::WaitFrames{1};
}

void ArenaDungeonStartLogic::OnDungeonStart() {
    // Does nothing when EffectPrepare has not run yet or found no such signal bound.
    if (onArenaStart) onArenaStart->Dispatch();
}

// Builds the camera trip: out to the opponent, a hold there, then back to the hero. The board must
// have a camera entity with a live camera, which EffectPrepare tests first. The callbacks run
// after this function has returned, so they own copies of the settings, signals and card, and keep
// the world by reference, which must therefore outlive the trip.
std::unique_ptr<battle::CinematicCameraControl> ArenaDungeonStartLogic::Create(platform::inject::InjectionBinder& binder,
                                                                               std::function<void()> finish) {
    DungeonService& board = *binder.Get<DungeonService>();
    core::EntityWorld& world = Required(board.GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD), "EntityWorld");
    auto* camera = board.GetEntry<core::Entity*>(Keys::ENTITY_CAMERA)->GetComponent<battle::CameraComponent>();
    const ArenaStartEffectEditor settings = LoadArenaStartEffectEditor(*binder.Get<core::ResourcesLoader>());
    core::Entity* opponent = FirstOfGroup(world, battle::BattleUtils::ENEMY_GROUP);
    // Ids are kept instead of pointers, because an entity may be gone when a callback runs; each
    // callback looks it up again. -1 stands for no entity.
    const int32_t opponentId = opponent != nullptr ? opponent->Id() : -1;
    const int32_t heroId = [&world] {
        core::Entity* hero = world.TagManager().GetEntity(battle::BattleUtils::MAIN_CHARACTER_TAG);
        return hero != nullptr ? hero->Id() : -1;
    }();

    platform::engine::Vector3 target{};
    if (const auto* mediator = opponent != nullptr ? opponent->GetComponent<battle::CharacterMediatorComponent>() : nullptr)
        target = mediator->Position();
    // Only x is fixed; the other coordinates come from the opponent, or from the default vector
    // when it has no mediator. The clamp follows, since the replaced x may lie off the ground.
    target.x = kCameraTargetX;
    target = battle::BattleUtils::ClampPositionToGround(board, target);

    const auto blackMask = BlackMaskOf(binder);
    core::RoutineRunner* routines = binder.Get<core::RoutineRunner>().get();
    const auto stateMachineOf = [&world, opponentId]() -> battle::CharacterStateMachineComponent* {
        core::Entity* found = world.GetEntity(opponentId);
        return found != nullptr ? found->GetComponent<battle::CharacterStateMachineComponent>() : nullptr;
    };
    // The card is generated here, before the camera moves, so it shows the opponent's values as
    // they are now, not on arrival.
    auto onReached = [stateMachineOf, &world, opponentId, heroId, blackMask, routines, settings,
                      show = binder.TryGet<ShowArenaOpponentInfoPopupSignal>(), card = Generate(binder)] {
        // Switched off for the hold so that the state machine does not drive the opponent while
        // the victory animation plays; onLeft switches it on again.
        if (auto* stateMachine = stateMachineOf()) stateMachine->SetEnable(false);
        for (const int32_t id : {opponentId, heroId}) {
            // Fighters without a skeleton or without this animation are passed over, so
            // SetAnimation is never asked for a name the skeleton data lacks.
            if (auto* skeleton = SkeletonOf(world.GetEntity(id)); skeleton && skeleton->Data().FindAnimation("Victory"))
                skeleton->State().SetAnimation(0, "Victory", false);
        }
        if (show) show->Dispatch(card);
        // The mask waits for its delay in a routine of its own, which lets this callback return to
        // the camera control at once.
        routines->StartCoroutine(ShowBlackMask(blackMask, settings.DELAY_SHOW_BLACKMASK_WHEN_CAMERA_REACHED_TARGET,
                                               settings.SHOW_BLACK_MASK_DURATION),
                                 true);
    };
    auto onLeft = [stateMachineOf, hide = binder.TryGet<HideArenaOpponentInfoPopupSignal>()] {
        if (hide) hide->Dispatch();
        if (auto* stateMachine = stateMachineOf()) stateMachine->SetEnable(true);
    };
    battle::CinematicStops targets;
    targets.emplace_back(*camera->camera, target, settings.MOVE_CAMERA_TO_BOSS_DURATION, settings.HOLD_CAMERA_DURATION,
                         1.0f, platform::tween::EaseType::EaseOut, std::move(onReached), std::move(onLeft));
    // Reverses the values of ShowBlackMask, 1 to 0 instead of 0 to 1. finish is handed to the mask
    // and not called here, so the camera's return alone does not end the phase.
    auto onBack = [blackMask, settings, finish = std::move(finish)] {
        blackMask(ShowBlackMaskParameter{settings.HIDE_BLACK_MASK_DURATION, 1.0f, 0.0f, true, finish});
    };
    return std::make_unique<battle::CinematicCameraControl>(
        battle::CameraAccessLevel::God, std::move(targets), settings.MOVE_CAMERA_BACK_TO_MAIN_CHARACTER_DURATION,
        platform::tween::EaseType::EaseOut, std::move(onBack), 1);
}

// Fills the popup's card from the mode's right-hand side, which must be set. Level and power
// depend on optional services and keep their defaults when those are unbound.
std::shared_ptr<const ShowArenaOpponentInfoPopupParameter> ArenaDungeonStartLogic::Generate(
    const platform::inject::InjectionBinder& binder) const {
    auto card = std::make_shared<ShowArenaOpponentInfoPopupParameter>();
    userdata::MainCharacterData& opponent = *parameter->rightData;
    card->UserName = opponent.GetDisplayName();
    if (const auto progress = binder.TryGet<HeroProgress>()) card->Level = progress->Level(opponent);
    if (const auto screens = binder.TryGet<ArenaBattleScreens>()) card->Power = screens->TotalPower(binder, opponent);
    card->Tier = static_cast<int32_t>(parameter->ArenaTier);
    card->Division = parameter->ArenaDivision;
    card->Mmr = parameter->rank;
    return card;
}

// Settles the player's rune by one of four ways: none for a tier without runes, the recorded pair
// in a replay, the player's choice, or a random draw. Each way ends in finish, which EffectPrepare
// waits for.
void ArenaDungeonStartLogic::SelectRune(platform::inject::InjectionBinder& binder, std::function<void()> finish) {
    if (!rules.OffersRunes(parameter->ArenaTier)) {
        finish();
        return;
    }
    auto select = binder.TryGet<SelectArenaRuneSignal>();
    if (parameter->IsReplay()) {
        // A replay never opens the choice or draws here, as that could differ from the recorded
        // duel. Without a recorded pair nothing is sent and the opening simply goes on.
        if (select && replayRunes) select->Dispatch(replayRunes);
        finish();
        return;
    }
    // Captures by value because the choice screen may call it long after SelectRune has returned.
    const auto dispatchPick = [select, finish](std::optional<config::ArenaRuneInfo> rune) {
        auto pair = std::make_shared<SelectArenaRuneParameter>();
        pair->allianecRune = std::move(rune);
        // An empty rune, as drawn from an empty table, is not sent, yet finish still runs below so
        // the opening cannot stall on it. The dispatch comes first, so the rune is on its way
        // before the next phase starts.
        if (select && pair->allianecRune) select->Dispatch(pair);
        finish();
    };
    const auto screens = binder.TryGet<ArenaBattleScreens>();
    platform::engine::SceneObject* parent = InterfaceParent(binder);
    // The order of the tests matters: the screen is asked only when both it and a parent exist. A
    // true result means that the choice is showing and its callback will settle the rune, so the
    // function must return without drawing as well.
    if (screens && parent != nullptr &&
        screens->ShowRuneChoice(binder, *parent, RuneTable(binder), rules.timeToAutoSelectRune,
                                [dispatchPick](const config::ArenaRuneInfo& rune) { dispatchPick(rune); }))
        return;
    // Without the choice on screen the player's rune is the automatic pick.
    dispatchPick(DrawRune(binder));
}

OnArenaStartBattleCmd::OnArenaStartBattleCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}

// Sets the starting cooldowns of both sides. The hero table and the world are checked before the
// loop, so a missing one stops the step before any fighter is changed.
void OnArenaStartBattleCmd::Execute() {
    const BattleSceneServices scene = BattleSceneServices::Of(binder);
    const ArenaDuelRules& rules = ArenaModeOf(scene.battleModeLogic).Rules();
    const auto playState = binder.TryGet<GameStaticData>();
    const auto configs = playState ? playState->GetConfigManager() : nullptr;
    const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
    core::NotNullReference::Check(heroes.get(), "HeroConfig");
    core::EntityWorld& world = Required(scene.board->GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD), "EntityWorld");
    for (const std::string_view group : {battle::BattleUtils::ALLIANCE_GROUP, battle::BattleUtils::ENEMY_GROUP}) {
        // A copy: the step changes no group, but the bag is the world's.
        const std::vector<core::Entity*> fighters(world.GroupManager().GetEntities(group).begin(),
                                                  world.GroupManager().GetEntities(group).end());
        for (core::Entity* fighter : fighters) StartCooldowns(*fighter, rules, *heroes);
    }
}

// Applies up to two adjustments to each skill: one by its unlock level, one for relic skills. The
// two tests are independent, so a skill can get both, in that order, or neither.
void OnArenaStartBattleCmd::StartCooldowns(core::Entity& fighter, const ArenaDuelRules& rules,
                                           const config::HeroConfig& heroes) {
    const auto* skills = fighter.GetComponent<skills::SkillComponent>();
    if (skills == nullptr) return;
    for (const auto& entry : skills->Character().GetSkillCastingRequirements()) {
        // Entries without an id or a requirement have nothing to look up or to adjust.
        if (entry.skillId.empty() || !entry.requirement) continue;
        skills::SkillCastingRequirement& requirement = *entry.requirement;
        const std::optional<config::SkillConfigId> parsed = ParsedSkillId(entry.skillId);
        if (!parsed) continue;
        const config::SkillConfigId& id = *parsed;
        const auto* stat = heroes.GetCharacterActiveSkillStat(id.GroupId(), id.SubId(), id.SkillId());
        // The limit is inclusive: with a limit of 10, a skill unlocked at level 10 qualifies and
        // one unlocked at 9 does not. A skill with no row in the table never qualifies here.
        if (stat != nullptr && stat->unlockLevel >= rules.skillLevelEnableCooldown) {
            // The cooldown has to be started first, since the ratio on the next line works on the
            // time remaining.
            requirement.StartCooldown();
            requirement.AdjustRemainingOfTimeCooldownByRatio(rules.cooldownRatio);
            requirement.ConsumeAllCharges();
        }
        // Needs no table row, only a parsed id. The amount is taken from the full duration: 20
        // seconds at a ratio of 0.5 passes 10, whatever time remains.
        if (config::AncientUtils::IsAncientSkill(id))
            requirement.AdjustRemainingOfTimeCooldownByRawValue(requirement.GetDuration() * rules.cooldownRatio);
    }
}

SelectArenaRuneCmd::SelectArenaRuneCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}

// Turns a table rune into the modifier of its type. Every path returns a modifier, so the caller
// can add the result without a null check.
std::shared_ptr<skills::Modifier> SelectArenaRuneCmd::RuneModifier(const config::ArenaRuneInfo& rune, float battleTime,
                                                                   skills::ModifierEntity& target) {
    const float power = static_cast<float>(rune.runePower);
    // A duration of zero or less means the whole battle: 0 with a battle time of 120 gives 120,
    // while 15 stays 15.
    const float duration = rune.runeDuration > 0.0 ? static_cast<float>(rune.runeDuration) : battleTime;
    switch (rune.GetRuneType()) {
        case config::arena::RuneType::POWER:
            return std::make_shared<skills::ArenaRuneAttackModifier>(
                std::make_unique<skills::DefaultAttackInfo>(1.0f, duration, power, false), target);
        case config::arena::RuneType::ARCANE:
            // The cooldown info takes the factor that is left, not the reduction: a power of 0.2
            // passes 0.8.
            return std::make_shared<skills::ArenaRuneArcaneModifier>(
                std::make_unique<skills::DefaultActiveSkillCooldownModifierInfo>(1.0f - power, duration));
        case config::arena::RuneType::HASTE:
            return std::make_shared<skills::ArenaRuneHasteModifier>(
                std::make_unique<skills::DefaultMovementSpeedInfo>(1.0f, duration, power, false, false), target);
        case config::arena::RuneType::HEALTH:
            // Leaves the switch for the health modifier below, which is thus also the result for a
            // value outside the listed types.
            break;
    }
    return std::make_shared<skills::ArenaRuneHealthModifier>(std::make_unique<skills::DefaultRuneHealthInfo>(duration, power),
                                                            target);
}

// Gives the player's group its rune, settles the opponent's, gives that to the enemy group, then
// reports and records the pair. Recording comes last so that it holds the runes really used.
void SelectArenaRuneCmd::Execute(std::shared_ptr<const SelectArenaRuneParameter> parameter) {
    core::NotNullReference::Check(parameter.get(), "SelectArenaRuneParameter");
    const BattleSceneServices scene = BattleSceneServices::Of(binder);
    ArenaModeLogic& mode = ArenaModeOf(scene.battleModeLogic);
    core::EntityWorld& world = Required(scene.board->GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD), "EntityWorld");
    battle::FighterWorld& fighters = battle::FighterWorld::Of(*scene.board);
    const auto battleTime = static_cast<float>(mode.Rules().battleTime);
    const auto give = [&](std::string_view group, const std::optional<config::ArenaRuneInfo>& rune) {
        if (!rune) return;
        // Works on a copy of the group, so adding modifiers cannot disturb the list being walked.
        const std::vector<core::Entity*> members(world.GroupManager().GetEntities(group).begin(),
                                                 world.GroupManager().GetEntities(group).end());
        for (core::Entity* fighter : members) {
            auto* skills = fighter->GetComponent<skills::SkillComponent>();
            skills::ModifierEntity* target = fighters.GetEntity(fighter->Id());
            // A modifier needs both the fighter's skills to hold it and a fighter entity to act
            // on; a member lacking either gets no rune.
            if (skills == nullptr || target == nullptr) continue;
            skills->Character().AddModifier(RuneModifier(*rune, battleTime, *target));
        }
    };
    // The incoming pair is const and may be shared, as a replay's is, so the opponent's rune is
    // filled in on a copy.
    auto pair = std::make_shared<SelectArenaRuneParameter>(*parameter);
    give(battle::BattleUtils::ALLIANCE_GROUP, pair->allianecRune);
    // The draw is made even when the pair names the opponent's rune.
    const std::optional<config::ArenaRuneInfo> drawn = DrawRune(binder);
    // A rune named in the pair wins over the draw. With an empty table and no named rune it stays
    // empty, and the call below gives nothing.
    if (!pair->enemyRune) pair->enemyRune = drawn;
    give(battle::BattleUtils::ENEMY_GROUP, pair->enemyRune);
    // Only the player's side is reported, and only when there is a rune and a receiver for it.
    if (pair->allianecRune && mode.Services().sendChooseRune) {
        try {
            mode.Services().sendChooseRune(helpers::EnumToString(pair->allianecRune->GetRuneType()));
        } catch (const std::exception& failure) {
            // A failed report is logged and swallowed, so it can neither undo the runes already
            // given nor keep the pair from being recorded.
            core::DLog::LogError(fmt::format("The rune choice's analytics failed: {0}", failure.what()));
        }
    }
    if (mode.Services().recordRunes) mode.Services().recordRunes(pair);
}

}  // namespace dungeon
