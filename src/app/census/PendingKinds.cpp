/*
 * Returns a fixed table of registered kinds that shipped content does not name yet, each with the
 * reason it is waiting. An entry joins a family, a kind of that family and one of the reason texts
 * above the table, so entries waiting for the same thing share one constant. The census checks
 * both directions: a kind that neither content nor this table names is a finding, and so is an
 * entry whose kind content has begun to name or whose family has no such kind. The table therefore
 * has to change together with the registries and the content.
 */
#include "app/census/ContentCensus.h"

#include <array>

namespace app {

namespace {

// The later features, each named once.
constexpr std::string_view kArenaChampions = "the arena champions' AI tabs (arena duels)";
// Spans seven families, from skill classes to goals, so authoring one floor can make entries
// obsolete in several blocks of the table at once.
constexpr std::string_view kTowerFloors = "the tower floors' monsters and bosses";
// Two buff kinds, three frame kinds, four AI actions and one AI condition wait here. The text
// names a precondition too: the skills come after the way into the raid.
constexpr std::string_view kRaidBoss = "the raid boss's skills (once the raid's way in exists)";
// Covers four buff kinds; no skill class, frame kind or trajectory waits for the pets.
constexpr std::string_view kPetSkills = "the pets' battle skills";
// Ties the five override buffs to the two challenge stage parts, though they stand in different
// blocks of the table.
constexpr std::string_view kDailyChallenge = "the daily challenge's dungeons and buffs";
// Reaches beyond skills and buffs: the template component Character3Skill1VfxRecycle waits here,
// while the two Character1 ones wait under kSkillEffectModels.
constexpr std::string_view kOtherHeroes = "the skill records of heroes 2 to 4 and the arcane form";
// Three buff kinds wait here, the two damage blocks and HolyBuffConfig.
constexpr std::string_view kRelics = "the relics' skills";
// A text that begins with "no feature:" marks a kind held back by a decision, not by unfinished
// content. PendingKind has no flag for this, so the text is the only mark. Not every waiting goal
// falls under this one: KillEnemyOfSpecificId waits for kTowerFloors.
constexpr std::string_view kOnlyKillAllEnemy = "no feature: the content plan keeps stage goals to KillAllEnemy";
// InteruptAction is entered by the AI's own code, so content has no need to name it. If content
// did, the census would report the entry.
constexpr std::string_view kStartedByTheAI = "no feature: the AI starts it itself when its fighter is interrupted";
// Explains why Character1Skill6 stays unnamed: the skill it would seem to belong to uses another
// class. Content naming the plain class would turn the entry into a finding.
constexpr std::string_view kMaxSkill1006 = "no feature: Max's skill 1006 is Character1Skill6Version2";
// Shared by the eleven screen components whose names end in "Notify". Each entry leaves on its
// own, when a screen names that component.
constexpr std::string_view kNoticeBadges = "the notice badges on the hub's buttons and the screens' tabs";
// Serves two families: MainSceneButtonStore is a screen component and ParticleRenderquere a
// template component, so authoring only the button clears one entry and leaves the other.
constexpr std::string_view kShop = "the shop's button on the hub and its previews";
// Only StencilUIPostFx waits here, and it is listed as a template component although the text
// speaks of screens.
constexpr std::string_view kTutorial = "the tutorial's screens";
// Three layout components wait here. CustomFontSize has its own reason, kLanguageSizes, because it
// depends on the language and not on the screen's shape.
constexpr std::string_view kPhoneShapes = "the screens' layouts for phone shapes (other ratios and notches)";
// Has a single user, CustomSound, so the constant is left without a use once that entry goes.
constexpr std::string_view kPopupSounds = "the popups' own opening sounds";
// Four template components share this reason. StateAnimator and DashShadow carry no skill number
// in their names, but they wait for the same models.
constexpr std::string_view kSkillEffectModels = "the animated models of the heroes' skill effects";
// Holds as long as no label needs a size per language. A language that does would bring
// CustomFontSize into the content and take its entry off the table.
constexpr std::string_view kLanguageSizes = "no feature: both shipped languages read at the labels' own sizes";
#ifdef GAME_DEVELOPER_TOOLS
// Stands behind the same macro as its three entries. Unguarded, it would have no use in a build
// without the tools; with only the entries unguarded, that build would not compile. The kinds have
// to be registered under the same condition, since an entry without a registered kind is a
// finding.
constexpr std::string_view kDeveloperScreens = "no feature: the equipment developer tools' test screens";
#endif
// The census sees only what content names, so a component attached by code looks unused to it and
// needs an entry. EventListener is a screen component; the other three are template components.
constexpr std::string_view kAddedInCode = "no feature: the game adds it to the objects that need it";
// Covers CapsuleCollider and SphereCollider. The first shipped template to name either one makes
// its entry a finding.
constexpr std::string_view kBoxColliders = "no feature: fighters and maps collide as boxes";
// Applies to the three ConfigData components. A model that names one to change a default ends the
// wait for that kind alone.
constexpr std::string_view kModelDefaults = "no feature: the fighter models keep the defaults the game gives them";
// SkillEventFrameConfig stays unnamed because the models name the more specific records in its
// place.
constexpr std::string_view kRecordKinds = "no feature: fighter models name the active or the passive records";
// The screen half of a pair with kNoTemplateNeedsIt: three screen components here, four template
// components there.
constexpr std::string_view kNoScreenNeedsIt = "no feature: no shipped screen needs it yet";
// The word "yet" sets these apart from kinds ruled out by a decision, such as those of
// kBoxColliders: a shipped template may start to use one, and its entry leaves in that same
// change.
constexpr std::string_view kNoTemplateNeedsIt = "no feature: no shipped template needs it yet";

}  // namespace

// Hands out a view, not a copy. The table has static storage and its fields point to string
// literals, so the span and its texts stay valid for the whole run. Its contents are the same on
// every call; only GAME_DEVELOPER_TOOLS alters them, at compile time.
std::span<const PendingKind> PendingKinds() {
    // Entries stand in blocks by family, eleven in all. Both names must be spelled as the registry
    // spells them, odd spellings included: writing "InterruptAction" for "InteruptAction" would
    // give two findings, one for an entry that names no kind of its family and one for a
    // registered kind that is neither named nor pending. std::to_array counts the entries itself,
    // so adding or removing a line, or the developer block, needs no size to be kept in step.
    static constexpr auto kinds = std::to_array<PendingKind>({
        {"skill class", "Character1Skill6", kMaxSkill1006},
        {"skill class", "DefaultBoomerangSkill", kOtherHeroes},
        {"skill class", "DefaultPatrolSkill", kTowerFloors},
        {"skill class", "SuicideMeleeSkill", kTowerFloors},
        {"buff kind", "ImmuneBuffConfig", kOtherHeroes},
        {"buff kind", "HpBuffConfig", kOtherHeroes},
        {"buff kind", "ReduceDamageByDistanceBuffConfig", kOtherHeroes},
        {"buff kind", "ReduceDamagePercentageBuffConfig", kOtherHeroes},
        {"buff kind", "CritDamageBuffConfig", kOtherHeroes},
        {"buff kind", "SkillCritRateBuffConfig", kOtherHeroes},
        {"buff kind", "DarkArcaneBuffConfig", kOtherHeroes},
        {"buff kind", "CcImmuneBuffConfig", kOtherHeroes},
        {"buff kind", "DamageImmuneBuffConfig", kOtherHeroes},
        {"buff kind", "HardCcImmuneBuffConfig", kOtherHeroes},
        {"buff kind", "AttackOverrideBuffConfig", kDailyChallenge},
        {"buff kind", "CritRateOverrideBuffConfig", kDailyChallenge},
        {"buff kind", "MaxHpOverrideBuffConfig", kDailyChallenge},
        {"buff kind", "DefOverrideBuffConfig", kDailyChallenge},
        {"buff kind", "MagicResistOverrideBuffConfig", kDailyChallenge},
        {"buff kind", "FreezeBuffConfig", kTowerFloors},
        {"buff kind", "KnockbackWeightBuffConfig", kTowerFloors},
        {"buff kind", "KnockdownWeightBuffConfig", kTowerFloors},
        {"buff kind", "DisableJumpBuffConfig", kTowerFloors},
        {"buff kind", "DamageBlockBuffConfig", kRelics},
        {"buff kind", "MagicDamageBlockBuffConfig", kRelics},
        {"buff kind", "HolyBuffConfig", kRelics},
        {"buff kind", "WarcryBuffConfig", kPetSkills},
        {"buff kind", "BlessBuffConfig", kPetSkills},
        {"buff kind", "WildHowlBuffConfig", kPetSkills},
        {"buff kind", "WarcryFxBuffConfig", kPetSkills},
        {"buff kind", "DevourBuffConfig", kRaidBoss},
        {"buff kind", "BubbleBuffConfig", kRaidBoss},
        {"frame kind", "DisableCollider", kTowerFloors},
        {"frame kind", "CornerJump", kTowerFloors},
        {"frame kind", "MoveUsingSpeed", kTowerFloors},
        {"frame kind", "Drag", kTowerFloors},
        {"frame kind", "ForceStopMove", kTowerFloors},
        {"frame kind", "SfxRandomly", kRaidBoss},
        {"frame kind", "PlayAnimation", kRaidBoss},
        {"frame kind", "Material", kRaidBoss},
        {"trajectory", "Jump", kOtherHeroes},
        {"trajectory", "Cannon", kOtherHeroes},
        {"trajectory", "Ball", kOtherHeroes},
        {"AI action", "InteruptAction", kStartedByTheAI},
        {"AI action", "CustomAction", kArenaChampions},
        {"AI action", "DashAction", kArenaChampions},
        {"AI action", "DashAttackAction", kArenaChampions},
        {"AI action", "DashJumpAction", kArenaChampions},
        {"AI action", "DoubleJumpAttackAction", kArenaChampions},
        {"AI action", "DouleJumpAction", kArenaChampions},
        {"AI action", "McCastSkill5Action", kArenaChampions},
        {"AI action", "McCastSkill6Action", kArenaChampions},
        {"AI action", "McCastSkill7Action", kArenaChampions},
        {"AI action", "McCastSkill8Action", kArenaChampions},
        {"AI action", "McCastSkill9Action", kArenaChampions},
        {"AI action", "McCastSkill10Action", kArenaChampions},
        {"AI action", "McCastSkill11Action", kArenaChampions},
        {"AI action", "McCastSkill12Action", kArenaChampions},
        {"AI action", "McCastSkill13Action", kArenaChampions},
        {"AI action", "MeleeAttackOnAirAction", kArenaChampions},
        {"AI action", "MoveAction", kArenaChampions},
        {"AI action", "MoveBackward2Action", kArenaChampions},
        {"AI action", "RunAroundAction", kArenaChampions},
        {"AI action", "TurnAction", kArenaChampions},
        {"AI action", "BerserkAction", kTowerFloors},
        {"AI action", "FortifyAction", kTowerFloors},
        {"AI action", "FuryAction", kTowerFloors},
        {"AI action", "ImmunityAction", kTowerFloors},
        {"AI action", "NormalAction", kTowerFloors},
        {"AI action", "VulnerableAction", kTowerFloors},
        {"AI action", "MoveForward2Action", kTowerFloors},
        {"AI action", "MoveForwardDownAction", kTowerFloors},
        {"AI action", "MoveForwardUpAction", kTowerFloors},
        {"AI action", "CastSkill9Action", kRaidBoss},
        {"AI action", "CastSkill10Action", kRaidBoss},
        {"AI action", "CastSkill11Action", kRaidBoss},
        {"AI action", "CastSkill12Action", kRaidBoss},
        {"AI condition", "CanCastSkillCondition", kArenaChampions},
        {"AI condition", "CastSkillSuccessCondition", kArenaChampions},
        {"AI condition", "CooldownSkillSmallerThanCondition", kArenaChampions},
        {"AI condition", "DangerousAreaBeforeCondition", kArenaChampions},
        {"AI condition", "EquipSkillCondition", kArenaChampions},
        {"AI condition", "FinishAllDanagerousAreaCondition", kArenaChampions},
        {"AI condition", "HasAnyTargetInRangeXCondition", kArenaChampions},
        {"AI condition", "HasModifierCondition", kArenaChampions},
        {"AI condition", "HasSkillCanExcuteCondition", kArenaChampions},
        {"AI condition", "HasTarget", kArenaChampions},
        {"AI condition", "InDashStateCondition", kArenaChampions},
        {"AI condition", "NearEdgeCondition", kArenaChampions},
        {"AI condition", "OnAirCondition", kArenaChampions},
        {"AI condition", "OnBackToNormalFormCondition", kArenaChampions},
        {"AI condition", "OnChangeToArcaneFormCondition", kArenaChampions},
        {"AI condition", "PointUnChangeCondition", kArenaChampions},
        {"AI condition", "RateCondition", kArenaChampions},
        {"AI condition", "ReactTimeCondition", kArenaChampions},
        {"AI condition", "TargetBeingKnockDownCondition", kArenaChampions},
        {"AI condition", "TargetCanCastSkillCondition", kArenaChampions},
        {"AI condition", "TargetEquipSkillCondition", kArenaChampions},
        {"AI condition", "TargetHeadHigherThanCondition", kArenaChampions},
        {"AI condition", "TargetHitBySkillCondition", kArenaChampions},
        {"AI condition", "TargetInArcaneFormCondition", kArenaChampions},
        {"AI condition", "TargetInRangeCondition", kArenaChampions},
        {"AI condition", "TargetIsImmuneCondition", kArenaChampions},
        {"AI condition", "TargetIsInputAttackCondition", kArenaChampions},
        {"AI condition", "TargetIsRangerCondition", kArenaChampions},
        {"AI condition", "TargetNearEdgeCondition", kArenaChampions},
        {"AI condition", "TargetNotInRangeCondition", kArenaChampions},
        {"AI condition", "TargetOnAirCondition", kArenaChampions},
        {"AI condition", "TargetOnGroundCondition", kArenaChampions},
        {"AI condition", "TargetRunAwayCondition", kArenaChampions},
        {"AI condition", "TargetRuneTowardCondition", kArenaChampions},
        {"AI condition", "TargetRunningCondition", kArenaChampions},
        {"AI condition", "UseSkillInAShortTimeCondition", kArenaChampions},
        {"AI condition", "HpThresholdCondition", kTowerFloors},
        {"AI condition", "BeHitByGroupIdCondition", kRaidBoss},
        {"AI trigger", "FUTHER_THAN_RANGE", kArenaChampions},
        {"AI trigger", "CLOSER_THAN_RANGE", kArenaChampions},
        {"AI trigger", "CLOSER_THAN_RANGE_X_BUT_OUT_OF_RANGE", kArenaChampions},
        {"AI trigger", "AFTER_TARGET_ACTION", kArenaChampions},
        {"AI trigger", "TARGET_ON_AIR", kArenaChampions},
        {"AI trigger", "ON_EXCUTE_ACTION", kArenaChampions},
        {"AI trigger", "ON_RUN_ACTION", kArenaChampions},
        {"AI trigger", "ON_ATTACH_MODIFIER", kArenaChampions},
        {"AI trigger", "ON_TARGET_BEATTACH_MODIFIER", kArenaChampions},
        {"AI trigger", "TARGET_HOLD_ATTACK", kArenaChampions},
        {"AI trigger", "AFTER_TARGET_CAST_SKILL", kArenaChampions},
        {"AI trigger", "RESET_POINT_WHEN_ANOTHER_ACTION_AWAKE", kArenaChampions},
        {"AI trigger", "IN_TARGET_SKILL_PROJECTILE_RANGE", kArenaChampions},
        {"AI trigger", "ONE_TIME_TRIGGER", kTowerFloors},
        {"AI trigger", "TARGET_APPROACHED", kTowerFloors},
        {"AI trigger", "ON_ENTITY_SPAWN", kTowerFloors},
        {"AI trigger", "ON_ENTITY_DEATH", kTowerFloors},
        {"stage part", "ChallengeTimer", kDailyChallenge},
        {"stage part", "ChallengeLevelUp", kDailyChallenge},
        {"goal", "KillAllEnemy2", kOnlyKillAllEnemy},
        {"goal", "KillSpecificTypeOfEnemy", kOnlyKillAllEnemy},
        {"goal", "KillEnemyOfSpecificId", kTowerFloors},
        {"screen component", "CardShopNotify", kNoticeBadges},
        {"screen component", "EquipmentTabNotify", kNoticeBadges},
        {"screen component", "EventPopupNotify", kNoticeBadges},
        {"screen component", "MainSceneBtnQuestNotify", kNoticeBadges},
        {"screen component", "MainSceneButtonEquipmentNotify", kNoticeBadges},
        {"screen component", "MainSceneButtonSkillNotify", kNoticeBadges},
        {"screen component", "MainSceneDailyQuestButtonNotify", kNoticeBadges},
        {"screen component", "MainSceneSwitchCharacterButtonNotify", kNoticeBadges},
        {"screen component", "ShopVendorNotify", kNoticeBadges},
        {"screen component", "BlackFridaySaleNotify", kNoticeBadges},
        {"screen component", "SkillPopupTabNotify", kNoticeBadges},
        {"screen component", "MainSceneButtonStore", kShop},
        {"screen component", "CustomCameraSizeWithScreen", kPhoneShapes},
        {"screen component", "CustomScaleWithScreen", kPhoneShapes},
        {"screen component", "SafeAreaController", kPhoneShapes},
        {"screen component", "CustomFontSize", kLanguageSizes},
#ifdef GAME_DEVELOPER_TOOLS
        {"screen component", "EquipmentTest", kDeveloperScreens},
        {"screen component", "RuneSlotTest", kDeveloperScreens},
        {"screen component", "ForgeTest", kDeveloperScreens},
#endif
        {"screen component", "EventListener", kAddedInCode},
        {"screen component", "CameraCacheComponent", kNoScreenNeedsIt},
        {"screen component", "SetObjectActive", kNoScreenNeedsIt},
        {"screen component", "RewardItemView", kNoScreenNeedsIt},
        {"template component", "StencilUIPostFx", kTutorial},
        {"template component", "ParticleRenderquere", kShop},
        {"template component", "CustomSound", kPopupSounds},
        {"template component", "Character1Skill2VfxRecycle", kSkillEffectModels},
        {"template component", "Character1Skill6SonicBoomVfxRecycle", kSkillEffectModels},
        {"template component", "StateAnimator", kSkillEffectModels},
        {"template component", "DashShadow", kSkillEffectModels},
        {"template component", "Character3Skill1VfxRecycle", kOtherHeroes},
        {"template component", "DodgeShadow", kAddedInCode},
        {"template component", "MonsterObjectItem", kAddedInCode},
        {"template component", "WaveNameChangeDetector", kAddedInCode},
        {"template component", "CapsuleCollider", kBoxColliders},
        {"template component", "SphereCollider", kBoxColliders},
        {"template component", "AttackConfigData", kModelDefaults},
        {"template component", "DirectionConfigData", kModelDefaults},
        {"template component", "BehitVfxConfigData", kModelDefaults},
        {"template component", "SkillEventFrameConfig", kRecordKinds},
        {"template component", "ForceEntityLayer", kNoTemplateNeedsIt},
        {"template component", "GameObjectItem", kNoTemplateNeedsIt},
        {"template component", "SceneRendererMaterials", kNoTemplateNeedsIt},
        {"template component", "Timer", kNoTemplateNeedsIt},
    });
    // The array converts to a span here. Without `static` above, the span would point into a stack
    // frame that has ended.
    return kinds;
}

}  // namespace app
