#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/registry/TableMaps.h"

namespace config {

// A stage goal written as a name and its cookies joined by ".":
// "KillSpecificTypeOfEnemy.BOSS.1".
struct Goal {
    std::string name;
    std::vector<std::string> cookies;
    std::string text;

    explicit Goal(std::string text);
};

// A losing condition written as a name and its cookies joined by "_":
// "CountdownTimer_90".
struct LosingCondition {
    static constexpr const char* HERO_DEAD = "HeroDead";
    static constexpr const char* COUNTDOWN_TIMER = "CountdownTimer";

    std::string name;
    std::vector<std::string> cookies;
    std::string text;

    explicit LosingCondition(std::string text);
};

// One stage of a dungeon: its goals and losing conditions as texts, and the
// records processed from them.
struct Stage {
    int32_t id = 0;
    // None when the text gives no array: processing then fails.
    std::optional<std::vector<std::string>> goals;
    std::optional<std::vector<std::string>> losingConditions;
    // Kept; the stage's challenges come from the level template.
    std::vector<int32_t> challengeIds;

    static const FieldTable<Stage>& JsonFields();

    // One record per text, in order; a stage without the array throws.
    void ProcessGoals();
    void ProcessLosingConditions();
    // The processed records, or null before processing.
    const std::vector<Goal>* Goals() const { return processedGoals ? &*processedGoals : nullptr; }
    const std::vector<LosingCondition>* LosingConditions() const {
        return processedLosingConditions ? &*processedLosingConditions : nullptr;
    }

private:
    std::optional<std::vector<Goal>> processedGoals;
    std::optional<std::vector<LosingCondition>> processedLosingConditions;
};

// The inputs of the runtime's stage elements, read from level templates.
struct Challenge {
    int32_t id = 0;
    int32_t startTriggerId = 0;
    int32_t mainTriggerId = 0;

    static const FieldTable<Challenge>& JsonFields();
};

// A named stage element with its cookies (a trigger, a gate, a stage
// activator).
struct NamedElement {
    int32_t id = 0;
    std::string name;
    std::vector<std::string> cookies;
};

struct Trigger : NamedElement {
    static const FieldTable<Trigger>& JsonFields();
};

struct Gate : NamedElement {
    static const FieldTable<Gate>& JsonFields();
};

struct StageActivator : NamedElement {
    static const FieldTable<StageActivator>& JsonFields();
};

}  // namespace config
