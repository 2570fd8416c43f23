/*
 * Compares the kinds the program registers with the kinds the shipped content names.
 * ShippedCensusFamilies builds the families, each with its registered kinds and the set of keys
 * found in the content; TakeCensus holds them against each other and against the list of kinds
 * waiting for a feature. A kind has a name, used in messages and in the pending list, and a key,
 * used for the lookup in the content; the two differ where content stores numbers.
 * ContentCensusCheck wraps both steps as an asset check and turns a failure to build the families
 * into a finding.
 */
#include "app/census/ContentCensus.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "app/GameComponents.h"
#include "app/census/ContentNames.h"
#include "battle/ai/AIClassFamilies.h"
#include "battle/ai/config/AIEnums.h"
#include "config/dungeon/definition/ShortNameMapping.h"
#include "dungeon/factory/DungeonPartRegistry.h"
#include "dungeon/stage/RegisterStageParts.h"
#include "helpers/EnumNames.h"
#include "platform/Error.h"
#include "platform/WholeFile.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/json/Json.h"
#include "platform/ui/Atlas.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "skills/assembly/records/buffs/BuffConfigKinds.h"
#include "skills/engine/events/EventType.h"
#include "skills/engine/projectiles/Damage.h"

namespace app {

namespace {

constexpr std::string_view kSource = "census";

// The name after the last '.' of a full class name.
std::string ShortName(std::string_view fullName) {
    const auto dot = fullName.rfind('.');
    return std::string(dot == std::string_view::npos ? fullName : fullName.substr(dot + 1));
}

std::vector<CensusKind> ClassKinds(const std::vector<std::string>& fullNames) {
    std::vector<CensusKind> kinds;
    for (const auto& fullName : fullNames) {
        std::string name = ShortName(fullName);
        kinds.push_back({name, std::move(name)});
    }
    return kinds;
}

// The key is the member's value as decimal text, because the content is matched by number: a
// member of value 3 is looked up as "3" but reported by its name.
template <helpers::NamedEnum E>
std::vector<CensusKind> EnumKinds() {
    std::vector<CensusKind> kinds;
    for (const auto& member : helpers::EnumMembers<E>()) {
        kinds.push_back({std::string(member.name), std::to_string(static_cast<std::underlying_type_t<E>>(member.value))});
    }
    return kinds;
}

// The classes the AI tool asset's class-name table (`tableKey`) gives the
// kinds the records name under `recordKeys`.
std::set<std::string, std::less<>> AIClassesNamed(const platform::json::Json& aiTools, std::string_view tableKey,
                                                  const ContentNames& names,
                                                  std::initializer_list<std::string_view> recordKeys) {
    std::set<std::string, std::less<>> named;
    const auto table = aiTools.find(std::string(tableKey));
    // Without the table nothing counts as named, so every class of the family that is not on the
    // pending list is then reported.
    if (table == aiTools.end() || !table->is_array()) return named;
    for (const auto& row : *table) {
        if (!row.is_object() || !row.contains("type") || !row.contains("className")) continue;
        // The number becomes text to match what ValuesOf gives. A row of type 7 with class X makes
        // X named as soon as one of the record keys holds 7. The class name goes in unshortened,
        // so it matches a kind's key only if the table gives it without a namespace.
        const std::string type = std::to_string(row["type"].get<long long>());
        for (std::string_view key : recordKeys) {
            if (names.ValuesOf(key).contains(type)) named.insert(row["className"].get<std::string>());
        }
    }
    return named;
}

// The dungeon parts by the short names definitions give them: the class
// name without the word its family adds ("KillAllEnemyGoal2" is
// "KillAllEnemy2"), when the family's mapping gives that class back.
std::vector<CensusKind> DungeonPartKinds(const std::vector<std::string>& fullNames, std::string_view familyWord,
                                         std::string (*classNameOf)(std::string_view)) {
    std::vector<CensusKind> kinds;
    for (const auto& fullName : fullNames) {
        std::string name = ShortName(fullName);
        if (const auto word = name.find(familyWord); word != std::string::npos) {
            std::string shortName = name;
            shortName.erase(word, familyWord.size());
            try {
                // The short name is taken only if the mapping leads back to this very class. A
                // class that merely contains the family word, or whose shortened name maps to
                // another class, keeps its class name.
                if (classNameOf(shortName) == fullName) name = std::move(shortName);
            } catch (const std::exception&) {
                // Not a short name of the family: the class name stands.
            }
        }
        kinds.push_back({name, name});
    }
    return kinds;
}

platform::json::Json ReadJsonFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = platform::ReadWholeFile(file);
    // A file that cannot be read gives an empty object, which AIClassesNamed treats like a missing
    // table.
    if (!text) return platform::json::Json::object();
    return platform::json::Parse(*text);
}

// The components templates may name, as two families: those of the
// interface's screens, and those of every other template (fighter models,
// effects, maps, levels, scenes). Both are named by a component entry's
// "type".
void AddComponentFamilies(std::vector<CensusFamily>& families, const ContentNames& names,
                          platform::engine::AssetStore& assets) {
    // The sprites' factories keep the atlases; no factory is called here.
    const platform::ui::AtlasLibrary noAtlases;
    platform::engine::ComponentRegistry every;
    RegisterGameComponents(every, assets, noAtlases);
    platform::engine::ComponentRegistry screens;
    RegisterScreenComponents(screens, noAtlases);
    CensusFamily screenFamily{"screen component", {}, {}};
    CensusFamily templateFamily{"template component", {}, {}};
    for (auto& name : every.Names()) {
        // The kinds come from the full registry alone and the screen registry just sorts them, so
        // a component must be registered by RegisterGameComponents to be counted at all.
        CensusFamily& family = screens.Find(name) != nullptr ? screenFamily : templateFamily;
        family.kinds.push_back({name, name});
    }
    for (CensusFamily* family : {&templateFamily, &screenFamily}) {
        // Both families get the same set. Names that belong to the other family do no harm,
        // because TakeCensus looks up a family's own kinds in the set and never walks the set
        // itself.
        family->named = names.ValuesOf("components[].type");
        families.push_back(std::move(*family));
    }
}

// Every kind whose key is a word of the content.
void NameByWords(CensusFamily& family, const ContentNames& names) {
    // The word is not tied to a record field, so a kind also counts as named when the content uses
    // the same word for something else.
    for (const auto& kind : family.kinds) {
        if (names.HasWord(kind.key)) family.named.insert(kind.key);
    }
}

}  // namespace

