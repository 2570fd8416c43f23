/*
 * Gathers what is wrong with the controller layouts and the skill icons as one list of messages,
 * so a single run can report many problems. ControllerLayoutProblems loads the atlases first,
 * because both the building of the templates and the icon lookups use them, then runs the layout
 * check and the icon check, which append to the same vector. An empty list means nothing was
 * found. ControllerLayoutAssetCheck wraps the run as a content check and turns each message into a
 * finding.
 */
#include "dungeon/ui/controls/ControllerLayoutCheck.h"

#include <fmt/format.h>

#include <exception>
#include <set>
#include <utility>

#include "config/ConfigTables.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ui/InterfaceComponents.h"
#include "dungeon/ui/controls/ControllerLayoutConfig.h"
#include "dungeon/ui/controls/SkillInputLayoutTemplate.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Atlas.h"

namespace dungeon {

namespace {

// These two counts mirror the values of ControllerForm and ControllerStyle, which run from 0
// without gaps. An enum that gains a value needs its count raised here, or layouts using it are
// reported as unknown.
constexpr int32_t kForms = 2;
constexpr int32_t kStyles = 2;

// Builds the layout's template in a scene of its own, which lives just for this call, so one
// layout's objects can't mix with another's. A template that fails to build gives one message and
// ends the check of that layout.
void CheckLayoutTemplate(platform::engine::AssetStore& assets, const platform::engine::ComponentRegistry& registry,
                         const ControllerLayout& layout, std::vector<std::string>& problems) {
    platform::engine::Scene scene(registry);
    auto built = platform::engine::InstantiateTemplate(assets, scene, layout.prefab);
    if (!built.Ok()) {
        problems.push_back(fmt::format("layout {0}: {1}", layout.id, built.ErrorMessage()));
        return;
    }
    auto* parts = built.Value()->GetComponent<SkillInputLayoutTemplate>();
    if (parts == nullptr) {
        problems.push_back(fmt::format("layout {0}: '{1}' has no SkillInputLayoutTemplate", layout.id, layout.prefab));
    } else {
        // Parts() and kPartNames run in parallel: index i of one names index i of the other. A
        // change to the order of either would make the message name the wrong part.
        const auto handles = parts->Parts();
        for (std::size_t i = 0; i < handles.size(); ++i) {
            if (handles[i]->Get() == nullptr)
                problems.push_back(fmt::format("layout {0}: '{1}' has no part {2}", layout.id, layout.prefab,
                                               SkillInputLayoutTemplate::kPartNames[i]));
        }
    }
    // Runs whether or not the component was found, so the built object is taken down before its
    // scene goes out of scope.
    platform::engine::SceneObject::Destroy(*built.Value());
    scene.FlushDestroyed();
}

// Checks each layout by itself first, then what the set as a whole must cover. A failed load or an
// empty list returns early. An empty list would otherwise give five more messages, one for the
// default id and four for the pairs of form and style.
void CheckLayouts(platform::engine::AssetStore& assets, const platform::ui::AtlasLibrary& atlases,
                  std::vector<std::string>& problems) {
    const auto asset = ControllerLayoutConfig::Load(assets);
    if (!asset.Ok()) {
        problems.push_back(asset.ErrorMessage());
        return;
    }
    const ControllerLayoutConfig& layouts = asset.Value();
    if (layouts.layouts.empty()) {
        problems.emplace_back("there is no controller layout");
        return;
    }
    platform::engine::ComponentRegistry registry;
    RegisterInterfaceComponents(registry, atlases);
    std::set<int32_t> ids;
    std::set<std::pair<int32_t, int32_t>> formsAndStyles;
    for (const ControllerLayout& layout : layouts.layouts) {
        if (layout.id < 1) problems.push_back(fmt::format("layout {0}: ids start at 1", layout.id));
        // insert gives false in second when the id is already there, so an id used three times is
        // reported twice.
        if (!ids.insert(layout.id).second) problems.push_back(fmt::format("layout {0} is defined twice", layout.id));
        // Both enums have int32_t as their fixed base and can hold numbers without a named value,
        // hence the plain integers and the range checks below.
        const auto form = static_cast<int32_t>(layout.form);
        const auto style = static_cast<int32_t>(layout.style);
        if (form < 0 || form >= kForms) problems.push_back(fmt::format("layout {0}: unknown form {1}", layout.id, form));
        if (style < 0 || style >= kStyles)
            problems.push_back(fmt::format("layout {0}: unknown style {1}", layout.id, style));
        // A pair out of range goes into the set too, but the loops below look up just 0 and 1 for
        // each half. Two layouts may share a pair without a message.
        formsAndStyles.emplace(form, style);
        CheckLayoutTemplate(assets, registry, layout, problems);
    }
    // GetLayout answers an unknown id with the first layout, so without this check a missing
    // default would show up as a different layout and not as an error.
    if (!ids.contains(ControllerLayoutConfig::kDefaultLayoutId))
        problems.push_back(fmt::format("no layout has the default id {0}", ControllerLayoutConfig::kDefaultLayoutId));
    // Two forms by two styles make four pairs. With layouts for (0,0), (0,1) and (1,0), one
    // message is added, for form 1 and style 1.
    for (int32_t form = 0; form < kForms; ++form) {
        for (int32_t style = 0; style < kStyles; ++style) {
            if (!formsAndStyles.contains({form, style}))
                problems.push_back(fmt::format("no layout has form {0} and style {1}", form, style));
        }
    }
}

void CheckIcon(const config::ISkillStat& skill, const platform::ui::AtlasLibrary& atlases,
               std::vector<std::string>& problems) {
    // The test for an empty name comes first, so a skill without an icon is reported with no atlas
    // lookup.
    if (skill.icon.empty() || atlases.FindHolding(skill.icon) == nullptr)
        problems.push_back(fmt::format("skill {0}_{1}_{2}: no atlas has its icon '{3}'", skill.groupId, skill.subId,
                                       skill.skillId, skill.icon));
}

void CheckSkillIcons(platform::engine::AssetStore& assets, const platform::ui::AtlasLibrary& atlases,
                     std::vector<std::string>& problems) {
    config::ConfigManager configs(config::GameTableTypes(), config::BuiltInTextLoader(assets), "1.0.0");
    // The configs are asked for after Init. A config that comes back null is passed over and adds
    // no message.
    configs.Init();
    if (const auto heroes = configs.GetConfig<config::HeroConfig>()) {
        for (const auto& [key, skill] : heroes->characterActiveSkillStats) CheckIcon(skill, atlases, problems);
    }
    if (const auto relics = configs.GetConfig<config::AncientEquipmentConfig>()) {
        for (const auto& [key, skill] : relics->activeSkillStats) CheckIcon(skill, atlases, problems);
    }
}

}  // namespace

std::vector<std::string> ControllerLayoutProblems(const std::filesystem::path& dataFolder,
                                                  platform::engine::AssetStore& assets) {
    std::vector<std::string> problems;
    platform::ui::AtlasLibrary atlases;
    // Without atlases the later checks would have nothing to look icons up in, so a failed load
    // returns its own message alone. The try covers just the loading; an exception from the checks
    // further down reaches the caller.
    try {
        atlases.LoadFolder(dataFolder / "ui" / "atlases");
    } catch (const std::exception& error) {
        problems.emplace_back(error.what());
        return problems;
    }
    CheckLayouts(assets, atlases, problems);
    CheckSkillIcons(assets, atlases, problems);
    return problems;
}

config::AssetCheck ControllerLayoutAssetCheck(std::filesystem::path dataFolder) {
    // The closure owns its copy of the folder path, so the check can run after the caller's path
    // is gone.
    return {ControllerLayoutConfig::kResourcePath,
            [folder = std::move(dataFolder)](platform::engine::AssetStore& assets,
                                             std::vector<config::ContentFinding>& findings) {
                // Icon problems are filed under the layout asset's path as well. The loop keeps
                // the returned vector alive until it ends, which lets the messages be moved out of
                // it.
                for (std::string& problem : ControllerLayoutProblems(folder, assets))
                    findings.push_back({ControllerLayoutConfig::kResourcePath, std::move(problem)});
            }};
}

}  // namespace dungeon
