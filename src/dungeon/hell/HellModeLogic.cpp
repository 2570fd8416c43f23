/*
 * Carries souls from a lost run to a later won one through the death locations in the hero's saved
 * record. OnDungeonLose writes a location; OnDungeonStart loads a tombstone for each one saved for
 * the dungeon, and PlaceTombstone adds a tracker when the load answers. Update drives the
 * trackers, which mark themselves collected and start the break effect, and OnDungeonWin adds up
 * the marked ones. Load callbacks may run late, so they test `alive` and object handles before
 * touching anything.
 */
#include "dungeon/hell/HellModeLogic.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

// CachingComponent.h names core::Entity without declaring it.
#include "core/ecs/Entity.h"

#include "battle/BattleSouls.h"
#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/view/CachingComponent.h"
#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "core/BlackBoard.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/subsystems/ResourcesLoader.h"
#include "config/shop/FirebaseRemoteConfigUtils.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "helpers/EnumNames.h"
#include "helpers/Reason.h"
#include "platform/engine/resources/Asset.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {

namespace {

using platform::engine::SceneObject;
using platform::engine::SceneTemplate;
using platform::engine::Vector3;

// The template of a load's answer, or null (logged) when the asset is no
// template.
const SceneTemplate* TemplateOf(const std::shared_ptr<const platform::engine::Asset>& asset, std::string_view path) {
    // static_cast checks nothing at run time, so the kind is tested first. The pointer returned is
    // borrowed from the asset and is valid only while the caller holds it.
    if (asset && asset->Kind() == platform::engine::AssetKind::Template)
        return static_cast<const SceneTemplate*>(asset.get());
    core::DLog::LogError(fmt::format("'{0}' is not a template", path));
    return nullptr;
}

// From the hero's feet to its body, where the soul orbs aim.
Vector3 HeroBodyOffset(const core::BlackBoard& dungeonBlackBoard) {
    // The offset is relative: a body at (3, 1, 0) over feet at (3, 0, 0) gives (0, 1, 0). A
    // missing hero or component gives a default Vector3.
    const auto* hero = dungeonBlackBoard.GetEntry<core::Entity*>(battle::DungeonBlackBoardName::MAIN_CHARACTER);
    const auto* mediator = hero ? hero->GetComponent<battle::CharacterMediatorComponent>() : nullptr;
    const auto* caching = hero ? hero->GetComponent<battle::CachingComponent>() : nullptr;
    return mediator && caching ? caching->GetBodyPosition() - mediator->Position() : Vector3{};
}

}  // namespace

HellModeLogic::HellModeLogic(std::shared_ptr<const config::DungeonConfig> dungeonConfig,
                             std::shared_ptr<userdata::MainCharacterData> mainCharacterData,
                             core::ResourcesLoader& resourcesLoader, int32_t capacity, Battle battle)
    : affecteDifficulties{config::ScenarioDifficulty::HELL, config::ScenarioDifficulty::INSANE},
      dungeonConfig(std::move(dungeonConfig)),
      mainCharacterData(std::move(mainCharacterData)),
      resourcesLoader(resourcesLoader),
      capacity(capacity),
      battle(battle) {
    // The members are checked because the parameters of the same names have already been moved
    // from.
    core::NotNullReference::Check(this->dungeonConfig, "DungeonConfig");
    core::NotNullReference::Check(this->mainCharacterData, "MainCharacterData");
}

HellModeLogic::~HellModeLogic() = default;

bool HellModeLogic::IsHellModeEnableWithId(int32_t dungeonId) {
    const config::Dungeon* row = dungeonConfig->GetDungeonInfo(dungeonId);
    if (row == nullptr) {
        core::DLog::LogError(fmt::format("The dungeon table has no dungeon {0}", dungeonId));
        return false;
    }
    const config::ScenarioDifficulty difficulty = row->GetDifficulty();
    // The list is tested before the remote switch, so no remote value can bring the penalty to a
    // difficulty outside HELL and INSANE.
    if (std::find(affecteDifficulties.begin(), affecteDifficulties.end(), difficulty) == affecteDifficulties.end())
        return false;
    if (config::FirebaseRemoteConfigUtils::IsDeathPenaltyEnabled(&battle.remoteConfig, difficulty)) return true;
    core::DLog::Log("Death penalty disabled!!!!!!", "magenta");
    return false;
}

