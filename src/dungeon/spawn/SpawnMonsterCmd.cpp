/*
 * Turns a spawn request into a monster in two stages. Execute settles the monster's data and asks
 * the resource loader for its model template; the loader's answer runs Spawn, which places the
 * model, picks the builder for the monster's kind, casts its passive skills, then calls the
 * requester back and sends the signal. A failure handled on the way is logged and ends the spawn
 * without that callback. The command must be owned by a shared_ptr, because the pending load holds
 * a share of it.
 */
#include "dungeon/spawn/SpawnMonsterCmd.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/templates/BaseMonsterTemplate.h"
#include "battle/templates/EntityTemplateManager.h"
#include "battle/templates/pool/MonsterPool.h"
#include "config/fighters/MonsterData.h"
#include "config/heroes/HeroBasicStats.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/monsters/MonsterConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "helpers/EnumNames.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/memory/RecycledBlocks.h"
#include "platform/memory/RecycledCallable.h"
#include "skills/assembly/SkillComponent.h"

namespace dungeon {
namespace {

// The level stats' type texts that name a kind; any other text is a mob.
struct KindOfTypeText {
    // A view that owns no text; the entries below point at string literals, which last for the
    // whole program.
    std::string_view typeText;
    MonsterTemplateKind kind;
};
// The size is written by hand and must match the rows. A size larger than the rows would leave an
// entry with an empty text, which would then match a monster with no type text.
constexpr std::array<KindOfTypeText, 7> kKindsByTypeText{{
    {"mob", MonsterTemplateKind::NormalMob},
    {"boss", MonsterTemplateKind::Boss},
    {"miniboss", MonsterTemplateKind::MiniBoss},
    {"miniboss_2", MonsterTemplateKind::MiniBoss},
    {"miniboss_3", MonsterTemplateKind::MiniBoss},
    {"miniboss_4", MonsterTemplateKind::MiniBoss},
    {"mob_static", MonsterTemplateKind::MobStatic},
}};

}  // namespace

MonsterTemplateKind MonsterTemplateKindOf(std::string_view typeText) {
    // The whole text must match, case included: "miniboss_3" gives MiniBoss, while "Boss",
    // "miniboss_5" and an empty text match no row and become NormalMob.
    const auto found = std::find_if(kKindsByTypeText.begin(), kKindsByTypeText.end(),
                                    [typeText](const KindOfTypeText& entry) { return entry.typeText == typeText; });
    return found == kKindsByTypeText.end() ? MonsterTemplateKind::NormalMob : found->kind;
}

battle::HpBarType HpBarOf(MonsterTemplateKind kind) {
    // Minibosses and static mobs keep the small bar; Boss is the one kind that gets none.
    return kind == MonsterTemplateKind::Boss ? battle::HpBarType::NONE : battle::HpBarType::SMALL;
}

std::string SpawnMonsterCmd::TemplatePathOf(const config::MonsterData& monsterData) const {
    // Built while the battle's monsters climb to new highs, when the
    // thread's spare texts may have none fitting: the pool that copies the
    // monster lends its reserved rooms.
    using battle::DungeonBlackBoardName;
    // The pool is optional. Without it the path is the same, only built without the lent texts.
    auto* pool = services_.dungeonBlackBoard->GetEntry<battle::MonsterPool*>(DungeonBlackBoardName::MONSTER_ASSET_POOL);
    if (!pool) return helpers::Utils::GetCharacterTemplatePath(monsterData.GroupId(), monsterData.SubId());
    // Held in a named variable so that it lasts until the path has been built; an unnamed result
    // would be destroyed at the end of this statement.
    const auto lending = pool->LendTexts();
    return helpers::Utils::GetCharacterTemplatePath(monsterData.GroupId(), monsterData.SubId());
}

// Execute and Spawn use these services without testing them again, so a missing one has to stop
// the command here and not in the middle of a battle.
SpawnMonsterCmd::SpawnMonsterCmd(Services services) : services_(std::move(services)) {
    core::NotNullReference::Check(services_.resourcesLoader, "resourcesLoader");
    core::NotNullReference::Check(services_.battleModeLogic, "battleModeLogic");
    core::NotNullReference::Check(services_.configManager, "configManager");
    core::NotNullReference::Check(services_.monsterConfig, "monsterConfig");
    core::NotNullReference::Check(services_.dungeonBlackBoard, "dungeonBlackBoard");
    core::NotNullReference::Check(services_.scene, "scene");
    core::NotNullReference::Check(services_.templates, "templates");
    core::NotNullReference::Check(services_.finishSpawnMonsterSignal, "finishSpawnMonsterSignal");
}

namespace {

SpawnMonsterCmd::Services BattleSceneSpawnServices(const platform::inject::InjectionBinder& binder) {
    const auto scene = BattleSceneServices::Of(binder);
    const std::shared_ptr<config::ConfigManager> configs = binder.Get<GameStaticData>()->GetConfigManager();
    // The values fill the struct by position, so their order must follow the order of the fields
    // in Services. Pointers taken with get() own nothing: the bound objects must outlive the
    // command. A null among them is left for the constructor's checks to report.
    return SpawnMonsterCmd::Services{
        binder.TryGet<core::ResourcesLoader>().get(),
        scene.battleModeLogic,
        configs,
        configs ? configs->GetConfig<config::MonsterConfig>() : nullptr,
        scene.board,
        binder.TryGet<platform::engine::Scene>().get(),
        scene.board->GetEntry<battle::EntityTemplateManager*>(DungeonService::Keys::ENTITY_TEMPLATE),
        binder.Get<battle::FinishSpawnMonsterSignal>().get()};
}

}  // namespace

SpawnMonsterCmd::SpawnMonsterCmd(const platform::inject::InjectionBinder& binder)
    : SpawnMonsterCmd(BattleSceneSpawnServices(binder)) {}

void SpawnMonsterCmd::Execute(MobSpawnInfo mobSpawnInfo, SpawnSuccess onSpawnSuccess) {
    // The request's ids and level are used only when it brings no monster data. The mode generates
    // the data, so the same ids can give different stats in different modes.
    std::shared_ptr<config::MonsterData> monsterData =
        mobSpawnInfo.monsterData ? mobSpawnInfo.monsterData
                                 : services_.battleModeLogic->GenerateMonsterData(
                                       mobSpawnInfo.groupId, mobSpawnInfo.subId, mobSpawnInfo.level,
                                       *services_.configManager);
    if (!monsterData || !monsterData->GetHeroLevelStats()) {
        // A monster is never built from absent stats.
        const int32_t groupId = monsterData ? monsterData->GroupId() : mobSpawnInfo.groupId;
        const int32_t subId = monsterData ? monsterData->SubId() : mobSpawnInfo.subId;
        const int32_t level = monsterData ? monsterData->level : mobSpawnInfo.level;
        // The ids and the level come from the data when there is any, because a request made from
        // monster data carries 0 for all three and would be logged as 0_0_0.
        core::DLog::LogError(fmt::format("No level stats for monster {0}_{1}_{2} in the {3} mode: it is not spawned",
                                         groupId, subId, level,
                                         helpers::EnumToString(services_.battleModeLogic->BattleMode())));
        return;
    }
    // Worked out before the call below, which moves monsterData into the answer. The order in
    // which arguments are evaluated is not fixed, so building the path inside that call could read
    // a pointer already emptied.
    std::string path = TemplatePathOf(*monsterData);
    // The load's answers keep the command, whose services they spawn with;
    // what the spawn needs moves into them (in the memory of an ended
    // spawn's answer).
    auto self = std::static_pointer_cast<SpawnMonsterCmd>(shared_from_this());
    // The answer owns what it uses, so it stays valid whether the loader calls it at once or after
    // Execute has returned. Shared ownership of the command also keeps it alive when its creator
    // has let it go.
    services_.resourcesLoader->Load(core::LoadAssetRequest(
        std::move(path),
        platform::memory::Recycled([self, mobSpawnInfo = std::move(mobSpawnInfo), monsterData = std::move(monsterData),
                                    onSpawnSuccess = std::move(onSpawnSuccess)](
                                       std::shared_ptr<const platform::engine::Asset> asset) {
            // The cast gives null both for a null asset and for an asset of another kind, so the
            // one test below covers the two cases.
            const auto characterTemplate = std::dynamic_pointer_cast<const platform::engine::SceneTemplate>(asset);
            if (!characterTemplate) {
                core::DLog::LogError("Load character error : not a character template");
                return;
            }
            self->Spawn(mobSpawnInfo, monsterData, *characterTemplate, onSpawnSuccess);
        }),
        [](const std::string& error) { core::DLog::LogError(fmt::format("Load character error : {0}", error)); }));
}

void SpawnMonsterCmd::Spawn(const MobSpawnInfo& mobSpawnInfo, const std::shared_ptr<config::MonsterData>& monsterData,
                            const platform::engine::SceneTemplate& characterTemplate,
                            const SpawnSuccess& onSpawnSuccess) {
    platform::engine::Vector3 position = mobSpawnInfo.position;
    const auto basicStats = monsterData->GetHeroBasicStats();
    // Without basic stats, or with the flag off, the monster appears exactly where the request
    // says.
    if (basicStats && basicStats->clampPositionToGround) {
        position = battle::BattleUtils::ClampPositionToGround(*services_.dungeonBlackBoard, position);
    }
    platform::engine::SceneObject* monsterObject = nullptr;
    // An exception while the model is made ends this spawn alone: it is logged here and does not
    // reach the loader that called the answer.
    try {
        monsterObject = &battle::BaseMonsterTemplate::InstantiateFromTemplate(*services_.dungeonBlackBoard,
                                                                              *services_.scene, characterTemplate);
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("Load character error : {0}", error.what()));
        return;
    }
    const auto levelStats = monsterData->GetHeroLevelStats();
    // Missing level stats give an empty text, hence NormalMob. Execute turns such data away before
    // the load, so this is the fallback for data that has changed since.
    const MonsterTemplateKind kind = MonsterTemplateKindOf(levelStats ? std::string_view(levelStats->type) : "");
    // The stats are shared by the fighter's parts: their count is kept in the
    // memory of an ended monster's.
    using Stats = config::EntityAbilities;
    // The shared_ptr takes over the released pointer. The deleter frees the stats themselves,
    // while the allocator serves only the block that holds the count. Should that block fail to
    // allocate, the constructor runs the deleter, so the stats are not leaked.
    std::shared_ptr<const Stats> stats(monsterData->GetTotalStats().release(), std::default_delete<Stats>(),
                                       platform::memory::RecyclingAllocator<Stats>());
    battle::BaseHeroTemplateArgs args(monsterData, std::move(stats), position, *monsterObject, HpBarOf(kind),
                                      mobSpawnInfo.ticketId, mobSpawnInfo.spawnSource, std::nullopt);
    battle::EntityTemplateManager& templates = *services_.templates;
    core::Entity* monster = nullptr;
    // There is no default case: a kind added to the enum without a case here would leave monster
    // null, and the spawn would end at the test below.
    switch (kind) {
        case MonsterTemplateKind::Boss: monster = templates.CreateBoss(args); break;
        case MonsterTemplateKind::MiniBoss: monster = templates.CreateMiniBoss(args); break;
        case MonsterTemplateKind::MobStatic: monster = templates.CreateMobStatic(args); break;
        case MonsterTemplateKind::NormalMob: monster = templates.CreateNormalMob(args); break;
    }
    if (!monster) {
        // The template manager logged why.
        return;
    }
    // Done before the callback and the signal, so both receive a monster whose passive skills have
    // already been cast.
    CastPassiveSkills(*monster, monsterData->GroupId(), monsterData->SubId());
    // The callback is optional. When given, it runs before the signal's listeners hear of the
    // monster.
    if (onSpawnSuccess) onSpawnSuccess(monster);
    services_.finishSpawnMonsterSignal->Dispatch(monster);
}

