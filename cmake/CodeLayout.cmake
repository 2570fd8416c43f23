# The code a battle step runs is laid out together, busiest first, in the
# programs whose speed is played and measured (the game and the
# benchmarks). Left where the compiler put it, a step's few thousand
# functions lie spread over more than 40 MB of code, and the step waits on
# instruction cache and page misses; packed together the reference battle
# runs about 2 to 3 % more simulated seconds per real second than the same
# build linked without the list. Only the order of the code changes, never
# what it does.
#
# cmake/hot-functions.txt lists them, one symbol a line, as
# scripts/hot-functions writes it from a profile of the reference battle. A
# symbol missing from the program is passed over, so a list written before
# a change stays usable: write it again when the battle's code has moved on.
# Sanitizer builds, whose speed nobody measures, keep the compiler's layout.
set(GAME_HOT_FUNCTIONS "${PROJECT_SOURCE_DIR}/cmake/hot-functions.txt")
if(GAME_LLD AND NOT GAME_SANITIZE)
  set(GAME_LAY_OUT_HOT_CODE ON)
  # Each function in a section of its own, so the linker can place it.
  add_compile_options(-ffunction-sections)
else()
  set(GAME_LAY_OUT_HOT_CODE OFF)
endif()

function(game_lay_out_hot_code target)
  if(GAME_LAY_OUT_HOT_CODE)
    target_link_options(${target} PRIVATE
      "LINKER:--symbol-ordering-file=${GAME_HOT_FUNCTIONS}" "LINKER:--no-warn-symbol-ordering")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${GAME_HOT_FUNCTIONS}")
  endif()
endfunction()
