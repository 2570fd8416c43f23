# The game's sources that cannot share a batch with their neighbours (see
# BuildSpeed.cmake), for every build that compiles them in batches: the game's
# and the fuzz targets'. Paths are from the repository's root.
set(GAME_SOURCES_COMPILED_ALONE
  # Names the stat row S at namespace scope.
  src/config/economy/equipment/EquipmentStatData.cpp
  # Its helper AddWhenAny has the name of the raid table's.
  src/config/dungeon/rewards/SeasonalRankRewards.cpp
  # Its host-state accessor State() hides the state machine's State class.
  src/core/routines/KRELCoroutiner.cpp
  # Brings config::loadout::RuneType into userdata, where the saved RuneType lives.
  src/userdata/records/CharacterSkillData.cpp
  # Its helper Magnitude differs from MainCharacterData.cpp's only in the result type.
  src/userdata/SkillEquippedData.cpp)

# Marks those sources in the current folder's targets; root is the repository's.
function(game_mark_sources_compiled_alone root)
  foreach(source IN LISTS GAME_SOURCES_COMPILED_ALONE)
    set_source_files_properties("${root}/${source}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()
