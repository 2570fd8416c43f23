#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/dungeon/raw/RawDungeonModel.h"
#include "config/dungeon/IDungeonInfo.h"
#include "config/dungeon/Stage.h"

namespace config {

class RawGoalImpl final : public RawGoal {
public:
    explicit RawGoalImpl(const Goal& goal) : goal_(goal) {}
    const std::string& Name() const override { return goal_.name; }
    const std::vector<std::string>& Cookies() const override { return goal_.cookies; }

private:
    const Goal& goal_;
};

class RawLosingConditionImpl final : public RawLosingCondition {
public:
    explicit RawLosingConditionImpl(const LosingCondition& condition) : condition_(condition) {}
    const std::string& Name() const override { return condition_.name; }
    const std::vector<std::string>& Cookies() const override { return condition_.cookies; }

private:
    const LosingCondition& condition_;
};

// A processed stage row of any mode table. The row must outlive it.
class RawStageImpl final : public RawStage {
public:
    // Throws ConfigDataError for a stage whose goals or losing conditions
    // were never processed.
    explicit RawStageImpl(const config::Stage& stage);

    int32_t Id() const override { return stage_.id; }
    std::vector<const RawGoal*> Goals() const override;
    std::vector<const RawLosingCondition*> LosingConditions() const override;

private:
    const config::Stage& stage_;
    std::vector<RawGoalImpl> goals_;
    std::vector<RawLosingConditionImpl> losingConditions_;
};

// A dungeon row of any mode table, read at every call. The row must outlive
// it.
class RawDungeonImpl final : public RawDungeon {
public:
    explicit RawDungeonImpl(const IDungeonInfo& dungeon) : dungeon_(dungeon) {}
    std::vector<int32_t> StageIds() const override { return dungeon_.stageIds; }
    int32_t Id() const override { return dungeon_.id; }

private:
    const IDungeonInfo& dungeon_;
};

}  // namespace config
