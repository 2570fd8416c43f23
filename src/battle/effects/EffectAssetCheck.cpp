/*
 * Loads the effect tool asset and turns each problem it meets into a finding, so one run can
 * report many of them. CheckEffectAsset parses the text while a recorder collects unread keys,
 * compares the entry count with the effect numbers, then checks each entry's anchor and
 * instantiates its template in a scene of its own. A missing asset or a failed parse ends the
 * check early, while a wrong count or a bad entry does not. EffectAssetCheck wraps this for the
 * content checker and supplies the registry from EffectTemplateComponents.
 */
#include "battle/effects/EffectAssetCheck.h"

#include <fmt/format.h>

#include <memory>
#include <set>
#include <string>

#include "battle/BattleComponents.h"
#include "battle/ForceEntityLayer.h"
#include "config/registry/BuiltInTexts.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/UnreadKeys.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace battle {
namespace {

using skills::EffectPathIndex;
using skills::HackToolsForEffector;
using skills::StatusEffectLayer;

constexpr const char* kFile = "tools/HackToolsForEffector.json";
#ifdef GAME_DEVELOPER_TOOLS
constexpr bool kEveryTopLevelKeyIsRead = true;
#else
constexpr bool kEveryTopLevelKeyIsRead = false;
#endif

// The cast value is used for a name only below kEffectPathIndexCount. A surplus entry, possible
// when the asset holds too many, is named by its number alone.
std::string EntryName(std::size_t number) {
    const auto index = static_cast<EffectPathIndex>(number);
    return number < skills::kEffectPathIndexCount ? fmt::format("entry {0} ({1})", number, helpers::EnumToString(index))
                                                  : fmt::format("entry {0}", number);
}

}  // namespace

void CheckEffectAsset(platform::engine::AssetStore& assets, const platform::engine::ComponentRegistry& registry,
                      std::vector<config::ContentFinding>& findings) {
    const std::string source = HackToolsForEffector::kResourcePath;
    // Leaves the finding's last field at its default. The unread-key loop below fills it with
    // true, which marks a warning.
    const auto add = [&](std::string message) { findings.push_back({source, std::move(message)}); };
    const auto text = config::LoadBuiltInText(assets, source);
    if (!text) {
        add("the effect tool asset is missing");
        return;
    }
    // Must exist before Read runs, since it records while the asset is parsed. Its keys are taken
    // before the result is examined, so they are reported even when reading failed.
    platform::json::UnreadKeyRecorder unread;
    auto read = HackToolsForEffector::Read(*text);
    for (const auto& [path, key] : unread.TakeUnread()) {
        // Other builds skip the developer overrides, so only developer builds
        // know every key of the top level.
        if (path.empty() && !kEveryTopLevelKeyIsRead) continue;
        const std::string row = path.empty() ? std::string("the top level") : fmt::format("row '{0}'", path);
        findings.push_back({source, fmt::format("{0}, {1}: nothing reads the key '{2}'", kFile, row, key), true});
    }
    if (!read.Ok()) {
        add(read.ErrorMessage());
        return;
    }
    const auto& entries = read.Value().EffectEditorInfos();
    // No return here: the entries that are present still get checked one by one.
    if (entries.size() != skills::kEffectPathIndexCount) {
        add(fmt::format("{0} entries for {1} effect numbers", entries.size(), skills::kEffectPathIndexCount));
    }
    platform::engine::Scene scene(registry);
    // Built under a hidden parent, the templates' components are made from
    // their fields but never wake, so nothing starts playing.
    platform::engine::SceneObject& hidden = scene.CreateObject("EffectCheck");
    hidden.SetActive(false);
    std::set<std::string> instantiated;
    for (std::size_t number = 0; number < entries.size(); ++number) {
        const skills::EffectEditorInfo& entry = entries[number];
        // Converts the value to its name and back, which fails for a number that matches no
        // enumerator. The joint test comes second because it only makes sense for a known anchor.
        if (!helpers::EnumValueOf<StatusEffectLayer>(helpers::EnumToString(entry.effectPos))) {
            add(fmt::format("{0}: effectPos {1} is no StatusEffectLayer", EntryName(number),
                            static_cast<int32_t>(entry.effectPos)));
        } else if (entry.effectPos == StatusEffectLayer::Joints && entry.jointInfos.empty()) {
            add(fmt::format("{0}: a Joints effect names no joints", EntryName(number)));
        }
        // An empty path is allowed and has nothing to instantiate. Only paths that succeeded are
        // remembered, so if entries 3 and 7 share a broken template, both get a finding, while a
        // good shared one is built once.
        if (entry.path.empty() || instantiated.contains(entry.path)) continue;
        auto made = platform::engine::InstantiateTemplate(assets, scene, entry.path, &hidden);
        if (!made.Ok()) {
            add(fmt::format("{0}: {1}", EntryName(number), made.ErrorMessage()));
            continue;
        }
        instantiated.insert(entry.path);
        platform::engine::SceneObject::Destroy(*made.Value());
    }
}

std::shared_ptr<platform::engine::ComponentRegistry> EffectTemplateComponents(platform::engine::AssetStore& assets) {
    auto registry = std::make_shared<platform::engine::ComponentRegistry>();
    RegisterFighterModelComponents(*registry, assets);
    return registry;
}

config::AssetCheck EffectAssetCheck() {
    return {HackToolsForEffector::kResourcePath,
            [](platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
                // The temporary shared pointer lives until the end of this full expression, so the
                // registry reference stays valid for the whole call.
                CheckEffectAsset(assets, *EffectTemplateComponents(assets), findings);
            }};
}

}  // namespace battle
