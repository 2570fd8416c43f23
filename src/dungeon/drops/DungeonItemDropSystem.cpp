/*
 * Turns monster deaths into equipment lying on the ground and picks it up when the hero comes
 * near. The damage system's death event starts a drop: the drop logic decides and rolls, an entity
 * is created in the scene, and the piece waits in a list with its entity id and stage. Process, or
 * the automatic pick-up for a stage, then moves pieces from that list into the run's rewards and
 * the notices. The run record, world, hero and templates are read from the blackboard at each use.
 */
#include "dungeon/drops/DungeonItemDropSystem.h"

#include <cmath>

#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/DropItemTemplateArgs.h"
#include "battle/templates/EntityTemplateManager.h"
#include "battle/view/CachingComponent.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/fighters/AbsHeroData.h"
#include "core/BlackBoard.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/drops/ItemDropPresentation.h"
#include "dungeon/ports/DungeonEquipmentDropLogic.h"
#include "dungeon/run/DeadMonsterFacts.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/run/DungeonEquipmentObtainedNotifyCache.h"
#include "helpers/EnumNames.h"
#include "platform/memory/ThreadSpares.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {

namespace {

using Keys = battle::DungeonBlackBoardName;

// Used where the system cannot go on without the record, so a missing one throws instead of being
// skipped.
DungeonDataManager& RunRecordOf(const core::BlackBoard& dungeonBlackBoard) {
    auto* record = dungeonBlackBoard.GetEntry<DungeonDataManager*>(Keys::DUNGEON_DATA_MANAGER);
    if (record == nullptr) throw core::NullReferenceError("Dungeon data manager is null");
    return *record;
}

// Without a tutorial dungeon in the configuration, no dungeon counts as one.
bool IsTutorialDungeon(const DungeonDataManager& record) {
    const config::Dungeon* tutorial = record.GetDungeonConfig().GetTutorialDungeon();
    return tutorial != nullptr && tutorial->id == record.GetNode();
}

// A copy of the piece whose bonus stats take the room of a spare list, one
// the system's load made ready.
userdata::EquipmentConfigId CopyInSpareRoom(const userdata::EquipmentConfigId& piece) {
    userdata::EquipmentConfigId copy;
    platform::memory::MakeRoom(copy.Stats, piece.Stats.size());
    copy = piece;
    return copy;
}

// The item descriptor of one piece.
userdata::ItemInfo EquipmentItem(userdata::EquipmentConfigId configId) {
    userdata::ItemInfo item;
    item.type = userdata::ItemType::Equipment;
    item.quantity = 1;
    item.EquipmentConfigId = std::make_unique<userdata::EquipmentConfigId>(std::move(configId));
    return item;
}

}  // namespace

// The notice is optional: without a cache on the blackboard the item is discarded here, and the
// reward is booked separately.
void DungeonItemDropSystem::DropItemNotify::Notify(userdata::ItemInfo item) const {
    auto* notices =
        dungeonBlackBoard->GetEntry<DungeonEquipmentObtainedNotifyCache*>(Keys::DUNGEON_EQUIPMENT_OBTAINED_NOTIFY_CACHE);
    if (notices != nullptr) notices->AddToQueue(std::move(item));
}

DungeonItemDropSystem::DungeonItemDropSystem(std::shared_ptr<DungeonEquipmentDropLogic> dungeonEquipmentDropLogic,
                                             float dropRateBonus, Services services)
    : dropRateBonus(dropRateBonus),
      dungeonEquipmentDropLogic(std::move(dungeonEquipmentDropLogic)),
      notify(services.dungeonBlackBoard),
      services(services) {
    // The parameter of the same name has been moved from by now, so the member must be read
    // through this.
    if (!this->dungeonEquipmentDropLogic) throw core::NullReferenceError("Dungeon equipment drop logic is null");
    // This is 0 until the drop logic has looked up the definition of the run's dungeon, and then
    // no room is reserved.
    const int32_t mostDrops = this->dungeonEquipmentDropLogic->MostDrops();
    if (mostDrops > 0) {
        // A maximum of 3 drops reserves room for 3 rewards and keeps 6 spare stat lists, two for
        // each piece, so that drops and pick-ups during the battle need fewer allocations.
        RunRecordOf(services.dungeonBlackBoard).MakeRoomForRewards(static_cast<std::size_t>(mostDrops));
        // Each piece's bonus stats and the copy the rewards keep, with room
        // for one of every stat type.
        platform::memory::KeepSpareLists<userdata::EquipmentStat>(2 * static_cast<std::size_t>(mostDrops),
                                                                  helpers::EnumMembers<config::StatType>().size());
    }
    // The damage system and this one leave with the same world, and deaths
    // are raised only while it updates, so the listener is never left behind.
    services.damageCalculationSystem.ListenToEntityDeath([this](core::Entity& entity) { OnEntityDeath(entity); });
}

