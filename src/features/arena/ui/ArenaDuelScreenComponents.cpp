/*
 * Joins the registration and the content checks of the duel's screens, so that other code needs
 * one call for each. The register function passes the same registry on to four screen modules, and
 * the check function adds a single group check built from the two tables below.
 */
#include "features/arena/ui/ArenaDuelScreenComponents.h"

#include <array>

#include "config/check/ScreenTemplateCheck.h"
#include "features/arena/ui/ArenaCharacterHealthBar.h"
#include "features/arena/ui/ArenaInterfaceView.h"
#include "features/arena/ui/ArenaOpponentInfoPopup.h"
#include "features/arena/ui/SelectArenaRunePopup.h"

namespace features {

namespace {

// Each row pairs a template's path with its root component's name. The size is part of the type,
// so a fifth template needs the count raised too.
constexpr std::array<config::ScreenTemplate, 4> kArenaDuelTemplates{{
    {ArenaInterfaceView::kTemplatePath, "ArenaInterfaceView"},
    {ArenaOpponentInfoPopup::kTemplatePath, "ArenaOpponentInfoPopup"},
    {SelectArenaRunePopup::kTemplatePath, "SelectArenaRunePopup"},
    {ArenaRuneView::kTemplatePath, "ArenaRuneView"},
}};
constexpr std::array<const char*, 3> kArenaDuelTexts{"ARENA_CHOOSE_RUNE", "ARENA_REPLAY", "LV"};

}  // namespace

void RegisterArenaDuelScreenComponents(platform::engine::ComponentRegistry& registry) {
    RegisterArenaInterfaceComponents(registry);
    RegisterArenaCharacterHealthBarComponents(registry);
    RegisterArenaOpponentInfoComponents(registry);
    RegisterSelectArenaRuneComponents(registry);
}

void AddArenaDuelScreenContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder) {
    checks.push_back(config::ScreenGroupCheck("arena duel screens", dataFolder, kArenaDuelTemplates, kArenaDuelTexts));
}

}  // namespace features
