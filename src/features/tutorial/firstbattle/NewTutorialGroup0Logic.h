#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/input/ActionType.h"
#include "dungeon/ports/TutorialManager.h"
#include "features/tutorial/TutParameter.h"
#include "features/tutorial/TutorialStage.h"
#include "features/tutorial/firstbattle/FirstBattleSources.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace battle {
class CameraComponent;
}
namespace core {
class Entity;
class EntityWorld;
}  // namespace core
namespace dungeon {
class DungeonDataManager;
class DungeonService;
class DungeonSignalManager;
}  // namespace dungeon
namespace platform::engine {
class SceneObject;
}
namespace platform::inject {
class InjectionBinder;
}
namespace services {
class CombatTutorialData;
class Metric;
}  // namespace services

namespace features {

class BaseTutorialGroup;
struct TutorialConfig;

// The scripted first battle: the stages of group 0, as the table of rows
// below, and the routines they start. Nothing runs until DUNGEON_START
// activates the first row; from then on every key the battle does not raise
// itself comes from the script's own waits. The script is made once by its
// group and lives as long as the group.
class NewTutorialGroup0Logic : public std::enable_shared_from_this<NewTutorialGroup0Logic> {
public:
    using Start = void (NewTutorialGroup0Logic::*)();
    using Process = void (NewTutorialGroup0Logic::*)(dungeon::TutorialKey, TutorialStage&);

    // What a row shows.
    enum class Shows : int32_t {
        Nothing,
        DialogBeforeMove,
        DialogBeforeAttack,
        PointerJoystick,
        PointerAttack,
        PointerJump,
        PointerDash,  // kept as the dash stage
        PointerSkill,  // kept as the skill stage
        PointerUltimate,  // kept as the ultimate stage
        DialogAfterBossAppear,
    };

    // One row of the stage table; a dialog row adds one stage per line.
    struct Row {
        dungeon::TutorialKey key;
        Shows shows;
        Start onStart;      // null: none
        Process onProcess;  // never null
        bool required = true;
        TutDisableWhenComplete hide = TutDisableWhenComplete::ENABLE;
    };

    // Where the movement marker stands; the move lesson ends at x 14.5.
    static constexpr float kNavigatorX = 15.0f;
    // Enemy deaths that end the attack lesson.
    static constexpr int32_t kEnemyWave1 = 3;
    // Enemy deaths that end the jump and the skill lessons.
    static constexpr int32_t kEnemyStage2Wave1 = 1;
    static constexpr int32_t kEnemyStage2Wave2 = 4;
    // The camera's right boundary during the dash lesson; the lesson ends
    // at x 55.
    static constexpr float kPosCompleteDashX = 57.0f;
    static constexpr float kDashReachX = kPosCompleteDashX - 2.0f;
    // The bubble over the hero in the jump lesson: the jump and the attack
    // buttons at these scales.
    static constexpr float kJumpBubbleScale = 0.664f;
    static constexpr float kAttackBubbleScale = 0.4f;
    // The wait before the skill lesson after the dash.
    static constexpr float kDelayRequireSkill = 0.3f;
    // The hero is healed in full below this share of its health.
    static constexpr float kAutoRecoveryBelow = 0.7f;
    // The boss routines poll every 0.02 s and count battle time in passes:
    // the summon comes at the latest 15 s (750 passes) after the boss is
    // found, the fight ends at the latest 20 s (1,000 passes) after the
    // ultimate pointer shows, or once the boss is at 80 % health or less.
    static constexpr float kBossPassSeconds = 0.02f;
    static constexpr int32_t kPassesToSpawnSpider = 750;
    static constexpr int32_t kPassesToChangeScene = 1000;
    static constexpr float kHpToChangeScene = 0.8f;
    // Frames between the scripted press of the boss's summon and its release.
    static constexpr int64_t kSummonHoldFrames = 4;
    // Frames between the scripted press of the boss's stealth and its release.
    static constexpr int64_t kStealthHoldFrames = 2;
    // The wait after the boss's stealth attack, before the last dialog wait.
    static constexpr float kStealthAttackSeconds = 5.0f;
    // The black fade of the boss scene, and the last one before the hub.
    static constexpr float kDelayStartBossFadeOut = 0.5f;
    static constexpr float kExitFadeSeconds = 2.0f;

