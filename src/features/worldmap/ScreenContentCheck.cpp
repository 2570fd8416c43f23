/*
 * Builds one check that goes over the templates, sprites, texts and tables the world-map and tower
 * screens draw on, and adds a finding for each mismatch. ScreenContentCheck returns a closure
 * holding the data folder; when run, it checks templates first, then loads the atlas and texts,
 * then passes each parsed table to its own Check function. The functions share no state: they
 * report through the Add callback and carry on after a finding, so one run can list many problems.
 * Sprite and text names are composed here with the same patterns as the views, so a change of
 * pattern has to be made on both sides.
 */
#include "features/worldmap/ScreenContentCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <map>
#include <string>
#include <vector>

#include "av/localization/LocalizationScope.h"
#include "av/localization/TermTable.h"
#include "config/check/ScreenTemplateCheck.h"
#include "features/tower/BloodyTowerPopup.h"
#include "features/tower/BloodyTowerViews.h"
#include "features/worldmap/DeathPenaltyPopups.h"
#include "features/worldmap/NodeInfoPopup.h"
#include "features/worldmap/StarChests.h"
#include "features/worldmap/WorldmapNodeView.h"
#include "features/worldmap/WorldmapPopup.h"
#include "platform/WholeFile.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"
#include "platform/ui/Atlas.h"

