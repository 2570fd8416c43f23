/*
 * Defines the enums in which a dungeon, its stages, gates and waves report results and cycles, and
 * pairs each with an EnumNames overload giving its printable names. The overloads leave their
 * parameter unnamed and unread: the argument's type alone picks the table. Those tables are
 * written by hand, so a new enumerator needs an entry in its table too.
 */
#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

namespace dungeon {

// The result of a run; a stage's result uses the same three values.
enum class DungeonResult : int32_t { Undefined = 0, Completed = 1, Failed = 2 };
// A type of its own although the numbers match: a scoped enum does not convert implicitly, so a
// stage's result cannot be handed over as the whole run's without a cast.
enum class StageResult : int32_t { Undefined = 0, Completed = 1, Failed = 2 };

enum class StageCycle : int32_t { Start = 0, Clear = 1, End = 2 };
// The dungeon raises only Opened.
enum class GateCycle : int32_t { Opened = 0, Closed = 1 };
enum class DungeonEvent : int32_t { Restart = 0 };
enum class WaveCycle : int32_t { Start = 0 };

constexpr auto EnumNames(DungeonResult) {
    using E = DungeonResult;
    return helpers::MakeEnumNames<E>("DungeonResult",
                                     {{E::Undefined, "Undefined"}, {E::Completed, "Completed"}, {E::Failed, "Failed"}});
}
constexpr auto EnumNames(StageResult) {
    using E = StageResult;
    return helpers::MakeEnumNames<E>("StageResult",
                                     {{E::Undefined, "Undefined"}, {E::Completed, "Completed"}, {E::Failed, "Failed"}});
}
constexpr auto EnumNames(StageCycle) {
    using E = StageCycle;
    return helpers::MakeEnumNames<E>("StageCycle", {{E::Start, "Start"}, {E::Clear, "Clear"}, {E::End, "End"}});
}
constexpr auto EnumNames(GateCycle) {
    using E = GateCycle;
    return helpers::MakeEnumNames<E>("GateCycle", {{E::Opened, "Opened"}, {E::Closed, "Closed"}});
}
constexpr auto EnumNames(DungeonEvent) {
    using E = DungeonEvent;
    return helpers::MakeEnumNames<E>("DungeonEvent", {{E::Restart, "Restart"}});
}
constexpr auto EnumNames(WaveCycle) {
    using E = WaveCycle;
    return helpers::MakeEnumNames<E>("WaveCycle", {{E::Start, "Start"}});
}

}  // namespace dungeon
