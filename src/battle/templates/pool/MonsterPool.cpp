/*
 * Keeps reusable scene objects for a fixed set of monster templates. The constructor gives each
 * distinct template a definition id, and Copy uses that id to choose between the core pool, which
 * makes missing objects through the factory here, and a plain unpooled copy. Return takes objects
 * back and counts battle uses, while WarmUp fills the pool ahead of time by obtaining and
 * returning copies. Skill records are merged once per definition and shared by its copies.
 */
#include "battle/templates/pool/MonsterPool.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/templates/MonsterSkillRecords.h"
#include "battle/templates/pool/MonsterObjectItem.h"
#include "battle/view/CharacterObjectCaching.h"
#include "core/Errors.h"
#include "core/pool/Config.h"
#include "core/pool/GameObjectItem.h"
#include "core/pool/ItemFactory.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"

namespace battle {
namespace {

using platform::engine::SceneObject;
using platform::engine::SceneTemplate;

// Turns a failed instantiation into an exception that names the template, so callers always
// receive a usable object.
SceneObject& InstantiateMonster(platform::engine::Scene& scene, const SceneTemplate& monsterTemplate,
                                SceneObject* parent) {
    auto made = scene.Instantiate(monsterTemplate, parent);
    if (!made.Ok()) {
        throw core::InvalidOperationError(
            fmt::format("Monster template '{0}' cannot be copied: {1}", monsterTemplate.Path(), made.ErrorMessage()));
    }
    return *made.Value();
}

// Makes the pooled copies of a monster template, each with its
// MonsterObjectItem (added when the template names none).
class MonsterObjectItemFactory final : public core::pool::ItemFactory {
public:
    MonsterObjectItemFactory(MonsterPool& owner, platform::engine::Scene& scene, SceneObject* parent,
                             platform::memory::ObjectList<std::shared_ptr<MonsterObjectItem>>& made)
        : owner(owner), scene(scene), parent(parent), made(made) {}