// Categories without a sound give NONE, which the caller tests before playing.
av::UISfx DungeonItemDropSystem::GetUISFX(config::EquipmentCategory equipmentCategory) {
    switch (equipmentCategory) {
        case config::EquipmentCategory::WEAPON: return av::UISfx::DUNGEON_DROP_WEAPON;
        case config::EquipmentCategory::ARMOR: return av::UISfx::DUNGEON_DROP_ARMOR;
        case config::EquipmentCategory::ACCESSORY: return av::UISfx::DUNGEON_DROP_ACCESSORY;
        default: return av::UISfx::NONE;
    }
}

// Legendary and ultimate pieces share one model. A value outside the listed rarities falls back to
// the damaged model.
skills::EffectPathIndex DungeonItemDropSystem::DropTemplateIndex(config::Rarity rarity) {
    using skills::EffectPathIndex;
    switch (rarity) {
        case config::Rarity::DAMAGED: return EffectPathIndex::DropItemDamaged;
        case config::Rarity::COMMON: return EffectPathIndex::DropItemCommon;
        case config::Rarity::MAGIC: return EffectPathIndex::DropItemMagic;
        case config::Rarity::RARE: return EffectPathIndex::DropItemRare;
        case config::Rarity::LEGENDARY:
        case config::Rarity::ULTIMATE: return EffectPathIndex::DropItemLegendary;
    }
    return EffectPathIndex::DropItemDamaged;
}

// Only enemies that died normally and were not spawned by another fighter get past the checks, so
// summoned monsters yield neither equipment nor a soul.
void DungeonItemDropSystem::OnEntityDeath(core::Entity& entity) {
    if (!DeadMonsterFacts::IsEnemy(entity)) return;
    const auto* health = entity.GetComponent<battle::HealthComponent>();
    if (health == nullptr || health->deathReason != battle::DeathReason::Normally) return;
    if (DeadMonsterFacts::IsSpawnedByOtherFighter(entity)) return;
    // The tutorial dungeon holds back only the equipment; the soul below is still thrown.
    if (!IsTutorialDungeon(RunRecordOf(services.dungeonBlackBoard))) DropEquipment(entity);
    const auto* caching = entity.GetComponent<battle::CachingComponent>();
    const auto* mediator = entity.GetComponent<battle::CharacterMediatorComponent>();
    // Prefers the cached body position, then the mediator's position, and uses the origin if the
    // monster has neither component.
    const platform::engine::Vector3 bodyPosition =
        caching ? caching->GetBodyPosition() : (mediator ? mediator->Position() : platform::engine::Vector3{});
    services.presentation.DropSoulToMainCharacter(bodyPosition);
}

// Does nothing for a monster without hero data, since its id could not be matched against the
// stage goals. Once the drop logic says yes, the piece must end up in listDropDatas, because only
// pieces in that list can be picked up.
void DungeonItemDropSystem::DropEquipment(core::Entity& monster) {
    DungeonDataManager& record = RunRecordOf(services.dungeonBlackBoard);
    const auto* args = DeadMonsterFacts::TemplateArgsOf(monster);
    if (args == nullptr || !args->heroData) return;
    // The id includes the level, so the same monster at another level is a different id for the
    // goals.
    const config::MonsterId monsterId(args->heroData->GroupId(), args->heroData->SubId(), args->heroData->level);
    const userdata::MainCharacterData& hero = record.mainCharacterData;
    const CharacterId characterId{hero.groupId, hero.subId, hero.id};
    userdata::EquipmentConfigId dropped;
    if (!dungeonEquipmentDropLogic->Drop(characterId, record.GetNode(), monsterId, dropped, dropRateBonus)) return;

    const std::string& templatePath = services.effectPaths.GetEffectPath(DropTemplateIndex(dropped.Rarity));
    // An empty path skips the load and passes a null template; the drop entity is created all the
    // same.
    auto dropTemplate = templatePath.empty() ? nullptr : services.presentation.LoadDropTemplate(templatePath);
    const auto* mediator = monster.GetComponent<battle::CharacterMediatorComponent>();
    // Brings the spot down to the ground, so a monster killed in the air does not leave its piece
    // hanging there.
    const platform::engine::Vector3 position = battle::BattleUtils::ClampPositionToGround(
        services.dungeonBlackBoard, mediator ? mediator->Position() : platform::engine::Vector3{});
    auto* templates = services.dungeonBlackBoard.GetEntry<battle::EntityTemplateManager*>(Keys::ENTITY_TEMPLATE);
    if (templates == nullptr) throw core::NullReferenceError("Entity template manager is null");
    core::Entity& drop =
        templates->CreateItemDropped(battle::DropItemTemplateArgs(std::move(dropTemplate), position));
    // Read before the next line moves the piece away, as the sound still needs it.
    const config::EquipmentType type = dropped.EquipmentType;
    // Keeps the entity's id and not a pointer, so an entity that has since left the world is found
    // missing instead of being read. The stage is the one at the time of the drop.
    listDropDatas.push_back(DropData{drop.Id(), std::move(dropped), record.GetCurrentStage()});
    const av::UISfx sfx = GetUISFX(config::EquipmentTools::GetEquipmentCategory(type));
    if (sfx != av::UISfx::NONE) services.presentation.PlayDropSfx(sfx);
}