void HellModeLogic::OnDungeonLose(int32_t dungeonId) {
    if (!IsHellModeEnableWithId(dungeonId)) return;
    // A negative balance counts as none: -5 becomes 0 and the method returns below with the record
    // unchanged.
    const int32_t soul = std::max(0, mainCharacterData->GetSoul());
    // A tombstone of no souls would only push out an older one holding some.
    if (soul == 0) return;
    const float x = HeroDeathX();
    // The amount read above is both taken from the hero and stored in the tombstone. Reading the
    // balance again after this call would no longer give the sum that was lost.
    mainCharacterData->ConsumeSoul(soul, SoulChangeSourcesMethods::Value(SoulChangeSources::DungeonHellModeDeath),
                                   helpers::Reason::HellMode);
    userdata::HellModeData& record = mainCharacterData->GetHellModeData();
    record.AddDeathLocation(dungeonId, x, soul);
    // The new location is added before the count is tested, so with a capacity of 3 a fourth one
    // makes 4 > 3 and the oldest goes. A loss gives up at most one location.
    if (record.GetNumberOfDeathLocations() > capacity) record.RemoveOldestDeathLocation();
}

void HellModeLogic::OnDungeonStart(int32_t dungeonId) {
    userdata::HellModeData& record = mainCharacterData->GetHellModeData();
    const std::weak_ptr<bool> living = alive;
    for (const userdata::DeathLocation& location : record.FindDeathLocationsOfDungeon(dungeonId)) {
        // The callback keeps its own copy of the location, because it may run after this loop has
        // ended.
        resourcesLoader.Load(core::LoadAssetRequest(
            std::string(TOMBSTONE_PATH),
            [this, living, location](std::shared_ptr<const platform::engine::Asset> asset) {
                // This test has to come before any use of `this`, which dangles once the logic is
                // destroyed.
                if (living.expired()) return;
                if (const SceneTemplate* tombstone = TemplateOf(asset, TOMBSTONE_PATH))
                    PlaceTombstone(*tombstone, location);
            },
            [](const std::string& error) { core::DLog::LogError("Cannot load tombstone prefab: " + error); }));
    }
    // IsJustRemoveOldestLocation reads this entry, so clearing it here keeps a removal from an
    // earlier run from being reported in this one.
    record.ClearLastestRemovedLocation();
}

void HellModeLogic::PlaceTombstone(const SceneTemplate& tombstoneTemplate, const userdata::DeathLocation& location) {
    // A location whose tombstone cannot be created gets no tracker. It cannot be collected in this
    // run, and OnDungeonWin leaves it in the record.
    auto made = battle.scene.Instantiate(tombstoneTemplate);
    if (!made.Ok()) {
        core::DLog::LogError(made.ErrorMessage());
        return;
    }
    SceneObject& tombstone = *made.Value();
    tombstone.SetName(fmt::format("{0}-Tombstone#{1}", tombstone.Name(), location.id));
    // A location supplies only x, so the height is worked out again from the battle's ground.
    tombstone.GetTransform().SetPosition(
        battle::BattleUtils::ClampPositionToGround(battle.dungeonBlackBoard, Vector3{location.x, 0.0f, 0.0f}));
    // The hero may still be missing here; the tracker then starts with an empty handle and looks
    // the hero up again in its Update.
    trackers.emplace_back(tombstone, location, HeroSceneObject(), *this);
}

void HellModeLogic::Update() {
    // The counter runs 1, 2, 0, so the trackers move on the third call, the sixth and so on.
    counter = (counter + 1) % TICKS_PER_TRACKER_UPDATE;
    if (counter != 0) return;
    for (Tracker& tracker : trackers) tracker.Update();
}

int32_t HellModeLogic::OnDungeonWin(int32_t) {
    userdata::HellModeData& record = mainCharacterData->GetHellModeData();
    int32_t souls = 0;
    // With collected tombstones of 40 and 25 souls and an uncollected one of 30, this returns 65
    // and keeps the 30 saved. The souls are only reported, not added to the hero here. Trackers
    // stay collected, so a second call would report the same sum again.
    for (const Tracker& tracker : trackers) {
        if (!tracker.Collected()) continue;
        souls += tracker.DeathLocation().soul;
        record.RemoveDeathLocation(tracker.DeathLocation().id);
    }
    return souls;
}

int32_t HellModeLogic::GetDeathLocationsCount() const {
    return mainCharacterData->GetHellModeData().GetNumberOfDeathLocations();
}

bool HellModeLogic::IsJustRemoveOldestLocation() const {
    return mainCharacterData->GetHellModeData().GetLastestRemovedLocation() != nullptr;
}

