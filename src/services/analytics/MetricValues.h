#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace config {
class DungeonConfig;
}

// The short texts that analytics parameters carry for numbers: a level as
// "Level_3", a world-map node as "1_3" or "00_01_03". Each is built from its
// raw value and asked for its text with Value().
namespace services::metric_values {

// "Level_" and the level.
class Level {
public:
    explicit Level(int32_t level) : level_(level) {}
    std::string Value() const;

private:
    int32_t level_;
};

// "Version_" and the version.
class Version {
public:
    explicit Version(std::string version) : version_(std::move(version)) {}
    std::string Value() const;

private:
    std::string version_;
};

// "Id_" and the id.
class AchievementId {
public:
    explicit AchievementId(int32_t id) : id_(id) {}
    std::string Value() const;

private:
    int32_t id_;
};

class ProductId {
public:
    explicit ProductId(int32_t id) : id_(id) {}
    std::string Value() const;

private:
    int32_t id_;
};

class EventId {
public:
    explicit EventId(int32_t id) : id_(id) {}
    std::string Value() const;
    int32_t Id() const { return id_; }

private:
    int32_t id_;
};

// "Day_" and the count.
class DailyCount {
public:
    explicit DailyCount(int32_t count) : count_(count) {}
    std::string Value() const;
    int32_t Count() const { return count_; }

private:
    int32_t count_;
};

// "Count_" and the count.
class GainedItemCount {
public:
    explicit GainedItemCount(int32_t count) : count_(count) {}
    std::string Value() const;

private:
    int32_t count_;
};

// The skill id and the rune id joined by "_".
class SkillIdRuneId {
public:
    SkillIdRuneId(std::string skillId, std::string runeId) : skillId_(std::move(skillId)), runeId_(std::move(runeId)) {}
    std::string Value() const;

private:
    std::string skillId_;
    std::string runeId_;
};

// A node as the map id and the node order ("1_3"), with the dungeon row's
// difficulty text appended ("1_3_HARD") when the node is not of the normal
// difficulty. The first Value() reads the table and keeps the text; a node
// the table does not know is an error.
class NodeId {
public:
    NodeId(int32_t nodeId, const config::DungeonConfig& dungeons) : nodeId_(nodeId), dungeons_(&dungeons) {}
    const std::string& Value();

private:
    int32_t nodeId_;
    const config::DungeonConfig* dungeons_;
    std::optional<std::string> text_;
};

// A node as the difficulty number, the map id and the node order, at least
// two digits each ("00_01_03"); "null" for node -1, which needs no table.
// Kept after the first Value(); a node the table does not know is an error.
class NodeValue {
public:
    NodeValue(int32_t nodeId, const config::DungeonConfig* dungeons) : nodeId_(nodeId), dungeons_(dungeons) {}
    const std::string& Value();

private:
    int32_t nodeId_;
    const config::DungeonConfig* dungeons_;
    std::string text_;
};

}  // namespace services::metric_values
