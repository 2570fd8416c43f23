/*
 * Turns a typed monster id into a monster in the running test battle. A click or a submit calls
 * Spawn, which checks the id against the mode's tables and requests the monster's template; the
 * load callback gathers the template's effect paths and has the battle's preload pool fetch those
 * it lacks. When that is done, the effects are registered and the spawn signal is dispatched. The
 * chosen entry waits in mob between these callbacks, which reach the panel through a weak pointer
 * because they may arrive after it has gone.
 */
#include "features/devtools/battle/TestAIInterface.h"

#include <fmt/format.h>

#include <exception>
#include <utility>
#include <vector>

#include "battle/DungeonBlackBoardName.h"
#include "battle/effects/EffectPool.h"
#include "config/economy/drops/RateText.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/SkillPrefabPaths.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/devtools/DevInputFields.h"
#include "features/devtools/battle/TestAIBattleModeLogic.h"
#include "features/devtools/battle/TestAIContextView.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Parts.h"
#include "skills/assembly/PreloadPool.h"

namespace features {

// Splits at every underscore and keeps empty pieces, so parts[0] exists even for an empty text.
// "1002_2_5" gives 1002, 2 and 5, while "1002" leaves sub-id and level at 1. Parts after the third
// are ignored.
TestAISpawnId TestAISpawnId::Parse(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t cut = text.find('_', start);
        parts.push_back(text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
        if (cut == std::string_view::npos) break;
        // After a trailing underscore start equals the text's length, which substr accepts and
        // answers with an empty piece; "1002_" therefore passes an empty sub-id to ParseInt
        // instead of keeping the 1.
        start = cut + 1;
    }
    TestAISpawnId id;
    id.groupId = config::rate_text::ParseInt(parts[0]);
    if (parts.size() > 1) id.subId = config::rate_text::ParseInt(parts[1]);
    if (parts.size() > 2) id.level = config::rate_text::ParseInt(parts[2]);
    return id;
}

void TestAIInterface::OnPopupAwake() {
    // Comes first because the handles used below are filled through these links.
    links.Resolve(Owner());
    // Spawn can throw, for instance on a height that is no number; the handler logs it so that the
    // exception does not travel into the caller of the click.
    platform::ui::parts::OnClick(btn_spawn, [this] {
        try {
            Spawn();
        } catch (const std::exception& error) {
            core::DLog::LogException(error);
        }
    });
    if (auto* id = platform::ui::parts::ComponentOf<platform::ui::InputField>(lb_id)) {
        id->onSubmit.Add([this] {
            try {
                Spawn();
            } catch (const std::exception& error) {
                core::DLog::LogException(error);
            }
        });
    }
    // Without the device's preferences (a content check) the default id shows.
    const bool remembers = helpers::PlayerPrefsX::HasStore();
    SetFieldText(lb_id, remembers ? helpers::PlayerPrefsX::GetString(CACHE_MONSTER_ID, defaultID) : defaultID);
    SetFieldText(lb_height, fmt::format("{0}", defaultHeight));
}

// An empty result has two causes: a well-formed id without stats in the variant's tables, which is
// not logged, and an exception, which is. The entry copies the current spawnPos, so the height has
// to be set beforehand.
std::optional<dungeon::MobSpawnInfo> TestAIInterface::SpawnEntry(const std::string& idText) const {
    try {
        if (services.mode == nullptr) throw std::logic_error("The spawn panel has no AI test battle");
        const TestAISpawnId id = TestAISpawnId::Parse(idText);
        if (!services.mode->HasMonsterStats(id.groupId, id.subId, id.level)) return std::nullopt;
        return dungeon::MobSpawnInfo(spawnPos, id.groupId, id.subId, id.level);
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The monster id '{0}' cannot be spawned: {1}", idText, error.what()));
        return std::nullopt;
    }
}

void TestAIInterface::Spawn() {
    totalMonsterCount = 0;
    // Only y comes from the panel; x and z keep the values spawnPos already has, 16 and 0 by
    // default.
    spawnPos.y = config::rate_text::ParseFloat(FieldText(lb_height));
    const std::string idText = FieldText(lb_id);
    std::optional<dungeon::MobSpawnInfo> entry = SpawnEntry(idText);
    if (!entry) return;
    if (services.resources == nullptr) throw std::logic_error("The spawn panel has no resource loader");
    // Kept in the member because the spawn happens in a later callback, when the local entry may
    // be gone.
    mob = *entry;
    ++totalMonsterCount;
    // The shared pointer behind it is a member of the panel, so lock fails once the panel is
    // destroyed and the raw pointer inside is not used.
    std::weak_ptr<TestAIInterface*> panel = alive;
    const std::string path = helpers::Utils::GetCharacterTemplatePath(mob.groupId, mob.subId);
    services.resources->Load(core::LoadAssetRequest(
        path,
        [panel, path](std::shared_ptr<const platform::engine::Asset> asset) {
            const auto self = panel.lock();
            if (!self) return;
            const auto prefab = std::dynamic_pointer_cast<const platform::engine::SceneTemplate>(asset);
            if (!prefab) {
                core::DLog::LogError(fmt::format("'{0}' is no monster template", path));
                return;
            }
            (*self)->OnTemplateLoaded(*prefab);
        },
        [path](const std::string& error) {
            core::DLog::LogError(fmt::format("The monster template '{0}' did not load: {1}", path, error));
        }));
    // Stored without waiting for the load's outcome; an id that SpawnEntry turned down has already
    // returned above and is not remembered.
    if (helpers::PlayerPrefsX::HasStore()) helpers::PlayerPrefsX::SetString(CACHE_MONSTER_ID, idText);
}

void TestAIInterface::OnTemplateLoaded(const platform::engine::SceneTemplate& monsterTemplate) {
    // The map serves as an ordered set, with the path as both key and value. It is not emptied
    // between spawns, so paths of earlier monsters stay in it.
    for (const std::string& path : dungeon::SkillPrefabPaths::SkillPathInPrefab(monsterTemplate))
        if (!skillPrefabPaths.Contains(path)) skillPrefabPaths.Set(path, path);
    ++loadedMonsterCount;
    if (loadedMonsterCount >= totalMonsterCount) Preload();
}

void TestAIInterface::Preload() {
    // A missing binder, board or pool entry all end as a null pool, so the single check below
    // reports each of them.
    const auto board = services.battle ? services.battle->TryGet<dungeon::DungeonService>() : nullptr;
    auto* pool = board ? board->GetEntry<skills::PreloadPool*>(battle::DungeonBlackBoardName::SKILL_ASSET_POOL) : nullptr;
    if (pool == nullptr) throw std::logic_error("The AI test battle has no preload pool");
    // The battle's own pool keeps the hero's effects; the monster's join it.
    std::vector<std::string> added;
    // Paths the pool already holds are left out, so spawning the same monster again asks only for
    // what is still absent.
    for (const auto& [path, source] : skillPrefabPaths)
        if (!pool->FindAssetByPath(path)) added.push_back(path);
    std::weak_ptr<TestAIInterface*> panel = alive;
    // Handed over before Preload starts the loading. Effects that did not load are logged, yet the
    // monster is spawned all the same.
    pool->AddPreload(added, [panel](const std::vector<std::string>& missing) {
        for (const std::string& path : missing) core::DLog::LogError(fmt::format("The effect '{0}' did not load", path));
        if (const auto self = panel.lock()) (*self)->OnPreloadComplete();
    });
    pool->Preload();
}

void TestAIInterface::OnPreloadComplete() {
    core::DLog::Log("OnPreloadComplete");
    const auto board = services.battle->TryGet<dungeon::DungeonService>();
    auto* preloaded = board->GetEntry<skills::PreloadPool*>(battle::DungeonBlackBoardName::SKILL_ASSET_POOL);
    auto* effects = board->GetEntry<battle::EffectPool*>(battle::DungeonBlackBoardName::VFX_POOL);
    // Without either pool only the registration is skipped; the spawn below still goes ahead.
    if (preloaded != nullptr && effects != nullptr) {
        // Goes through all gathered paths, not just the newly added ones, so effects the pool held
        // beforehand are registered too. Those that failed to load or are no pool items are passed
        // over.
        for (const auto& [path, source] : skillPrefabPaths) {
            auto prefab = preloaded->FindAssetByPath(path);
            if (!prefab || !battle::EffectPool::IsPoolItem(*prefab)) continue;
            // Registers the template once and keeps one instance ready.
            effects->Return(effects->Obtain(path, std::move(prefab)));
        }
    }
    const auto spawn = services.battle->TryGet<dungeon::SpawnMonsterSignal>();
    if (!spawn) throw std::logic_error("The AI test battle has no spawn signal");
    // The callback is empty because the panel has no use for the spawned entity.
    spawn->Dispatch(mob, [](core::Entity*) {});
}

void RegisterTestAIComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("TestAIInterface", [](platform::engine::SceneObject& object,
                                            const platform::engine::ComponentFields& fields) {
        auto& panel = object.AddComponent<TestAIInterface>();
        // The member's own initial value is the fallback, so a scene without this field keeps
        // "1002_2_1".
        panel.defaultID = fields.String("defaultID", panel.defaultID);
        panel.defaultHeight = fields.Float("defaultHeight", panel.defaultHeight);
        dungeon::LinkAll(panel.links, fields,
                         {{"lb_id", &panel.lb_id}, {"lb_height", &panel.lb_height}, {"btn_spawn", &panel.btn_spawn}});
    });
    registry.Register("TestAIContextView", [](platform::engine::SceneObject& object, const platform::engine::ComponentFields&) {
        object.AddComponent<TestAIContextView>();
    });
}

}  // namespace features
