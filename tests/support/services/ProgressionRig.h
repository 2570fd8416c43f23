/*
 * Prepares the process-wide state that progression events draw on, then lets a test send events
 * through the metric and read them back from a recording sink. The constructor loads the tables,
 * builds an account with one hero and installs both globally; the destructor takes them out again.
 * Recorded events fall into two streams by their custom flag: set for the engine service, clear
 * for the hosted one. The query methods read the sink afresh at each call, so they see all that
 * was sent up to then.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "config/ConfigTables.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/fighters/HeroData.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/TowerEntryMetric.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/cloud/AnalyticsSink.h"
#include "services/analytics/Metric.h"
#include "services/state/PlayState.h"
#include "support/config/ShippedTableText.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "support/services/RecordedEvents.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace test_support {

// The hero's fighter data from the shipped hero table, at level 1.
class TableHeroProgress final : public dungeon::HeroProgress {
public:
    explicit TableHeroProgress(std::shared_ptr<config::ConfigManager> configs) : configs(std::move(configs)) {}
    // The same level whatever the hero's experience, so expected values do not shift with the
    // account's state.
    int32_t Level(const userdata::MainCharacterData&) override { return 1; }
    std::shared_ptr<config::HeroData> GenerateHeroData(const userdata::MainCharacterData& hero,
                                                       int32_t level) override {
        // Uses the level passed in, not the fixed one from Level, so a caller can still ask for
        // another.
        return std::make_shared<config::HeroData>(hero.groupId, hero.subId, level, configs);
    }
    std::shared_ptr<config::ConfigManager> configs;
};

// The analytics facade over a recording sink, with the shipped dungeon,
// hero and tower tables as the running game's and an account of one hero
// (group 1, 30 seconds played, 120 souls, 7 crystals) as the current one.
class ProgressionRig {
public:
    using Value = std::variant<int64_t, double, std::string>;
    using Params = std::vector<std::pair<std::string, Value>>;

    // Installs the config manager, the preference store and the user data globally, so two rigs
    // must not overlap: the second would replace the first's, and whichever goes first would clear
    // them for both.
    ProgressionRig() {
        configs->MapConfig<config::DungeonConfig>(ShippedTableText("DungeonConfig"));
        configs->MapConfig<config::HeroConfig>(ShippedTableText("HeroConfig"));
        configs->MapConfig<config::BloodyTowerConfig>(ShippedTableText("BloodyTowerConfig"));
        // The capture copies the shared pointer, so the manager stays alive for as long as the
        // play state keeps this function.
        app::PlayState()->UseConfigManager([configs = configs] { return configs; });
        // The store is a member of the rig passed by address, so the destructor has to detach it
        // before the member goes.
        helpers::PlayerPrefsX::SetStore(&preferences);
        account->InitData();
        auto made = std::make_unique<userdata::MainCharacterData>();
        made->groupId = 1;
        made->subId = 1;
        // The account takes over the character, and the rig keeps only a pointer to it for the
        // changes below and for At.
        hero = &account->AddCharacter(std::move(made));
        account->SetSelectCharacter(hero->id);
        hero->AddTimePlayed(30);
        hero->SetSoul(120, "test");
        hero->SetCrystal(7, "test");
        core::Service::Set<userdata::UserData>(account);
        metric.SetHeroProgress([progress = progress] { return progress; });
    }
    // The body runs before any member is destroyed, so the globals are detached while their
    // objects still exist. They are reset to nothing, not to what was there before the rig.
    ~ProgressionRig() {
        core::Service::Unset<userdata::UserData>();
        app::PlayState()->UseConfigManager({});
        helpers::PlayerPrefsX::SetStore(nullptr);
    }
    ProgressionRig(const ProgressionRig&) = delete;
    ProgressionRig& operator=(const ProgressionRig&) = delete;

    // Dereferenced without a check, which relies on the constructor having mapped this table;
    // another table needs its own MapConfig call first.
    const config::DungeonConfig& Dungeons() const { return *configs->GetConfig<config::DungeonConfig>(); }
    const config::BloodyTowerConfig& Tower() const { return *configs->GetConfig<config::BloodyTowerConfig>(); }
    dungeon::DefaultPlayerProgressionData At(int32_t nodeId) const { return {*hero, nodeId, Dungeons()}; }
    // The floor's id serves as the node id as well: AtFloor(5) wraps At(5) together with floor 5.
    dungeon::TowerPlayerProgressionData AtFloor(int32_t floorId) const {
        return {At(floorId), floorId, &Tower()};
    }

    // The engine service's event names, oldest first.
    std::vector<std::string> Names() const { return EngineEventNames(*sink); }
    // The hosted service's event names, oldest first.
    std::vector<std::string> HostedNames() const {
        // Leaves out engine events, which Names lists, so the order between the two streams cannot
        // be read from either list.
        std::vector<std::string> names;
        for (const auto& event : sink->Events())
            if (!event.custom) names.push_back(event.name);
        return names;
    }
    // The parameters of the last hosted event of that name; none when it
    // was not sent.
    std::optional<Params> HostedParamsOf(std::string_view name) const {
        // Stays empty if no event matches, whereas an event sent without parameters gives an empty
        // list.
        std::optional<Params> found;
        for (const auto& event : sink->Events())
            if (!event.custom && event.name == name) {
                // Starts a new list at each match, so the last event wins and nothing of an
                // earlier one is left: after {a, b} and then {a}, the result holds a alone.
                found.emplace();
                for (const auto& param : event.params) found->emplace_back(param.name, param.value);
            }
        return found;
    }
    // The parameters of the last engine event of that name; none when it
    // was not sent.
    std::optional<Params> ParamsOf(std::string_view name) const {
        // The same search as HostedParamsOf over the other stream; an event of that name sent only
        // to the hosted service is not found here.
        std::optional<Params> found;
        for (const auto& event : sink->Events())
            if (event.custom && event.name == name) {
                found.emplace();
                for (const auto& param : event.params) found->emplace_back(param.name, param.value);
            }
        return found;
    }
    // One parameter of the last engine event of that name.
    std::optional<Value> ParamOf(std::string_view name, std::string_view key) const {
        // A missing event and a missing key both give none; use ParamsOf to tell them apart. If a
        // key occurs twice, its first value is returned.
        const std::optional<Params> params = ParamsOf(name);
        if (!params) return std::nullopt;
        for (const auto& [paramKey, value] : *params)
            if (paramKey == key) return value;
        return std::nullopt;
    }
    bool Has(std::string_view name, std::string_view key) const { return ParamOf(name, key).has_value(); }

    MemoryPreferenceStore preferences;
    // The loader passed in finds no text for any name, so the tables' content has to come from the
    // constructor's MapConfig calls.
    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    // Declared after configs because its initialiser copies that pointer; placed above, it would
    // read a member not yet constructed.
    std::shared_ptr<TableHeroProgress> progress = std::make_shared<TableHeroProgress>(configs);
    std::shared_ptr<platform::cloud::RecordingSink> sink = std::make_shared<platform::cloud::RecordingSink>();
    // Needs the sink declared above it for the same reason; both share the one sink that the
    // queries read.
    services::Metric metric{sink};
    std::shared_ptr<userdata::UserData> account = std::make_shared<userdata::UserData>();
    // Not owned: it points to the character inside the account, and is valid only while the
    // account keeps that character.
    userdata::MainCharacterData* hero = nullptr;
};

}  // namespace test_support