// A kind should be either named or waiting. One that is neither gives a finding, and so does one
// that is both, since its pending entry is out of date; the other two cases pass silently.
std::vector<config::ContentFinding> TakeCensus(const std::vector<CensusFamily>& families,
                                               std::span<const PendingKind> pending) {
    std::vector<config::ContentFinding> findings;
    const auto pendingEntry = [&](std::string_view family, std::string_view kind) -> const PendingKind* {
        for (const auto& entry : pending) {
            if (entry.family == family && entry.kind == kind) return &entry;
        }
        return nullptr;
    };
    for (const auto& family : families) {
        for (const auto& kind : family.kinds) {
            const bool named = family.named.contains(kind.key);
            const PendingKind* waiting = pendingEntry(family.name, kind.name);
            if (!named && waiting == nullptr) {
                findings.push_back({std::string(kSource),
                                    fmt::format("The {0} kind '{1}' is named by no shipped content", family.name, kind.name)});
            } else if (named && waiting != nullptr) {
                findings.push_back(
                    {std::string(kSource),
                     fmt::format("The {0} kind '{1}' is named by shipped content now: take it off the kinds waiting for {2}",
                                 family.name, kind.name, waiting->feature)});
            }
        }
    }
    // The pass above starts from the registered kinds and so never meets a pending entry that
    // matches none of them. This one starts from the list and reports an entry whose kind, or
    // whose whole family, is not registered, such as a misspelt one.
    for (const auto& entry : pending) {
        bool registered = false;
        for (const auto& family : families) {
            if (family.name != entry.family) continue;
            for (const auto& kind : family.kinds) registered = registered || kind.name == entry.kind;
        }
        if (!registered) {
            findings.push_back({std::string(kSource),
                                fmt::format("The kinds waiting for later features name '{0}', which is no registered {1} kind",
                                            entry.kind, entry.family)});
        }
    }
    return findings;
}

