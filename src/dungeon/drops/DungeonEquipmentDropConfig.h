#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "config/economy/drops/DropPercentageAdapters.h"
#include "config/economy/drops/JsonDungeonDropConfig.h"

namespace dungeon {

// The drop definition of one dungeon: how many pieces a battle drops at
// most, the percent chance of a kill, and the rate rows of the roll.
class DungeonDropConfig {
public:
    virtual ~DungeonDropConfig() = default;
    virtual int32_t MaxDropCount() const = 0;
    virtual float DropPercentage() const = 0;
    // The rate rows, in list order, kept by the definition.
    virtual const config::GradeDropConfigs& ShowGradesDropConfig() const = 0;
    virtual const config::RarityDropConfigs& ShowRaritiesDropConfig() const = 0;
    virtual const config::TypeDropConfigs& ShowTypesDropConfig() const = 0;
};

// Drop definitions by dungeon id.
class DungeonEquipmentDropConfig {
public:
    virtual ~DungeonEquipmentDropConfig() = default;
    virtual bool FindDungeonDropConfig(int32_t dungeonId,
                                       std::unique_ptr<DungeonDropConfig>& dungeonDropConfig) const = 0;
};

// The drop definitions of the dungeon drop table.
class DefaultDungeonEquipmentDropConfig final : public DungeonEquipmentDropConfig {
public:
    using Drops = config::JsonDungeonDropConfig;
    using GradeDropPercentageToGradeDropConfigAdapter = config::GradeDropPercentageAdapter<Drops::GradeDropPercentage>;
    using RarityDropPercentageToRarityDropConfigAdapter =
        config::RarityDropPercentageAdapter<Drops::RarityDropPercentage>;
    using TypeDropPercentageToTypeDropConfigAdapter = config::TypeDropPercentageAdapter<Drops::TypeDropPercentage>;

    // One row of the table.
    class DefaultDungeonDropConfig final : public DungeonDropConfig {
    public:
        explicit DefaultDungeonDropConfig(Drops::DungeonDrop drop) : drop(std::move(drop)) {}
        int32_t MaxDropCount() const override { return drop.maxDropCount; }
        float DropPercentage() const override { return static_cast<float>(drop.dropPercentage); }
        // Read from the row's entries at the first call (a kill that drops),
        // which also meets a fault in them, and kept for the battle's
        // later drops; a list that fails is read again at the next call.
        const config::GradeDropConfigs& ShowGradesDropConfig() const override;
        const config::RarityDropConfigs& ShowRaritiesDropConfig() const override;
        const config::TypeDropConfigs& ShowTypesDropConfig() const override;

    private:
        Drops::DungeonDrop drop;
        mutable std::optional<config::GradeDropConfigs> grades_;
        mutable std::optional<config::RarityDropConfigs> rarities_;
        mutable std::optional<config::TypeDropConfigs> types_;
    };

    explicit DefaultDungeonEquipmentDropConfig(std::shared_ptr<const Drops> rawJsonDungeonDropConfig)
        : rawJsonDungeonDropConfig(std::move(rawJsonDungeonDropConfig)) {}

    // None (or no table): the error "Cannot find dungeon drop of dungeon of
    // id " and the id, and false.
    bool FindDungeonDropConfig(int32_t dungeonId,
                               std::unique_ptr<DungeonDropConfig>& dungeonDropConfig) const override;

private:
    std::shared_ptr<const Drops> rawJsonDungeonDropConfig;
};

}  // namespace dungeon
