#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/dungeon/definition/DungeonDefinition.h"
#include "config/dungeon/definition/TableElementAdapters.h"
#include "config/dungeon/level/DungeonConfigInspector.h"
#include "config/dungeon/level/InspectorAdapters.h"
#include "config/dungeon/raw/RawDungeonModel.h"
#include "platform/json/OrderedMap.h"

namespace config {

// A stage of a mixed definition: goals and losing conditions from the mode
// table's stage, challenges from the level template's stage.
class MixStageAdapter final : public Configs::Stage {
public:
    MixStageAdapter(std::unique_ptr<RawStage> rawStage, const StageInspector& stageInspector);

    int32_t Id() const override { return rawStage_->Id(); }
    std::vector<const Configs::Goal*> GoalList() const override;
    std::vector<const Configs::LosingCondition*> LosingConditionList() const override;
    std::vector<const Configs::Challenge*> ChallengeList() const override;
    // Distinct wave orders, negative ones left out.
    int32_t WaveCount() const override { return static_cast<int32_t>(waveOrders_.size()); }

private:
    std::unique_ptr<RawStage> rawStage_;
    std::vector<GoalAdapter> goals_;
    std::vector<LosingConditionAdapter> losingConditions_;
    std::vector<ChallengeInspectorToChallengeAdapter> challenges_;
    std::vector<int32_t> waveOrders_;
};

// The dungeon of a mixed definition: its id from the table, its hero
// position, gates and stage activators from the template.
class MixDungeonAdapter final : public Configs::Dungeon {
public:
    MixDungeonAdapter(std::unique_ptr<RawDungeon> rawDungeon, const DungeonConfigInspector& inspector,
                      std::vector<const MixStageAdapter*> stages);

    int32_t Id() const override { return rawDungeon_->Id(); }
    // Where the template's hero position object is now.
    platform::engine::Vector3 HeroSpawnLocation() const override { return inspector_.HeroPositionValue(); }
    std::vector<const Configs::Stage*> StageList() const override;
    std::vector<int32_t> GateIdList() const override { return inspector_.GateIdList(); }
    std::vector<int32_t> StageActivatorList() const override { return inspector_.StageActivatorIdList(); }

private:
    std::unique_ptr<RawDungeon> rawDungeon_;
    const DungeonConfigInspector& inspector_;
    std::vector<const MixStageAdapter*> stages_;
};

// The dungeon definition every battle mode hands the dungeon runtime: one
// dungeon, the one the level template names, whose stage list and goals come
// from the mode's table and whose challenges, gates, stage activators and
// hero position come from the template. The template component must outlive
// it. Built through Create so that a derived adapter's GetStageIds takes
// part in the building.
class MixDungeonConfigAdapter : public Configs::DungeonConfig {
public:
    // Throws NullReferenceError for a missing input. When the table and the
    // template disagree on the number of stages the error is logged with the
    // dungeon id and the definition stays empty.
    template <class Adapter = MixDungeonConfigAdapter, class... Args>
    static std::unique_ptr<Adapter> Create(Args&&... args) {
        std::unique_ptr<Adapter> adapter(new Adapter(std::forward<Args>(args)...));
        adapter->Build();
        return adapter;
    }

    std::vector<const Configs::Dungeon*> DungeonsList() const override;
    // Answers for the template's dungeon whatever id is asked, after logging
    // the mismatch; an empty definition throws MissingKeyError.
    const Configs::Dungeon& GetDungeonById(int32_t dungeonId) const override;
    std::vector<const Configs::Stage*> StagesList() const override;
    const Configs::Stage& GetStageById(int32_t stageId) const override;
    const Configs::Gate& GetGateById(int32_t gateId) const override;
    std::vector<const Configs::Gate*> GatesList() const override;
    const Configs::StageActivator& GetStageActivatorById(int32_t stageActivatorId) const override;
    std::vector<const Configs::StageActivator*> StageActivatorsList() const override;
    // The first cookie of every challenge's main trigger, each text once.
    std::vector<MonsterId> FindMonsterIdsSpawnInDungeon(int32_t dungeonId) const override;

protected:
    MixDungeonConfigAdapter(std::unique_ptr<RawDungeonConfig> rawDungeonConfig,
                            const DungeonConfigInspector* dungeonConfigInspector);

    // The stage ids the definition is built on.
    virtual std::vector<int32_t> GetStageIds(const RawDungeon& rawDungeon) const { return rawDungeon.StageIds(); }

    std::unique_ptr<RawDungeonConfig> rawDungeonConfig;
    const DungeonConfigInspector& dungeonConfigInspector;

private:
    void Build();

    std::vector<std::unique_ptr<MixStageAdapter>> stageList;
    platform::json::OrderedMap<std::unique_ptr<MixDungeonAdapter>> dungeons;
    // A stage id given twice keeps the later stage here; both stay in the
    // dungeon's stage list.
    platform::json::OrderedMap<const MixStageAdapter*> stages;
    platform::json::OrderedMap<std::unique_ptr<GateInspectorToGateAdapter>> gates;
    platform::json::OrderedMap<std::unique_ptr<StageActivatorInspectorToStageActivatorAdapter>> stageActivators;
};

}  // namespace config