std::vector<CensusFamily> ShippedCensusFamilies(const std::filesystem::path& folder,
                                                platform::engine::AssetStore& assets) {
    const ContentNames names = ContentNames::OfFolder(folder);
    std::vector<CensusFamily> families;

    {
        const auto& registry = skills::SkillClassRegistry::Shipped();
        std::vector<std::string> built;
        for (auto& name : registry.DeclaredNames()) {
            // A class that is declared but not built is no kind here: it is not reported as
            // unnamed, and a pending entry for it would be reported as unregistered.
            if (registry.IsBuilt(name)) built.push_back(std::move(name));
        }
        CensusFamily family{"skill class", ClassKinds(built), {}};
        // Both sides lose their namespace, so a full class name in the content matches the short
        // key; classes that share a short name are not told apart.
        for (const auto& value : names.ValuesOf("skillClassName")) family.named.insert(ShortName(value));
        families.push_back(std::move(family));
    }
    {
        CensusFamily family{"buff kind", {}, {}};
        for (const auto& kind : skills::BuffConfigKinds()) {
            family.kinds.push_back({std::string(kind.className), std::string(kind.className)});
        }
        NameByWords(family, names);
        families.push_back(std::move(family));
    }
    families.push_back({"frame kind", EnumKinds<skills::EventType>(), names.ValuesOf("eventFrameConfigs[].eventType")});
    {
        using T = skills::ProjectileTrajectoryType;
        std::vector<CensusKind> kinds;
        // The trajectories are listed by hand, unlike the families made by EnumKinds, so a further
        // ProjectileTrajectoryType is counted only once it is added here.
        for (const auto& [type, name] : {std::pair{T::Jump, "Jump"}, std::pair{T::Cannon, "Cannon"}, std::pair{T::Ball, "Ball"}}) {
            kinds.push_back({name, std::to_string(static_cast<int32_t>(type))});
        }
        families.push_back({"trajectory", std::move(kinds), names.ValuesOf("trajectoryConfigs[].type")});
    }
    {
        const platform::json::Json aiTools = ReadJsonFile(folder / "tools" / "AITools.json");
        const auto& ai = battle::AIClassFamilies::Shipped();
        // The records give an action by number, and the tool asset's table turns that number into
        // the class name the registry is compared by.
        families.push_back({"AI action", ClassKinds(ai.actions.Names()),
                            AIClassesNamed(aiTools, "ActionNameToClassConfigs", names, {"dic[].actionName"})});
        families.push_back(
            {"AI condition", ClassKinds(ai.conditions.Names()),
             AIClassesNamed(aiTools, "ConditionTypeToClassConfigs", names,
                            {"awakeConditions[].type", "exitConditionConfigs[].type"})});
    }
    families.push_back({"AI trigger", EnumKinds<battle::ActionTriggerType>(), names.ValuesOf("trigger[].type")});
    families.push_back({"AI buff", EnumKinds<battle::AIBuffName>(), names.ValuesOf("buff[].buffName")});
    {
        dungeon::DungeonPartRegistry registry = dungeon::DungeonPartRegistry::WithShippedGates();
        dungeon::RegisterStageParts(registry, {});
        std::vector<CensusKind> parts = DungeonPartKinds(registry.TriggerNames(), "Trigger", &config::TriggerClassName);
        // Triggers, gates and stage activators share the one family "stage part", so a pending
        // entry for any of them must use that family name.
        for (auto kinds : {DungeonPartKinds(registry.GateNames(), "Gate", &config::GateClassName),
                           DungeonPartKinds(registry.StageActivatorNames(), "StageActivator",
                                            &config::TemplateStageActivatorClassName)}) {
            parts.insert(parts.end(), kinds.begin(), kinds.end());
        }
        for (auto [family, kinds] :
             {std::pair{"stage part", parts},
              std::pair{"goal", DungeonPartKinds(registry.GoalNames(), "Goal", &config::GoalClassName)},
              std::pair{"losing condition", DungeonPartKinds(registry.LosingConditionNames(), "LosingCondition",
                                                             &config::LosingConditionClassName)}}) {
            CensusFamily census{family, std::move(kinds), {}};
            NameByWords(census, names);
            families.push_back(std::move(census));
        }
    }
    AddComponentFamilies(families, names, assets);
    return families;
}

// The folder is moved into the check, which reads nothing until it is run and does not need the
// caller's path to live on.
config::AssetCheck ContentCensusCheck(std::filesystem::path folder) {
    return {std::string(kSource),
            [folder = std::move(folder)](platform::engine::AssetStore& assets,
                                         std::vector<config::ContentFinding>& findings) {
                std::vector<CensusFamily> families;
                try {
                    families = ShippedCensusFamilies(folder, assets);
                } catch (const std::exception& error) {
                    findings.push_back({std::string(kSource), error.what()});
                    // Stopping here matters: with no families, TakeCensus would report every
                    // pending entry as unregistered and bury the real error.
                    return;
                }
                for (auto& finding : TakeCensus(families, PendingKinds())) findings.push_back(std::move(finding));
            }};
}

}  // namespace app