SceneObject* HellModeLogic::HeroSceneObject() const {
    const auto* hero =
        battle.dungeonBlackBoard.GetEntry<core::Entity*>(battle::DungeonBlackBoardName::MAIN_CHARACTER);
    const auto* mediator = hero ? hero->GetComponent<battle::CharacterMediatorComponent>() : nullptr;
    return mediator ? mediator->GetSceneObject() : nullptr;
}

float HellModeLogic::HeroDeathX() const {
    const SceneObject* hero = HeroSceneObject();
    if (hero != nullptr) return hero->GetTransform().Position().x;
    core::DLog::LogError(fmt::format("The hero's position is unknown: the tombstone stands at x = {0}", FALLBACK_DEATH_X));
    return FALLBACK_DEATH_X;
}

HellModeLogic::Tracker::Tracker(SceneObject& tombstone, userdata::DeathLocation deathLocation, SceneObject* hero,
                                HellModeLogic& hml)
    : tombstone(tombstone.Handle()),
      deathLocation(deathLocation),
      hero(hero ? hero->Handle() : platform::engine::ObjectHandle()),
      hml(&hml) {}

void HellModeLogic::Tracker::Update() {
    // This must stay ahead of the null check below: Break destroys the tombstone, and a collected
    // tracker would otherwise throw on its next update.
    if (collected) return;
    SceneObject* tombstoneObject = tombstone.Get();
    core::NotNullReference::Check(tombstoneObject, "Tomstone game object");
    // The hero's scene object can be replaced or arrive after the tombstone, so a dead handle is
    // renewed from the blackboard. If there is still no hero, the check below throws.
    if (!hero.Alive()) {
        SceneObject* current = hml->HeroSceneObject();
        hero = current ? current->Handle() : platform::engine::ObjectHandle();
    }
    SceneObject* heroObject = hero.Get();
    core::NotNullReference::Check(heroObject, "Hero game object");
    // IsInRange is given the square of the distance, 2.0 * 2.0 = 4.0.
    const float collectRange = COLLECT_DISTANCE * COLLECT_DISTANCE;
    if (!battle::BattleUtils::IsInRange(heroObject->GetTransform().Position(), tombstoneObject->GetTransform().Position(),
                                        collectRange))
        return;
    // Set before the load starts, so later updates cannot break the tombstone twice and the souls
    // count even if the effect fails to load.
    collected = true;
    Break(*tombstoneObject, *heroObject);
}

void HellModeLogic::Tracker::Break(SceneObject& tombstoneObject, SceneObject& heroObject) {
    const std::weak_ptr<bool> living = hml->alive;
    const platform::engine::ObjectHandle brokenTombstone = tombstoneObject.Handle();
    const platform::engine::ObjectHandle target = heroObject.Handle();
    // The callback captures the logic and not the tracker, because the tracker lives in a vector
    // that may move its elements when another tombstone is placed.
    HellModeLogic* logic = hml;
    hml->resourcesLoader.Load(core::LoadAssetRequest(
        std::string(TOMBSTONE_BREAK_PATH),
        [logic, living, brokenTombstone, target](std::shared_ptr<const platform::engine::Asset> asset) {
            SceneObject* tombstoneNow = brokenTombstone.Get();
            if (living.expired() || tombstoneNow == nullptr) return;
            // Without a usable template the tombstone stays standing, though it already counts as
            // collected.
            const SceneTemplate* breakEffect = TemplateOf(asset, TOMBSTONE_BREAK_PATH);
            if (breakEffect == nullptr) return;
            // Copied now, since both the effect and the orbs need the position of an object that
            // is destroyed at the end.
            const Vector3 at = tombstoneNow->GetTransform().Position();
            auto made = logic->battle.scene.Instantiate(*breakEffect);
            if (made.Ok())
                made.Value()->GetTransform().SetPosition(at);
            else
                core::DLog::LogError(made.ErrorMessage());
            // The number of orbs is fixed at 5, whatever the tombstone holds; the soul amount
            // itself comes from OnDungeonWin. A failed effect above does not stop the orbs or the
            // removal.
            if (logic->battle.souls != nullptr && target.Alive())
                logic->battle.souls->DropSoul2(at, HeroBodyOffset(logic->battle.dungeonBlackBoard), target.Get(),
                                               SOUL_ORBS_PER_TOMBSTONE);
            SceneObject::Destroy(*tombstoneNow);
        },
        [](const std::string& error) {
            core::DLog::LogError(fmt::format("Cannot load prefab {0} error: {1}", TOMBSTONE_BREAK_PATH, error));
        }));
}

}  // namespace dungeon
