/*
 * Checks that the content holds what the player corpses rely on, and reports each gap as a finding
 * instead of stopping at the first. CorpseContentProblems does the looking, over an asset store
 * and a table of texts. CorpseContentAssetCheck wraps it as a named check that loads the texts
 * itself when it is run.
 */
#include "dungeon/ui/corpse/CorpseContentCheck.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationScope.h"
#include "av/localization/TermTable.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/ai/tools/AIAssetLoading.h"
#include "dungeon/ui/corpse/PlayerCorpsePopup.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace dungeon {
namespace {

constexpr const char* kCorpseContentSource = "player corpses";
// Groups are counted from 1, so tabs are expected for groups 1 to 4; a further hero group needs
// this number raised or its tab goes unchecked.
constexpr int kCorpseHeroGroups = 4;
constexpr const char* kCorpseEffects[] = {"Effect/Fx/PlayerCorpseTomb", "Effect/Fx/PlayerCorpseTombCurse"};
// These have to be kept in step with the keys the popup asks for, as a key missing from this list
// is not reported.
constexpr const char* kCorpseTexts[] = {"CORPSE_NAME_FORMAT", "BTN_PRAY_DESC", "BTN_CURSE_DESC", "MASTERY_LV_FORMAT",
                                        "BTN_PRAY",           "BTN_CURSE",     "BTN_CLOSE",      "LV"};

}  // namespace

std::vector<config::ContentFinding> CorpseContentProblems(platform::engine::AssetStore& assets,
                                                          const av::TermTable& texts) {
    std::vector<config::ContentFinding> findings;
    // Every finding carries the same source name as the check itself, which ties the messages to
    // it.
    const auto add = [&findings](std::string message) { findings.push_back({kCorpseContentSource, std::move(message)}); };
    if (const auto popup = assets.Load<platform::engine::SceneTemplate>(PlayerCorpsePopup::kTemplatePath)) {
        // Only the root's components are searched; a popup component on a child object still
        // counts as missing.
        const auto& components = popup->Root().components;
        if (std::none_of(components.begin(), components.end(),
                         [](const auto& component) { return component.type == "PlayerCorpsePopup"; }))
            add(fmt::format("'{0}' has no PlayerCorpsePopup on its root", PlayerCorpsePopup::kTemplatePath));
    } else {
        add(fmt::format("no template '{0}'", PlayerCorpsePopup::kTemplatePath));
    }
    for (const char* effect : kCorpseEffects)
        if (!assets.Load<platform::engine::SceneTemplate>(effect)) add(fmt::format("no template '{0}'", effect));
    if (auto ai = battle::LoadAIEditorTools(assets); ai.Ok()) {
        // Many records can share a tab, so the names are gathered into a set once and each group
        // needs just one lookup.
        std::set<std::string> tabs;
        for (const auto& record : ai.Value().dic) tabs.insert(record.mobType);
        for (int group = 1; group <= kCorpseHeroGroups; ++group) {
            const std::string tab =
                fmt::format(fmt::runtime(battle::CharacterAIName::MAIN_CHARACTER_CORPSE_FORMAT), group);
            if (!tabs.contains(tab)) add(fmt::format("the corpse AI tab '{0}' is missing", tab));
        }
    } else {
        // When the AI data cannot be loaded, its own error is the one finding, rather than a
        // missing tab for each group.
        add(ai.ErrorMessage());
    }
    for (const char* key : kCorpseTexts)
        if (!texts.HoldsTerm(key)) add(fmt::format("no text for '{0}'", key));
    return findings;
}

config::AssetCheck CorpseContentAssetCheck(std::filesystem::path contentFolder) {
    // The folder is moved into the function, since the check may run long after this call has
    // returned.
    return {kCorpseContentSource, [contentFolder = std::move(contentFolder)](platform::engine::AssetStore& assets,
                                                                  std::vector<config::ContentFinding>& findings) {
                const av::TermTable texts =
                    av::TermTable::Load(contentFolder / std::string(av::LocalizationScope::kTextFolder));
                // Findings are appended, so those already in the list from other checks stay.
                for (config::ContentFinding& finding : CorpseContentProblems(assets, texts))
                    findings.push_back(std::move(finding));
            }};
}

}  // namespace dungeon
