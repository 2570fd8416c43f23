/*
 * Joins a mode's table with a level template into one dungeon definition. Create constructs the
 * adapter and then runs Build, which fetches the dungeon and its stages from the raw source, pairs
 * them with the template's stages and fills the maps that the getters read. The adapter owns the
 * stages, gates and activators and hands out plain pointers and references, which are good only
 * while it lives. Hero position and the id lists of gates and activators are asked of the template
 * at each call, while the gate and activator maps are filled once.
 */
#include "config/dungeon/mix/MixDungeonConfigAdapter.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/registry/ConfigDataError.h"
#include "config/registry/TableMaps.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/NotNullReference.h"

namespace config {
namespace {

// Lists the map's values as interface pointers. The map still owns the objects, so the pointers
// must not outlive it.
template <class Interface, class Owned>
std::vector<const Interface*> Values(const platform::json::OrderedMap<Owned>& map) {
    std::vector<const Interface*> values;
    values.reserve(map.Count());
    for (const auto& [key, value] : map) values.push_back(&*value);
    return values;
}

// Lets the constructor test the pointer inside its initializer list, before it is bound to a
// reference member that could not be null.
const DungeonConfigInspector& Checked(const DungeonConfigInspector* inspector) {
    core::NotNullReference::Check(inspector, "dungeonConfigInspector");
    return *inspector;
}

}  // namespace

MixStageAdapter::MixStageAdapter(std::unique_ptr<RawStage> rawStage, const StageInspector& stageInspector)
    : rawStage_(std::move(rawStage)) {
    // Reads from the member because the parameter of nearly the same name was emptied by the move
    // above.
    for (const RawGoal* goal : rawStage_->Goals()) goals_.emplace_back(*goal);
    for (const RawLosingCondition* condition : rawStage_->LosingConditions()) losingConditions_.emplace_back(*condition);
    challenges_.reserve(stageInspector.challenges.size());
    for (const ChallengeInspector& challenge : stageInspector.challenges) challenges_.emplace_back(challenge);
    for (const auto& challenge : challenges_) {
        const int32_t wave = challenge.WaveOrder();
        // Challenges with wave orders 1, 2, 1 and -1 leave {1, 2} here, so WaveCount answers 2.
        if (wave >= 0 && std::find(waveOrders_.begin(), waveOrders_.end(), wave) == waveOrders_.end()) {
            waveOrders_.push_back(wave);
        }
    }
}

// The pointers lead into goals_, which does not grow after the constructor, so they hold for the
// stage's lifetime. The two lists below rely on the same for their vectors.
std::vector<const Configs::Goal*> MixStageAdapter::GoalList() const {
    std::vector<const Configs::Goal*> list;
    for (const auto& goal : goals_) list.push_back(&goal);
    return list;
}

std::vector<const Configs::LosingCondition*> MixStageAdapter::LosingConditionList() const {
    std::vector<const Configs::LosingCondition*> list;
    for (const auto& condition : losingConditions_) list.push_back(&condition);
    return list;
}

std::vector<const Configs::Challenge*> MixStageAdapter::ChallengeList() const {
    std::vector<const Configs::Challenge*> list;
    for (const auto& challenge : challenges_) list.push_back(&challenge);
    return list;
}

MixDungeonAdapter::MixDungeonAdapter(std::unique_ptr<RawDungeon> rawDungeon, const DungeonConfigInspector& inspector,
                                     std::vector<const MixStageAdapter*> stages)
    : rawDungeon_(std::move(rawDungeon)), inspector_(inspector), stages_(std::move(stages)) {}

// A vector of derived pointers does not convert to a vector of base pointers, so a new one is
// built element by element.
std::vector<const Configs::Stage*> MixDungeonAdapter::StageList() const {
    return std::vector<const Configs::Stage*>(stages_.begin(), stages_.end());
}

// The raw source is checked before it is moved, since the parameter is null afterwards; the comma
// expression fixes that order.
MixDungeonConfigAdapter::MixDungeonConfigAdapter(std::unique_ptr<RawDungeonConfig> rawDungeonConfig_,
                                                 const DungeonConfigInspector* dungeonConfigInspector_)
    : rawDungeonConfig((core::NotNullReference::Check(rawDungeonConfig_, "rawDungeonConfig"), std::move(rawDungeonConfig_))),
      dungeonConfigInspector(Checked(dungeonConfigInspector_)) {}

// Kept out of the constructor because a virtual call made there would reach this class's
// GetStageIds and not a derived one. It appends to stageList, so it is meant to run once, from
// Create.
void MixDungeonConfigAdapter::Build() {
    const DungeonConfigInspector& inspector = dungeonConfigInspector;
    std::unique_ptr<RawDungeon> rawDungeon = rawDungeonConfig->GetDungeonInfo(inspector.dungeonId);
    if (!rawDungeon) {
        throw core::NullReferenceError(
            fmt::format("rawDungeon is null: the table has no dungeon of id {0}", inspector.dungeonId));
    }
    const std::vector<int32_t> stageIds = GetStageIds(*rawDungeon);
    // Compared before anything is stored, so three table stages against two in the template leave
    // all the maps empty. After that the lists are empty and the lookups by id throw.
    if (stageIds.size() != inspector.stages.size()) {
        core::DLog::LogError(fmt::format(
            "Dungeon {0}: the table gives {1} stages and the level template {2}; the dungeon cannot be built",
            inspector.dungeonId, stageIds.size(), inspector.stages.size()));
        return;
    }
    std::vector<const MixStageAdapter*> list;
    for (std::size_t i = 0; i < stageIds.size(); ++i) {
        // Pairing goes by position, not by id: the stage at index i in the table's list gets the
        // challenges of the template's stage at index i. Reordering either side changes the pairs.
        std::unique_ptr<RawStage> rawStage = rawDungeonConfig->Stage(stageIds[i]);
        if (!rawStage) {
            throw core::NullReferenceError(fmt::format("rawStage is null: the table has no stage of id {0}", stageIds[i]));
        }
        auto stage =
            std::make_unique<MixStageAdapter>(std::move(rawStage), inspector.FindStageInspectorByIndex(static_cast<int>(i)));
        // The map and the list take plain pointers before ownership moves into stageList; moving
        // the unique_ptr does not move the stage, so they stay valid.
        stages.Set(std::to_string(stageIds[i]), stage.get());
        list.push_back(stage.get());
        stageList.push_back(std::move(stage));
    }
    // Keyed by the template's id, not by rawDungeon->Id(), because a source may answer with a
    // fall-back row of another id and GetDungeonById searches with the template's id.
    dungeons.Set(std::to_string(inspector.dungeonId),
                 std::make_unique<MixDungeonAdapter>(std::move(rawDungeon), inspector, std::move(list)));
    for (int32_t id : inspector.GateIdList()) {
        gates.Set(std::to_string(id), std::make_unique<GateInspectorToGateAdapter>(inspector.FindGateInspectorById(id)));
    }
    for (int32_t id : inspector.StageActivatorIdList()) {
        stageActivators.Set(std::to_string(id), std::make_unique<StageActivatorInspectorToStageActivatorAdapter>(
                                                    inspector.FindStageActivatorInspectorById(id)));
    }
}

std::vector<const Configs::Dungeon*> MixDungeonConfigAdapter::DungeonsList() const {
    return Values<Configs::Dungeon>(dungeons);
}

const Configs::Dungeon& MixDungeonConfigAdapter::GetDungeonById(int32_t dungeonId) const {
    core::DLog::Log(fmt::format("dungeonId {0}", dungeonId));
    const int32_t own = dungeonConfigInspector.dungeonId;
    if (dungeonId != own) core::DLog::LogError(fmt::format("This config contains only dungeon of id '{0}'", own));
    // Searches with the template's id, so the id passed in affects only the log.
    return *At(dungeons, std::to_string(own));
}

// Goes through the map, so a stage id the table lists twice appears once here but twice in the
// dungeon's StageList.
std::vector<const Configs::Stage*> MixDungeonConfigAdapter::StagesList() const {
    std::vector<const Configs::Stage*> list;
    for (const auto& [key, stage] : stages) list.push_back(stage);
    return list;
}

const Configs::Stage& MixDungeonConfigAdapter::GetStageById(int32_t stageId) const {
    // Find gives a pointer to the stored pointer, hence the double dereference. The gate and
    // activator lookups do the same.
    if (const auto* stage = stages.Find(std::to_string(stageId))) return **stage;
    throw ConfigDataError(fmt::format("Cannot find stage of id '{0}'", stageId));
}

const Configs::Gate& MixDungeonConfigAdapter::GetGateById(int32_t gateId) const {
    if (const auto* gate = gates.Find(std::to_string(gateId))) return **gate;
    throw ConfigDataError(fmt::format("Cannot find gate of id '{0}'", gateId));
}

std::vector<const Configs::Gate*> MixDungeonConfigAdapter::GatesList() const { return Values<Configs::Gate>(gates); }

const Configs::StageActivator& MixDungeonConfigAdapter::GetStageActivatorById(int32_t stageActivatorId) const {
    if (const auto* activator = stageActivators.Find(std::to_string(stageActivatorId))) return **activator;
    throw ConfigDataError(fmt::format("Cannot find stage activator of id '{0}'", stageActivatorId));
}

std::vector<const Configs::StageActivator*> MixDungeonConfigAdapter::StageActivatorsList() const {
    return Values<Configs::StageActivator>(stageActivators);
}

// Ids come out in order of first appearance: main triggers whose first cookies are "a", "b", "a"
// give a, b. The dungeon comes from GetDungeonById, so a foreign id is logged and the template's
// dungeon is used.
std::vector<MonsterId> MixDungeonConfigAdapter::FindMonsterIdsSpawnInDungeon(int32_t dungeonId) const {
    std::vector<MonsterId> ids;
    for (const Configs::Stage* stage : GetDungeonById(dungeonId).StageList()) {
        for (const Configs::Challenge* challenge : stage->ChallengeList()) {
            const std::vector<std::string> cookies = challenge->MainTrigger().CookiesList();
            // Must come before front(), which is undefined on an empty vector; one challenge
            // without cookies fails the whole call.
            if (cookies.empty()) {
                throw ConfigDataError(fmt::format("A challenge of stage {0} spawns no monster", stage->Id()));
            }
            const bool known = std::any_of(ids.begin(), ids.end(),
                                           [&](const MonsterId& id) { return id.RawValue() == cookies.front(); });
            if (!known) ids.emplace_back(cookies.front());
        }
    }
    return ids;
}

}  // namespace config