// Looks up both entities anew. If the hero, the world, the drop's entity or a mediator is missing,
// the piece counts as not touched and stays in the list.
bool DungeonItemDropSystem::IsTouched(const DropData& drop) const {
    const auto* hero = services.dungeonBlackBoard.GetEntry<core::Entity*>(Keys::MAIN_CHARACTER);
    const auto* world = services.dungeonBlackBoard.GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD);
    const core::Entity* dropEntity = world ? world->GetEntity(drop.Entity) : nullptr;
    const auto* heroMediator = hero ? hero->GetComponent<battle::CharacterMediatorComponent>() : nullptr;
    const auto* dropMediator = dropEntity ? dropEntity->GetComponent<battle::CharacterMediatorComponent>() : nullptr;
    if (heroMediator == nullptr || dropMediator == nullptr) return false;
    const platform::engine::Vector3 heroPosition = heroMediator->Position();
    const platform::engine::Vector3 dropPosition = dropMediator->Position();
    // The reach is a square, not a circle: x and y are tested separately, the limit itself counts
    // as touching, and z is ignored.
    return std::fabs(heroPosition.x - dropPosition.x) <= kPickUpDistance &&
           std::fabs(heroPosition.y - dropPosition.y) <= kPickUpDistance;
}

void DungeonItemDropSystem::Process(float) {
    // Runs from the back because PickUp erases the entry. With three drops the order is 2, 1, 0;
    // taking 1 moves the already tested 2 into its place, and 0 is still found at its index.
    // Testing i before lowering it also ends the loop cleanly for an empty list.
    for (size_t i = listDropDatas.size(); i-- > 0;) {
        if (IsTouched(listDropDatas[i])) PickUp(i);
    }
}

// Takes the pieces dropped in the current stage wherever they lie, so it must run before the
// record moves on to the next stage. Pieces from other stages stay in the list.
void DungeonItemDropSystem::AutoPickAllEquipmentOfCurrentStage() {
    const int32_t stage = RunRecordOf(services.dungeonBlackBoard).GetCurrentStage();
    for (size_t i = listDropDatas.size(); i-- > 0;) {
        if (listDropDatas[i].stage == stage) PickUp(i);
    }
}

// Takes the entry out of the list first, then books the reward, sends the notice and removes the
// entity. The index must be valid, and the indexes of later entries drop by one.
void DungeonItemDropSystem::PickUp(size_t index) {
    // Moved out before the erase, which destroys or overwrites the element.
    DropData drop = std::move(listDropDatas[index]);
    listDropDatas.erase(listDropDatas.begin() + static_cast<std::ptrdiff_t>(index));
    // The rewards and the notice each need their own piece. The copy is made first, because the
    // next line moves the original away.
    RunRecordOf(services.dungeonBlackBoard).AddReward(EquipmentItem(CopyInSpareRoom(drop.EquipmentConfigId)));
    notify.Notify(EquipmentItem(std::move(drop.EquipmentConfigId)));
    const auto* world = services.dungeonBlackBoard.GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD);
    core::Entity* entity = world ? world->GetEntity(drop.Entity) : nullptr;
    // The reward is already booked at this point, so an entity that is gone costs the player
    // nothing.
    if (entity == nullptr) return;
    // The scene object is reached through the entity's mediator, so it is destroyed before the
    // entity is deleted.
    if (auto* mediator = entity->GetComponent<battle::CharacterMediatorComponent>()) mediator->DestroySceneObject();
    entity->Delete();
}

}  // namespace dungeon