    // Fills the group with the table's stages; the script must be held by a
    // shared pointer before the first key arrives (Make does both).
    static std::shared_ptr<NewTutorialGroup0Logic> Make(BaseTutorialGroup& group, FirstBattleSources sources);

    // The shared operations.
    // Whether the dungeon model (waves, goals, stage changes) stands still.
    void PauseDungeonUpdate(bool pause);
    // The dungeon model and the whole entity world stand still.
    void PauseDungeon();
    void ResumeDungeon();
    void ResumeDungeonThenNext(dungeon::TutorialKey key, TutorialStage& stage);
    // Switches the hero's controls and always lets go of every held input.
    void DisableMainCharacterInput(bool disable);
    void HeroInputOn() { DisableMainCharacterInput(false); }
    // Counts enemy deaths from now on; at the threshold raises the row's key.
    void CheckEnemyStage1Wave1Clear();
    void CheckEnemyStage2Wave1Clear();
    // Completes the skill stage as if the skill had been used, then raises.
    void CheckEnemyStage2Wave2Clear();

    // The callbacks the table names.
    void Next(dungeon::TutorialKey key, TutorialStage& stage);
    void End(dungeon::TutorialKey key, TutorialStage& stage);
    void Complete();
    void HideAllUI();
    void StartCombatTut();
    void JoyStickStart(dungeon::TutorialKey key, TutorialStage& stage);
    void CheckInputMove(dungeon::TutorialKey key, TutorialStage& stage);
    void SpawnNavigator();
    void CheckMovePassNavigator(dungeon::TutorialKey key, TutorialStage& stage);
    void CompleteMoveToNavigator();
    void CheckWave1Spawn(dungeon::TutorialKey key, TutorialStage& stage);
    void MetricCompleteMove();
    void StartStepAttack();
    void ShowObjective();
    void MetricCompleteAttack();
    void CheckJumpAttack(dungeon::TutorialKey key, TutorialStage& stage);
    void StartJump();
    void StartJumpAttack();
    void PauseDungeonSystem() { PauseDungeonUpdate(true); }
    void MetricCompleteJumpAttack();
    void ShowGoNextThenRequireDash(dungeon::TutorialKey key, TutorialStage& stage);
    void ShowDashButton();
    void CheckDashReachPos();
    void CompleteStepDash();
    void DelayEnterRequireSkill(dungeon::TutorialKey key, TutorialStage& stage);
    void StartSkill1();
    void CompleteCastSkill();
    void MetricCompleteBossAppear();
    void CheckThenCastBossSkillSpawn(dungeon::TutorialKey key, TutorialStage& stage);
    void ShowAllSkillButtons();
    void StartUltimateLesson();
    void FadeInScreenBeforeSpawnBoss();
    void StartBossStealth();
    void BossCastSkillStealthAttack(dungeon::TutorialKey key, TutorialStage& stage);
    void ExitToMainScene();
    // Switches the camera of the popup layer UI_1 off (the boss scene) or on.
    void DisableUICamera1(bool disable);

