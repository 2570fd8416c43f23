/*
 * Lets code written against the Configs interfaces read mode table records without converting them
 * first. Every getter reads the record at the time of the call, so a later change to the record
 * shows through the adapter.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/dungeon/definition/DungeonDefinition.h"
#include "config/dungeon/raw/RawDungeonModel.h"
#include "config/dungeon/Stage.h"

// Definition elements over the records of mode tables. Each holds the record
// it was given, which must outlive it.
namespace config {

class GoalAdapter final : public Configs::Goal {
public:
    explicit GoalAdapter(const RawGoal& goal) : goal_(goal) {}
    // Throws for a short name that names no goal.
    std::string ClassName() const override;
    std::vector<std::string> CookiesList() const override { return goal_.Cookies(); }

private:
    // A reference member, so an adapter can be copied but not assigned, and a copy refers to the
    // same record.
    const RawGoal& goal_;
};

class LosingConditionAdapter final : public Configs::LosingCondition {
public:
    explicit LosingConditionAdapter(const RawLosingCondition& condition) : condition_(condition) {}
    std::string Name() const override { return condition_.Name(); }
    // Throws for a short name that names no losing condition.
    std::string ClassName() const override;
    std::vector<std::string> CookiesList() const override { return condition_.Cookies(); }

private:
    const RawLosingCondition& condition_;
};

class TriggerAdapter final : public Configs::Trigger {
public:
    // The config:: prefix is needed: inside this class plain Trigger means the base class
    // Configs::Trigger, not the record. The gate and stage activator adapters qualify their
    // records for the same reason.
    explicit TriggerAdapter(const config::Trigger& trigger) : trigger_(trigger) {}
    std::string ClassName() const override;
    std::vector<std::string> CookiesList() const override { return trigger_.cookies; }

private:
    const config::Trigger& trigger_;
};

class GateAdapter final : public Configs::Gate {
public:
    explicit GateAdapter(const config::Gate& gate) : gate_(gate) {}
    int32_t Id() const override { return gate_.id; }
    std::string ClassName() const override;
    std::vector<std::string> CookiesList() const override { return gate_.cookies; }

private:
    const config::Gate& gate_;
};

class StageActivatorAdapter final : public Configs::StageActivator {
public:
    explicit StageActivatorAdapter(const config::StageActivator& activator) : activator_(activator) {}
    int32_t Id() const override { return activator_.id; }
    // Uses the mode table family, so "HeroPosition" resolves and "ChallengeTimer" throws
    // ConfigDataError.
    std::string ClassName() const override;
    std::vector<std::string> CookiesList() const override { return activator_.cookies; }

private:
    const config::StageActivator& activator_;
};

}  // namespace config
