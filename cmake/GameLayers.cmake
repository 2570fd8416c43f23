# Every layer library takes the sources found under its folders, so adding a
# file never needs a build-file edit. A layer without sources yet is an
# interface target, so the layers above can already link to it. PRECOMPILE
# names heavy headers the layer's own sources may include, precompiled with
# the common ones (see BuildSpeed.cmake). EXCLUDE names folders under DIRS
# whose sources belong to another target. UNTRAINED marks a layer the
# profile's training does not run (see ProfileGuided.cmake).

function(game_collect_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(game_layer name)
  cmake_parse_arguments(L "UNTRAINED" "" "DIRS;EXCLUDE;PUBLIC_DEPS;PRIVATE_DEPS;PRECOMPILE" ${ARGN})
  game_collect_sources(sources ${L_DIRS})
  foreach(dir IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${dir}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${L_PUBLIC_DEPS} PRIVATE ${L_PRIVATE_DEPS})
    game_precompile_headers(${name} ${L_PRECOMPILE})
    if(NOT L_UNTRAINED)
      game_profile_guided(${name})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${L_PUBLIC_DEPS})
  endif()
endfunction()

# Each folder under src/main/ is one executable named after the folder. Its
# main.cpp is the entry point; the folder's other sources form the library
# <name>_lib, which tests link as well. Every such library is listed in the
# global property GAME_EXECUTABLE_LIBS.
function(game_executables root)
  cmake_parse_arguments(E "" "" "DEPS" ${ARGN})
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${root}/*")
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${child}" AND EXISTS "${child}/main.cpp")
      get_filename_component(exe "${child}" NAME)
      file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${child}/*.cpp")
      list(REMOVE_ITEM sources "${child}/main.cpp")
      add_executable(${exe} "${child}/main.cpp")
      if(sources)
        list(SORT sources)
        add_library(${exe}_lib STATIC ${sources})
        target_link_libraries(${exe}_lib PUBLIC ${E_DEPS})
        game_precompile_headers(${exe}_lib)
        target_link_libraries(${exe} PRIVATE ${exe}_lib)
        set_property(GLOBAL APPEND PROPERTY GAME_EXECUTABLE_LIBS ${exe}_lib)
      else()
        target_link_libraries(${exe} PRIVATE ${E_DEPS})
      endif()
      set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
      game_lay_out_hot_code(${exe})
    endif()
  endforeach()
endfunction()