void SpawnMonsterCmd::CastPassiveSkills(core::Entity& monster, int32_t groupId, int32_t subId) const {
    auto* skillComponent = monster.GetComponent<skills::SkillComponent>();
    // A monster without this component has no skills to cast, and its spawn goes on as usual.
    if (!skillComponent) return;
    // The monster has the kind's active skills equipped, then its passive
    // ones (a key is one or the other): those after the actives are cast.
    const config::MonsterConfig& table = *services_.monsterConfig;
    // Both counts come from the monster table, so the loop below relies on the equipped skills
    // following the table's split of actives and passives.
    const std::size_t actives = table.CountSkillsBy(groupId, subId, true);
    const std::size_t passives = table.CountSkillsBy(groupId, subId, false);
    const skills::EquippedSkills& equipped = skillComponent->GetEquippedSkills();
    // The index starts at 0 but GetActive is asked for i + 1. With 2 actives and 3 passives, i
    // runs from 2 to 4 and slots 3, 4 and 5 are cast; with no passives the loop does not run.
    for (std::size_t i = actives; i < actives + passives; ++i) {
        const std::string& skillId = equipped.GetActive(static_cast<int32_t>(i) + 1).SkillId();
        // The try sits inside the loop, so one passive that throws does not keep the following
        // ones from being cast.
        try {
            skillComponent->Character().CastSkill(skillId);
        } catch (const std::exception& error) {
            // The monster exists already: it spawns without that passive.
            core::DLog::LogError(fmt::format("Cannot cast passive skill '{0}' of monster {1}_{2}: {3}", skillId,
                                             groupId, subId, error.what()));
        }
    }
}

}  // namespace dungeon
