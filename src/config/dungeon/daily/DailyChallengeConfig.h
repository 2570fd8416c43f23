#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/dungeon/daily/DailyChallengeUtils.h"
#include "config/dungeon/IDungeonInfo.h"
#include "config/dungeon/Stage.h"
#include "config/enums/ScenarioDifficulty.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// The daily challenge: one map per difficulty, the monster samples its
// rounds draw from, the rounds, stages, buffs, entry costs and monster pool
// sizes.
class DailyChallengeConfig : public IConfig {
public:
    struct Constants {
        bool enableResurrectionInDungeon = false;
        // A ScenarioDifficulty member name.
        std::string highestDifficulty;
        // The stage of a round whose sample is missing.
        int32_t defaultStageId = 0;
        int32_t maxBuffOptions = 0;
        int32_t freeEntriesPerDay = 0;

        static const FieldTable<Constants>& JsonFields();

        // NORMAL, logged, for a name that does not parse.
        ScenarioDifficulty GetHighestDifficulty() const;
    };

    // The challenge map of one difficulty. Its stageIds are the table's; a
    // run plays the stages of its drawn samples on its own copy
    // (WithStageIds), never on this shared row.
    class Dungeon : public IDungeonInfo {
    public:
        // Stamina spent to enter.
        int32_t keyRequire = 0;
        int32_t powerSuggestion = 0;

        Dungeon() = default;
        Dungeon(const Dungeon&) = default;
        Dungeon& operator=(const Dungeon&) = default;

        static const FieldTable<Dungeon>& JsonFields();

        // NORMAL, logged with the stack trace, for a name that does not parse.
        ScenarioDifficulty GetDifficulty() const override;
        // Mimics never appear in the daily challenge.
        bool MayMimicAppear() const override { return false; }
        float MimicAppearRate() const override { return 0.0f; }
        std::string MimicId() const override { return ""; }

        // A copy of the row for one run, playing these stages.
        Dungeon WithStageIds(std::vector<int32_t> runStageIds) const;
    };

    struct Sample {
        int32_t id = 0;
        // The resource path of the sample's layout template.
        std::string spawner;
        int32_t stageId = 0;

        static const FieldTable<Sample>& JsonFields();
    };

    struct Round {
        int32_t id = 0;
        bool enabled = false;
        // Place of the round in a run, ascending.
        int32_t order = 0;
        // The samples one of which a run draws.
        std::vector<int32_t> samples;
        float atkScale = 0.0f;
        float defScale = 0.0f;
        float hpScale = 0.0f;
        // Seconds before the next round starts.
        float delayChangeRound = 0.0f;
        // The buffs offered after the round.
        std::vector<int32_t> buffIds;

        static const FieldTable<Round>& JsonFields();

        bool IsLevelUpRound() const { return !buffIds.empty(); }
    };

    struct Buff {
        int32_t id = 0;
        // A BuffType member name.
        std::string type;
        // The buff's strengths, read by its type.
        std::vector<double> power;
        std::string nameLocalize;
        std::string descLocalize;
        std::string icon;

        static const FieldTable<Buff>& JsonFields();

        // ATTACK, logged once, for a name that does not parse.
        BuffType GetBuffType() const { return DailyChallengeUtils::ParseBuffType(type, BuffType::ATTACK); }
    };

    struct Entry {
        // The entry of a day, from 1, from which the row applies.
        int32_t entry = 0;
        int32_t cost = 0;

        static const FieldTable<Entry>& JsonFields();
    };

    // Copies of a monster prepared before a challenge battle.
    struct Pool {
        int32_t groupId = 0;
        int32_t id = 0;
        int32_t initCount = 0;

        static const FieldTable<Pool>& JsonFields();
    };

    // Only the row "0" is read.
    OrderedMap<Constants> constants;
    OrderedMap<Dungeon> dungeons;
    OrderedMap<Sample> samples;
    OrderedMap<Round> rounds;
    OrderedMap<config::Stage> stages;
    OrderedMap<Buff> buffs;
    OrderedMap<Entry> entries;
    OrderedMap<Pool> pools;

    DailyChallengeConfig() = default;
    DailyChallengeConfig(const DailyChallengeConfig&) = delete;
    DailyChallengeConfig& operator=(const DailyChallengeConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<DailyChallengeConfig>& JsonFields();

    // Processes every stage's goals and losing conditions.
    void OnMapValue(const std::string& content) override;

    // The row "0"; a missing one is a MissingKeyError.
    const Constants& GetConfigConstants() const { return At(constants, "0"); }
    // The first map of that difficulty, or null.
    const Dungeon* GetDungeonByDifficulty(ScenarioDifficulty difficulty) const;
    bool FindDungeonById(int32_t id, const Dungeon*& dungeon) const;
    bool FindStageById(int32_t id, const config::Stage*& stage) const;
    bool FindSampleById(int32_t id, const Sample*& sample) const;
    bool FindRoundById(int32_t id, const Round*& round) const;
    bool FindBuffById(int32_t id, const Buff*& buff) const;
    // The enabled rounds that have samples, by ascending order.
    std::vector<const Round*> GetRounds() const;
    // The round at that 1-based position of GetRounds(), the last one for a
    // larger order; null for an order below 1 or without rounds.
    const Round* GetRoundByStageOrder(int32_t stageOrder) const;
    // The cost row of the entryCount-th entry of a day.
    Entry GetEntry(int32_t entryCount) const;
    // The pool size of a monster; 1 without a row.
    int32_t GetInitCount(int32_t groupId, int32_t id) const;
};

}  // namespace config
