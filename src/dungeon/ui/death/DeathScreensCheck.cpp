/*
 * Checks the content the death screens depend on before a player meets a gap. DeathScreenProblems
 * loads each template, looks for the expected view on its root, then looks up the text keys,
 * collecting findings instead of stopping at the first. DeathScreensAssetCheck wraps this as a
 * check that loads the term table itself and appends to a list shared with its caller.
 */
#include "dungeon/ui/death/DeathScreensCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "av/localization/LocalizationScope.h"
#include "av/localization/TermTable.h"
#include "battle/BattleSouls.h"
#include "dungeon/ui/death/DungeonLosePopup.h"
#include "dungeon/ui/death/DungeonPausePopup.h"
#include "dungeon/ui/death/DungeonPickupPopup.h"
#include "dungeon/ui/death/DungeonResurrectionPopup.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace dungeon {

namespace {

// Names the source in every finding made here and also the check itself, so the two stay the same.
constexpr const char* kDeathScreensSource = "death screens";

// A template path and the component type its root must carry. The type has to be spelled as in
// RegisterDeathComponents.
struct Screen {
    std::string path;
    const char* view;
};

// The texts the popups show by key.
constexpr const char* kTexts[] = {"YOU_DIED", "MISSION_FAILED", "DUNGEON_GIVE_UP_CONFIRM",
                                  "BTN_YES", "BTN_NO", "NOT_ENOUGH_VIDEO_POINT"};

}  // namespace

// Returns an empty list when all is in place. A screen adds at most one finding and so does a text
// key: with six of each, the list never exceeds twelve.
std::vector<config::ContentFinding> DeathScreenProblems(platform::engine::AssetStore& assets,
                                                        const av::TermTable& texts) {
    const Screen screens[] = {
        {DungeonLosePopup::kTemplatePath, "DungeonLosePopup"},
        {DungeonResurrectionPopup::kTemplatePath, "DungeonResurrectionPopup"},
        {DungeonPausePopup::kTemplatePath, "DungeonPausePopup"},
        {DungeonPickupPopup::kTemplatePath, "DungeonPickupPopup"},
        {std::string(battle::BattleSouls::kSoulPath), "SoulView"},
        {std::string(battle::BattleSouls::kSoul2Path), "SoulView2"},
    };
    std::vector<config::ContentFinding> findings;
    for (const Screen& screen : screens) {
        const auto found = assets.Load<platform::engine::SceneTemplate>(screen.path);
        if (!found) {
            findings.push_back({kDeathScreensSource, fmt::format("no template '{0}'", screen.path)});
            // Without a template there is no root to inspect, so a second finding about the view
            // would only repeat the first.
            continue;
        }
        const auto& components = found->Root().components;
        // Only components directly on the root count; a view placed on a child object is still
        // reported.
        const bool carries = std::any_of(components.begin(), components.end(),
                                         [&screen](const auto& component) { return component.type == screen.view; });
        if (!carries)
            findings.push_back({kDeathScreensSource, fmt::format("'{0}' has no {1} on its root", screen.path, screen.view)});
    }
    for (const char* key : kTexts)
        if (!texts.HoldsTerm(key)) findings.push_back({kDeathScreensSource, fmt::format("no text for '{0}'", key)});
    return findings;
}

// The folder is moved into the callback, so the check owns its path and can run long after this
// call returns.
config::AssetCheck DeathScreensAssetCheck(std::filesystem::path contentFolder) {
    return {kDeathScreensSource, [contentFolder = std::move(contentFolder)](platform::engine::AssetStore& assets,
                                                                std::vector<config::ContentFinding>& findings) {
                // Loaded when the check runs, not when it is created, so it sees the texts as they
                // are at that time.
                const av::TermTable texts =
                    av::TermTable::Load(contentFolder / std::string(av::LocalizationScope::kTextFolder));
                // Appends, so findings already in the list are kept.
                for (config::ContentFinding& finding : DeathScreenProblems(assets, texts))
                    findings.push_back(std::move(finding));
            }};
}

}  // namespace dungeon
