#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace config {

// A goal or losing condition of a stage as a mode table writes it: a short
// name and its text cookies.
class RawGoal {
public:
    virtual ~RawGoal() = default;
    virtual const std::string& Name() const = 0;
    virtual const std::vector<std::string>& Cookies() const = 0;
};

class RawLosingCondition {
public:
    virtual ~RawLosingCondition() = default;
    virtual const std::string& Name() const = 0;
    virtual const std::vector<std::string>& Cookies() const = 0;
};

// One stage of a mode table: its goals and losing conditions in order.
class RawStage {
public:
    virtual ~RawStage() = default;
    virtual int32_t Id() const = 0;
    virtual std::vector<const RawGoal*> Goals() const = 0;
    virtual std::vector<const RawLosingCondition*> LosingConditions() const = 0;
};

// One dungeon of a mode table: its stage ids in play order.
class RawDungeon {
public:
    virtual ~RawDungeon() = default;
    virtual std::vector<int32_t> StageIds() const = 0;
    virtual int32_t Id() const = 0;
};

// A battle mode's table seen as dungeons and stages. Every call answers new
// objects that read the table's rows.
class RawDungeonConfig {
public:
    virtual ~RawDungeonConfig() = default;
    // Null when the table has no such dungeon and the source says so rather
    // than raising.
    virtual std::unique_ptr<RawDungeon> GetDungeonInfo(int32_t dungeonId) const = 0;
    virtual std::unique_ptr<RawStage> Stage(int32_t id) const = 0;
};

}  // namespace config