    std::shared_ptr<core::pool::Item> Produce(const core::pool::Definition& definition, int itemIndex) override {
        const auto* ours = dynamic_cast<const core::pool::SceneObjectItemDefinition*>(&definition);
        if (!ours || !ours->Template()) {
            throw core::ArgumentError(
                fmt::format("Pool's config: MonsterObjectItem of definition id '{0}' is not set", definition.Id()));
        }
        SceneObject& copy = InstantiateMonster(scene, *ours->Template(), parent);
        // The index is appended directly: a template named Wolf with index 3 gives Wolf3.
        copy.SetName(fmt::format("{0}{1}", ours->Template()->Name(), itemIndex));
        // A template may already name the component, and adding it again would put a second one on
        // the object.
        if (!copy.HasComponent<MonsterObjectItem>()) copy.AddComponent<MonsterObjectItem>();
        auto item = copy.GetSharedComponent<MonsterObjectItem>();
        item->SetPool(&owner, definition.Id());
        // The destructor walks this list, so an item left out would keep its pointer to the pool
        // after the pool is gone.
        made.push_back(item);
        // Models without skill records are refused when a monster is built
        // on them, not here.
        if (copy.HasComponent<skills::ActiveSkillEventFrameConfig>()) owner.SkillRecordsOf(definition.Id(), copy);
        return item;
    }

private:
    MonsterPool& owner;
    platform::engine::Scene& scene;
    SceneObject* parent;
    platform::memory::ObjectList<std::shared_ptr<MonsterObjectItem>>& made;
};

}  // namespace

MonsterPool::MonsterPool(platform::engine::Scene& scene, const std::vector<Template>& templates, SceneObject* parent)
    : scene(scene), parent(parent) {
    core::pool::Config config;
    // Ids start at 1 because DefinitionIdOf returns 0 for a template the pool does not know.
    int nextId = 1;
    for (const Template& monsterTemplate : templates) {
        // Null and repeated templates use up no id: A, null, A, B gives A the id 1 and B the id 2.
        if (!monsterTemplate || itemIdByTemplate.contains(monsterTemplate.get())) continue;
        const int id = nextId++;
        config.AddDefinition(std::make_unique<core::pool::SceneObjectItemDefinition>(id, 1, true, monsterTemplate));
        itemIdByTemplate.emplace(monsterTemplate.get(), id);
    }
    pool = std::make_unique<core::pool::Pool>(std::move(config));
}

MonsterPool::~MonsterPool() {
    // Items are shared with their scene objects and can outlive the pool, so their way back to it
    // is cut here.
    for (const auto& item : made) item->SetPool(nullptr, 0);
}

SceneObject& MonsterPool::Obtain(const SceneTemplate& monsterTemplate, bool createNew) {
    // The named variable keeps the lending alive until the copy is made; an unnamed result would
    // end it before Copy runs.
    const auto lending = LendTexts();
    return Copy(monsterTemplate, createNew);
}

SceneObject& MonsterPool::Copy(const SceneTemplate& monsterTemplate, bool createNew) {
    const int id = DefinitionIdOf(monsterTemplate);
    // A template that was not given to the constructor bypasses the pool and gets a new object on
    // every call, whatever createNew says.
    if (id == 0) return CopyFresh(monsterTemplate);
    MonsterObjectItemFactory factory(*this, scene, parent, made);
    return pool->Obtain<MonsterObjectItem>(id, &factory, createNew)->Owner();
}

bool MonsterPool::ReturnToPool(platform::engine::SceneObject& body) {
    auto* item = body.GetComponent<MonsterObjectItem>();
    if (item == nullptr) return false;
    // This path counts as a battle use, unlike the returns made while warming up.
    Return(item, true);
    return true;
}

void MonsterPool::Return(MonsterObjectItem* item, bool triggerRecord) {
    // Already back, or gone with its object: nothing to take back or count.
    if (item && (item->IsGone() || !item->IsActive())) return;
    pool->Return(item);
    if (triggerRecord) item->OnRecycled();
    // A copy with definition id 0 is destroyed instead of kept. The item is asked again whether it
    // is gone, because the return above may already have changed that.
    if (item->PoolDefinitionId() == 0 && !item->IsGone()) SceneObject::Destroy(item->Owner());
}

void MonsterPool::WarmUp(const std::vector<WarmUpEntry>& pools) {
    for (const auto& [monsterTemplate, count] : pools) {
        if (!monsterTemplate) continue;
        for (int made = 0; made < count; ++made) {
            // Each copy goes back before the next is requested, so an ordinary request could hand
            // out the same object again; createNew asks for a new one, so that a count of 3
            // prepares three. A count of zero or less does nothing.
            SceneObject& copy = Copy(*monsterTemplate, true);
            // Done for the first copy alone, as the others come from the same template.
            if (made == 0) CharacterObjectCaching::KeepRoomForMaterialsOf(copy);
            if (auto* item = copy.GetComponent<MonsterObjectItem>()) {
                // Not counted, so IsRecycled stays false and the first real use is still treated
                // as the object's first.
                Return(item, false);
            } else {
                // An unpooled copy without the item component cannot be returned, so it is removed
                // instead of staying in the scene.
                SceneObject::Destroy(copy);
            }
        }
    }
}

int MonsterPool::DefinitionIdOf(const SceneTemplate& monsterTemplate) const {
    // Templates are matched by address, so an equal template held in another object counts as
    // unknown.
    const auto found = itemIdByTemplate.find(&monsterTemplate);
    return found == itemIdByTemplate.end() ? 0 : found->second;
}

bool MonsterPool::CarriesItem(const SceneTemplate& monsterTemplate) {
    // Only the root's components are searched; an item component named on a child object does not
    // count.
    const auto& components = monsterTemplate.Root().components;
    return std::any_of(components.begin(), components.end(), [](const platform::engine::TemplateComponent& component) {
        return component.type == kItemComponentName;
    });
}

std::shared_ptr<const skills::SkillEventFrameConfig> MonsterPool::SkillRecordsOf(int definitionId,
                                                                              const SceneObject& model) {
    // The first call for an id creates an empty entry and merges the records from its model. Later
    // calls ignore the model and return the stored result, so one id must always stand for the
    // same template.
    auto& records = skillRecordsByDefinition[definitionId];
    if (!records) records = MonsterSkillRecords::Merge(model);
    return records;
}

SceneObject& MonsterPool::CopyFresh(const SceneTemplate& monsterTemplate) {
    // No item component is added on this path, so the copy has one only if its template names it.
    return InstantiateMonster(scene, monsterTemplate, parent);
}

}  // namespace battle
