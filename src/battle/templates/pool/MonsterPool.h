#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "battle/damage/CorpsePool.h"
#include "core/pool/Pool.h"
#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledBlocks.h"
#include "platform/memory/SpareNames.h"

namespace platform::engine {
class Scene;
class SceneObject;
class SceneTemplate;
}  // namespace platform::engine
namespace skills {
class SkillEventFrameConfig;
}

namespace battle {

class MonsterObjectItem;

// The dungeon run's pool of monster scene objects (on the battle blackboard
// under MONSTER_ASSET_POOL as MonsterPool*). Each template it is made over
// gets a definition (ids 1, 2, 3, ... in list order, initial size 1,
// expandable); its copies carry a MonsterObjectItem, added when the template
// has none, are named after the template with their index appended
// ("1002_1_Prefab0") and go back inactive after battle use, to be handed
// out again. Templates it does not know are copied fresh, unpooled. When a
// stage is cleared, the kept corpses that carry an item come back here.
class MonsterPool final : public CorpsePool {
public:
    using Template = std::shared_ptr<const platform::engine::SceneTemplate>;
    // How many inactive copies warm-up leaves of a template.
    using WarmUpEntry = std::pair<Template, int>;

    static constexpr const char* kItemComponentName = "MonsterObjectItem";

    // The copies are made in the scene, under the parent when one is given
    // (both outlive the pool). Null templates are skipped; a template listed
    // twice keeps its first id. Copies left when the pool goes no longer
    // know it.
    MonsterPool(platform::engine::Scene& scene, const std::vector<Template>& templates,
                platform::engine::SceneObject* parent = nullptr);
    ~MonsterPool() override;
    MonsterPool(const MonsterPool&) = delete;
    MonsterPool& operator=(const MonsterPool&) = delete;

    // An active copy of the template: for a pooled template the first
    // inactive copy (a new one with createNew, or when none is inactive);
    // any other template is copied fresh. Throws core::InvalidOperationError
    // naming the template when it cannot be instantiated.
    platform::engine::SceneObject& Obtain(const platform::engine::SceneTemplate& monsterTemplate, bool createNew);

    // Takes the object back: runs the item's return (its undo action, then it
    // deactivates) and, with triggerRecord, counts one recycle. A copy the
    // pool did not make is destroyed after its return, so no inactive copy
    // is kept that nothing would hand out again. An object already back, or
    // destroyed, is left as it is. Throws core::ArgumentError "Returning item
    // is null" for null.
    void Return(MonsterObjectItem* item, bool triggerRecord);
    // A kept corpse carrying a MonsterObjectItem goes back as Return does,
    // counting one recycle; false for any other body, left to be destroyed.
    bool ReturnToPool(platform::engine::SceneObject& body) override;

    // For each entry, count times: a new copy that goes straight back
    // (without counting a recycle); copies that carry no MonsterObjectItem
    // are destroyed.
    void WarmUp(const std::vector<WarmUpEntry>& pools);

    // The template's definition id, 0 when it is not pooled.
    int DefinitionIdOf(const platform::engine::SceneTemplate& monsterTemplate) const;
    // Whether the template's root names a MonsterObjectItem.
    static bool CarriesItem(const platform::engine::SceneTemplate& monsterTemplate);

    // The merged skill records of a definition's copies (see
    // MonsterSkillRecords), the model one of them: merged with the first copy
    // the pool makes, so a battle's spawns only share them.
    std::shared_ptr<const skills::SkillEventFrameConfig> SkillRecordsOf(int definitionId,
                                                                        const platform::engine::SceneObject& model);

    // Lends the pool's reserved text rooms while the answer lives (see
    // TextReserve::Lending), as Obtain does: for a spawn's template path,
    // made just before the copy is asked for.
    [[nodiscard]] platform::memory::TextReserve::Lending LendTexts() {
        return platform::memory::TextReserve::Lending(texts);
    }

private:
    // A monster copied in the battle takes its objects' names and its
    // labels' texts from the template, some longer than a string holds in
    // itself, and its spawn builds its template's path; in the first battle
    // of a run, while every part of it reaches new highs of live texts, the
    // thread's spares often have none fitting. The reference battle's new
    // copies then miss 4 times, its spawns' paths 7 times.
    static constexpr std::size_t kReservedTexts = 16;
    static constexpr std::size_t kTextRoom = 48;

    // Obtain's copy, the warm-up's too: with the load's texts.
    platform::engine::SceneObject& Copy(const platform::engine::SceneTemplate& monsterTemplate, bool createNew);
    platform::engine::SceneObject& CopyFresh(const platform::engine::SceneTemplate& monsterTemplate);

    platform::engine::Scene& scene;
    platform::engine::SceneObject* parent;
    std::unique_ptr<core::pool::Pool> pool;
    using MadeItems = platform::memory::ObjectList<std::shared_ptr<MonsterObjectItem>>;
    using SkillRecords = std::shared_ptr<const skills::SkillEventFrameConfig>;

    // Every copy made, told when the pool goes. The list and the records'
    // nodes are in recycled memory: each battle's pool makes its copies
    // again, into the room an ended battle's pool left.
    MadeItems made;
    // Looked up only, never iterated.
    std::map<const platform::engine::SceneTemplate*, int> itemIdByTemplate;
    std::map<int, SkillRecords, std::less<>,
             platform::memory::RecyclingAllocator<std::pair<const int, SkillRecords>>>
        skillRecordsByDefinition;
    // Lent while the battle obtains copies.
    platform::memory::TextReserve texts{kReservedTexts, kTextRoom};
};

}  // namespace battle