    // The boss: the fighter under the boss tag, found once, strengthened by
    // the designer's share and kept by id; null before and once it is gone.
    core::Entity* Boss() const;
    // Looks for the boss until it is found; true once it is.
    bool FindBoss();
    // The boss's health share; 1 without a boss.
    float BossHealthShare() const;
    // The share at or below which the boss summons (the designer's value).
    float SummonHealthShare() const;
    void SetBossAI(bool enable);
    void ReleaseBossInput();
    // Whether the boss may take move input now.
    bool BossTakesMoveInput() const;
    // Queues the action for the boss through the battle's input.
    void PressForBoss(battle::ActionType action);
    // The length of the clip the boss's model plays; 0 without one.
    float BossAnimationSeconds() const;
    // The summon is done: its pointer and the ultimate's come next.
    void FinishBossSummon();
    // The fight is over: the boss stops, the ultimate stage completes.
    void FinishBossBattle();
    // Black in over fadeIn, then after delayOut back over fadeOut; the
    // actions run as each fade starts and ends.
    struct Fade {
        float delayIn = 0.0f;
        float delayOut = 0.0f;
        float fadeIn = 0.0f;
        float fadeOut = 0.0f;
        std::function<void()> onStartIn;
        std::function<void()> onStartOut;
        std::function<void()> onFinishIn;
        std::function<void()> onFinishOut;
    };
    void FadeInOutScreen(Fade fade);

    // The hero's health check of one pass: a heal is due below 70 %.
    static bool NeedsRecovery(float current, float maximum);
    // The move lesson goes on while the hero is short of the marker.
    static bool ShortOfNavigator(float heroX) { return heroX + 0.5f < kNavigatorX; }

    // What the routines read and do, one pass at a time.
    bool HeroHoldsRun() const;
    float HeroXNow() const;
    std::size_t EnemyCount() const;
    bool HeroHealthLow() const;
    void HealHeroInFull();
    // The marker is reached: it goes, the hero's input goes off.
    void ReachNavigator();
    // The dash line is reached: input off, the camera swept back to the
    // gate, then the dash stage completed and the next key raised.
    void ReachDashLine(float gateRight);
    battle::CameraComponent* BattleCamera() const;
    // Clones each anchor's control under its parent at its scale and hands
    // the clones to the hero's head bubble with the text.
    void CloneAndAddToHead(const std::vector<TutAnchorObject>& anchors, const std::vector<float>& scales,
                           const std::string& text);
    // Raises the key; one that arrives while a stage holds the screen is
    // raised again when that stage completes.
    void Raise(dungeon::TutorialKey key);

    // Shows the black mask, from and to the alphas over the seconds; the
    // mask stays up after when keep is set.
    void ShowBlackMask(float seconds, float from, float to, bool keep, std::function<void()> onFinish);

    // Turns the health recovery routine on; never reset.
    bool enableAutoRecoveryHp = false;

private:
    NewTutorialGroup0Logic(BaseTutorialGroup& group, FirstBattleSources sources);
    void AddStages();

    // The battle's parts; null outside a battle.
    dungeon::DungeonService* Board() const;
    core::EntityWorld* World() const;
    core::Entity* MainCharacter() const;
    dungeon::DungeonSignalManager* Signals();
    dungeon::DungeonDataManager* RunData() const;
    const TutorialConfig* Config() const;
    services::CombatTutorialData ObtainCombatTutorialData() const;
    // Sends one step through the facade with a fresh snapshot.
    void SendStep(void (services::Metric::*step)(const services::CombatTutorialData&));

    void RaiseHeld();
    // Counts enemy deaths from now on and runs `reached` once at `threshold`.
    void CountEnemyDeaths(int32_t threshold, std::function<void()> reached);

    BaseTutorialGroup& tutorialGroup0;
    FirstBattleSources sources;
    dungeon::DungeonSignalManager* dungeonSignalManager = nullptr;
    // The board the cached signal registry came from.
    dungeon::DungeonService* signalBoard = nullptr;
    // Weak: the battle's scene may destroy the marker first.
    platform::engine::ObjectHandle navigator;
    std::vector<dungeon::TutorialKey> heldKeys;
    // The stages the script completes itself; owned by the group.
    std::weak_ptr<TutorialStage> stageDash;
    std::weak_ptr<TutorialStage> stageSkill;
    std::weak_ptr<TutorialStage> stageUltimate;
    // The boss's entity id once found; 0 before.
    int32_t bossId = 0;
};

}  // namespace features
