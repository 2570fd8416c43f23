#pragma once

#include <string_view>

// The corpse records of the cloud and the tools that read and write them.
// They live in dungeon::corpse: the battle's port that hands a lost hero to
// them (dungeon::CorpseRecognition, dungeon/ports/LossPenalties.h) shares its
// name with the writer here.
namespace dungeon::corpse {

// Where the corpses lie in the cloud's database.
struct Constants {
    static constexpr std::string_view PATH_TO_CORPSE = "corpses";
    // "corpses/corpseList/{corpse id}": the record.
    static constexpr std::string_view PATH_TO_CORPSE_LIST = "corpses/corpseList";
    // "corpses/corpseListOfNode/{node id}/{corpse id}": true, the node's index.
    static constexpr std::string_view PATH_TO_CORPSE_LIST_OF_NODE = "corpses/corpseListOfNode";
};

}  // namespace dungeon::corpse
