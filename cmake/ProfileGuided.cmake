# Profile-guided optimisation. The compiler lays out and tunes the game's code
# by counts of how it ran: which branches are taken, which calls are hot, what
# a virtual call usually reaches. scripts/train-profile builds an instrumented
# copy of the benchmarks (GAME_PROFILE=GENERATE, in build-profile/), plays the
# reference battle and saves a full account with it, and puts the counts it
# wrote (a .gcda file beside each object) into the build folder it trains;
# that folder, configured with GAME_PROFILE=USE, compiles the layers the
# benchmarks link by them.
# scripts/build.sh trains before every normal build, so the counts always
# come from the sources being compiled; an object edited after its counts
# were written compiles with a coverage-mismatch warning and without counts
# for what changed (slower, never different) until the next training.
#
# The counts change what is inlined, unrolled, laid out hot or cold and
# guessed at a virtual call, never a result: there is no fast maths and no
# contraction (see CMakeLists.txt), so every state hash is the same bit for bit
# as without them. The reference battle runs about an eighth more simulated
# seconds per real second. Only g++'s builds without sanitizers use them.
set(GAME_PROFILE OFF CACHE STRING
  "Profile-guided optimisation: OFF, GENERATE (an instrumented build that writes counts) or USE (compile by them)")
set_property(CACHE GAME_PROFILE PROPERTY STRINGS OFF GENERATE USE)
if(NOT GAME_PROFILE MATCHES "^(OFF|GENERATE|USE)$")
  message(FATAL_ERROR "GAME_PROFILE is OFF, GENERATE or USE, not '${GAME_PROFILE}'")
endif()
if(NOT GAME_PROFILE STREQUAL "OFF" AND (GAME_SANITIZE OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU"))
  message(FATAL_ERROR "GAME_PROFILE=${GAME_PROFILE} needs g++ and a build without sanitizers")
endif()

# The compiler cache takes only the plain -fprofile-generate and -fprofile-use:
# a compile with any other profile option (the counters' atomic updates, the
# partial training that would optimise unrun code as without a profile) is
# run every time, uncached.
if(GAME_PROFILE STREQUAL "GENERATE")
  add_compile_options(-fprofile-generate)
  add_link_options(-fprofile-generate)
endif()

# Compiles a layer library by the training's counts; code the training never
# ran is taken as cold and optimised for size. Only what the training links
# has counts, and an object compiled to use counts and given none could not
# be cached: the executables' own sources (the benchmarks' too) and the tests
# compile as if there were no profile.
#
# g++ 12 warns, under no option of its own, of "missing counts" for some
# functions the training never reached, though the counts come from the same
# sources; such a warning is no fault of the code, so it does not stop this
# build. Every other build keeps every warning an error: the builds without a
# profile (GAME_PROFILE=OFF) and the sanitizer build stop on what this one
# only prints.
function(game_profile_guided target)
  if(GAME_PROFILE STREQUAL "USE")
    target_compile_options(${target} PRIVATE -fprofile-use -Wno-missing-profile -Wno-error)
  endif()
endfunction()
