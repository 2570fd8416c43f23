#include "config/economy/WorldMapUtils.h"

#include <fmt/format.h>

#include <vector>

#include "config/dungeon/DungeonConfig.h"
#include "config/economy/drops/RateText.h"
#include "core/DLog.h"
#include "helpers/EnumParseUtils.h"

namespace config {

bool WorldMapUtils::ParseToNodeId(std::string_view nodeIdString, const DungeonConfig& dungeons, int32_t& nodeID) {
    nodeID = 0;
    try {
        std::vector<std::string_view> parts;
        std::size_t start = 0;
        for (std::size_t end; (end = nodeIdString.find('_', start)) != std::string_view::npos; start = end + 1) {
            parts.push_back(nodeIdString.substr(start, end - start));
        }
        parts.push_back(nodeIdString.substr(start));
        if (parts.size() < 3) throw core::FormatError(fmt::format("'{0}' is not map_order_DIFFICULTY", nodeIdString));
        const int32_t mapId = rate_text::ParseInt(parts[0]);
        const int32_t nodeOrder = rate_text::ParseInt(parts[1]);
        const auto difficulty = helpers::EnumParseUtils::ParseStrict<ScenarioDifficulty>(parts[2]);
        const Dungeon* dungeon = dungeons.GetDungeonInfo(mapId, nodeOrder, difficulty);
        if (!dungeon) throw core::ArgumentError(fmt::format("no dungeon has the node '{0}'", nodeIdString));
        nodeID = dungeon->id;
        return true;
    } catch (const core::GameError& error) {
        core::DLog::LogError(std::string("Parse node id error: ") + error.what());
        nodeID = 0;
        return false;
    }
}

}  // namespace config