namespace features {

namespace {

// Used both as the name of the check and as the source written on its findings.
constexpr const char* kSource = "world-map screens";
constexpr const char* kAtlas = "WorldMap";
// Serves as the expected count of nodes per map and difficulty, and as the nodeOrder of the
// example node looked up in CheckDungeons.
constexpr int kNodesPerMap = 10;
// Chest sprites are numbered from 0, so 3 covers indices 0 to 2.
constexpr int kChests = 3;

// Pairs a template's path with the name of the component expected on it. A new screen or row
// template is checked only once it is listed here.
constexpr config::ScreenTemplate kTemplates[] = {
    {WorldmapPopup::kTemplatePath, "WorldmapPopup"},
    {NodeInfoPopup::kTemplatePath, "NodeInfoPopup"},
    {BoostItemView::kTemplatePath, "BoostItemView"},
    {NodeBonusRewardView::kTemplatePath, "NodeBonusRewardView"},
    {NodeLostSoulView::kTemplatePath, "NodeLostSoulView"},
    {NodeDeathLocationView::kTemplatePath, "NodeDeathLocationView"},
    {StarChestRewardPopup::kTemplatePath, "StarChestRewardPopup"},
    {DeathPenaltyWarningPopup::kTemplatePath, "DeathPenaltyWarningPopup"},
    {DungeonDeathPenaltyPopup::kTemplatePath, "DungeonDeathPenaltyPopup"},
    {StarChestRewardPopupRow::kTemplatePath, "StarChestRewardPopupRow"},
    {BloodyTowerPopup::kTemplatePath, "BloodyTowerPopup"},
    {BloodyTowerPopup::kFloorTemplatePath, "BloodyTowerFloorView"},
    {BloodyTowerStartContainer::kTemplatePath, "BloodyTowerStartContainer"},
};

// Used for the background sprite names only; the difficulties of the nodes are taken from the
// dungeon table as they come.
constexpr const char* kDifficulties[] = {"NORMAL", "HARD", "HELL", "INSANE"};
constexpr const char* kFixedSprites[] = {"empty", "icon_lock", "icon_star", "icon_star_dark", "lock", "play"};

using Add = std::function<void(std::string)>;

// The member of that name; an empty object without it.
const platform::json::Json& Member(const platform::json::Json& table, const char* key) {
    // Static because the function returns a reference, which a local object would leave dangling.
    // Callers can loop over the result without testing whether the member was there.
    static const platform::json::Json none = platform::json::Json::object();
    const auto found = table.find(key);
    return found == table.end() ? none : *found;
}

// An empty result means the failure has already been reported through `add`, so the caller only
// has to skip the checks that need this table.
std::optional<platform::json::Json> ReadTable(const std::filesystem::path& file, const Add& add) {
    // A missing table reads as empty, which the parser refuses with its reason.
    const std::string text = platform::ReadWholeFile(file).value_or(std::string());
    try {
        return platform::json::Parse(text);
    } catch (const std::exception& failure) {
        add(fmt::format("'{0}' cannot be read: {1}", file.filename().string(), failure.what()));
        return std::nullopt;
    }
}

// The node ids of each map and difficulty, and the maps.
void CheckDungeons(const platform::json::Json& table, const platform::ui::Atlas& atlas, const av::TermTable& texts,
                   const Add& add) {
    // Keyed by map and difficulty, and filled only from rows that exist, so no list in it is
    // empty.
    std::map<std::pair<int, std::string>, std::vector<int>> nodes;
    bool exampleFound = false;
    for (const auto& [key, row] : Member(table, "dungeons").items()) {
        const int map = row.value("mapId", 0);
        const int order = row.value("nodeOrder", 0);
        const std::string difficulty = row.value("difficulty", "NORMAL");
        nodes[{map, difficulty}].push_back(row.value("id", 0));
        if (map == 1 && order == kNodesPerMap && difficulty == "HELL") exampleFound = true;
        // The text names leave out the difficulty: map 1, order 10 asks for NODE_1_10 and
        // NODE_DESC_1_10 whatever the row's difficulty. A missing text is therefore reported once
        // for each row that uses it.
        for (const char* prefix : {"NODE_", "NODE_DESC_"}) {
            const std::string text = fmt::format("{0}{1}_{2}", prefix, map, order);
            if (!texts.HoldsTerm(text)) add(fmt::format("no text for '{0}'", text));
        }
    }
    if (!exampleFound) add("no dungeon '1_10_HELL', the death-penalty notices' example node");
    for (auto& [place, ids] : nodes) {
        // Rows come in the table's order, so the ids must be sorted before neighbours can be
        // compared.
        std::sort(ids.begin(), ids.end());
        if (static_cast<int>(ids.size()) != kNodesPerMap)
            add(fmt::format("map {0} has {1} {2} nodes, not {3}", place.first, ids.size(), place.second, kNodesPerMap));
        // Starts at 1 to compare each id with the one before it. Ids 101, 102, 104 give a skip
        // from 102 to 104; a duplicate such as 102, 102 is reported as well, because 102 is not
        // 103.
        for (std::size_t i = 1; i < ids.size(); ++i)
            if (ids[i] != ids[i - 1] + 1)
                add(fmt::format("map {0}'s {1} nodes skip from id {2} to {3}", place.first, place.second, ids[i - 1], ids[i]));
    }
    // Gathers every expected name first, so that a single loop at the end does the atlas lookups
    // and words the finding.
    std::vector<std::string> sprites(std::begin(kFixedSprites), std::end(kFixedSprites));
    for (const char* difficulty : kDifficulties) {
        sprites.push_back(fmt::format("bg_node_{0}", difficulty));
        sprites.push_back(fmt::format("bg_node_boss_{0}", difficulty));
    }
    // One boss icon per row of the map table; a row without an id asks for icon_boss_0.
    for (const auto& [key, map] : Member(table, "map").items())
        sprites.push_back(fmt::format("icon_boss_{0}", map.value("id", 0)));
    // Gives nine names, from chest_0_open to chest_2_close. The three states are the words
    // StarChestProgressChestView::GetExtra returns, so the two lists must stay the same.
    for (int chest = 0; chest < kChests; ++chest)
        for (const char* state : {"open", "available", "close"}) sprites.push_back(fmt::format("chest_{0}_{1}", chest, state));
    for (const std::string& sprite : sprites)
        if (atlas.Find(sprite) == nullptr) add(fmt::format("atlas '{0}' lacks the sprite '{1}'", kAtlas, sprite));
}

void CheckTombs(const platform::json::Json& constants, const platform::ui::Atlas& atlas, const Add& add) {
    // Takes the largest hellModeMaxTombstone of all rows. With 3, the sprites tomb_1 to tomb_3 are
    // required; with no such value it stays 0 and nothing is looked up.
    int most = 0;
    for (const auto& [key, row] : constants.items()) most = std::max(most, row.value("hellModeMaxTombstone", 0));
    for (int tomb = 1; tomb <= most; ++tomb)
        if (atlas.Find(fmt::format("tomb_{0}", tomb)) == nullptr)
            add(fmt::format("atlas '{0}' lacks the sprite 'tomb_{1}'", kAtlas, tomb));
}

void CheckTower(const platform::json::Json& tower, const platform::json::Json& features, const Add& add) {
    int highest = 0;
    for (const auto& [key, row] : Member(tower, "constants").items())
        highest = row.value("highestFloorPlayable", 0);
    // Indexes the rows by floor number, since the table's order is not relied on. The pointers
    // lead into `tower`, which must outlive this map; if two rows name the same floor, the later
    // one is kept.
    std::map<int, const platform::json::Json*> floors;
    for (const auto& [key, row] : Member(tower, "floors").items())
        floors[row.value("floor", 0)] = &row;
    for (int floor = 1; floor <= highest; ++floor) {
        const auto found = floors.find(floor);
        if (found == floors.end()) {
            add(fmt::format("the tower has no row for floor {0} of its {1}", floor, highest));
            // There is no row to read star rewards from, so the loop goes on to the next floor.
            continue;
        }
        // A missing reward reads as 0 and is reported just like a reward of 0 or less.
        for (const char* star : {"reward1Star", "reward2Star", "reward3Star"})
            if (found->second->value(star, 0) <= 0) add(fmt::format("tower floor {0} has no {1}", floor, star));
    }
    for (const auto& [key, row] : Member(features, "features").items()) {
        if (row.value("featureName", "") != "Tower") continue;
        // Without a row for floor 1 there is no level to compare, so this comparison is left out.
        const auto first = floors.find(1);
        if (first != floors.end() && first->second->value("levelRequire", 0) != row.value("levelRequire", 0))
            add(fmt::format("tower floor 1 asks level {0}, the tower opens at level {1}",
                            first->second->value("levelRequire", 0), row.value("levelRequire", 0)));
    }
}

}  // namespace

config::AssetCheck ScreenContentCheck(std::filesystem::path dataFolder) {
    // The folder is moved into the closure, so the check can run after this function has returned.
    return {kSource, [folder = std::move(dataFolder)](platform::engine::AssetStore& assets,
                                                      std::vector<config::ContentFinding>& findings) {
                // Holds `findings` by reference, so `add` is valid only during this call and must
                // not be stored.
                const Add add = [&findings](std::string message) { findings.push_back({kSource, std::move(message)}); };
                config::CheckScreenTemplates(assets, kTemplates, add);
                platform::ui::AtlasLibrary atlases;
                atlases.LoadFolder(folder / "ui" / "atlases");
                const auto atlas = atlases.Find(kAtlas);
                // A missing atlas ends the run with this one finding in place of one per sprite.
                // The tables below are then not read, including the tower's, which needs no atlas.
                if (!atlas) {
                    add(fmt::format("no atlas '{0}'", kAtlas));
                    return;
                }
                const av::TermTable texts = av::TermTable::Load(folder / std::string(av::LocalizationScope::kTextFolder));
                const std::filesystem::path tables = folder / "config";
                if (const auto dungeons = ReadTable(tables / "DungeonConfig.json", add)) CheckDungeons(*dungeons, *atlas, texts, add);
                if (const auto constants = ReadTable(tables / "GameConfigConstant.json", add)) CheckTombs(*constants, *atlas, add);
                // Both tables are read before either is tested, so if both are unreadable, both
                // are reported in the same run.
                const auto tower = ReadTable(tables / "BloodyTowerConfig.json", add);
                const auto features = ReadTable(tables / "FeatureUnlockConfig.json", add);
                if (tower && features) CheckTower(*tower, *features, add);
            }};
}

}  // namespace features
