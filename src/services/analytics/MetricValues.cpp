/*
 * Builds the text on every call for the plain values, while the two node classes look a dungeon
 * row up through DungeonOf and keep the finished text. Their Value() therefore changes the object
 * and returns a reference into it, which must not outlive it.
 */
#include "services/analytics/MetricValues.h"

#include <fmt/format.h>

#include <stdexcept>

#include "config/dungeon/DungeonConfig.h"

namespace services::metric_values {

namespace {

// A null table and an unknown node end in the same exception, so callers use the returned row
// without a check.
const config::Dungeon& DungeonOf(int32_t nodeId, const config::DungeonConfig* dungeons) {
    const config::Dungeon* dungeon = dungeons ? dungeons->GetDungeonInfo(nodeId) : nullptr;
    if (!dungeon) throw std::out_of_range(fmt::format("No dungeon of node id {0} in the dungeon table", nodeId));
    return *dungeon;
}

}  // namespace

std::string Level::Value() const { return fmt::format("Level_{0}", level_); }

std::string Version::Value() const { return "Version_" + version_; }

std::string AchievementId::Value() const { return fmt::format("Id_{0}", id_); }

std::string ProductId::Value() const { return fmt::format("Id_{0}", id_); }

std::string EventId::Value() const { return fmt::format("Id_{0}", id_); }

std::string DailyCount::Value() const { return fmt::format("Day_{0}", count_); }

std::string GainedItemCount::Value() const { return fmt::format("Count_{0}", count_); }

std::string SkillIdRuneId::Value() const { return skillId_ + "_" + runeId_; }

const std::string& NodeId::Value() {
    // If the lookup throws, text_ stays unset and the next call tries again.
    if (!text_) {
        const config::Dungeon& dungeon = DungeonOf(nodeId_, dungeons_);
        text_ = dungeon.GetDifficulty() == config::ScenarioDifficulty::NORMAL
                    ? fmt::format("{0}_{1}", dungeon.mapId, dungeon.nodeOrder)
                    : fmt::format("{0}_{1}_{2}", dungeon.mapId, dungeon.nodeOrder, dungeon.difficulty);
    }
    return *text_;
}

const std::string& NodeValue::Value() {
    // Empty means not built yet; both branches write a non-empty text, so the lookup succeeds at
    // most once.
    if (text_.empty()) {
        // Tested before DungeonOf, so node -1 works even with a null table.
        if (nodeId_ == -1) {
            text_ = "null";
        } else {
            const config::Dungeon& dungeon = DungeonOf(nodeId_, dungeons_);
            // Padded, never cut: "{0:D2}" of a longer number keeps every digit.
            text_ = fmt::format("{0:02}_{1:02}_{2:02}", static_cast<int32_t>(dungeon.GetDifficulty()), dungeon.mapId,
                                dungeon.nodeOrder);
        }
    }
    return text_;
}

}  // namespace services::metric_values
