# The layer table: every folder of src/ that is a library, in order, and what each may
# use. This file is the only place the table is written; docs/architecture.md tells it
# in words. src/ builds one static library per layer from it, and tests/ and bench/
# collect their sources from the same list.
#
# PUBLIC: the layer's headers show that layer's types, so its users see them too.
# PRIVATE: only the layer's sources use it.
#
# Each library finds only the headers of the layers it links: its include folder holds
# just its own layer (build/layers/NAME/NAME links to src/NAME), and linking a layer
# adds that layer's folder. An include that crosses the table is "file not found".
set(AIRRACE_ENGINE_LAYERS platform diagnostics)
set(AIRRACE_GAME_LAYERS state save race gates championship frontend presentation autopilot game)
set(AIRRACE_LAYERS ${AIRRACE_ENGINE_LAYERS} ${AIRRACE_GAME_LAYERS})

# platform links the libraries itself (src/CMakeLists.txt); diagnostics needs nothing.
set(AIRRACE_USES_platform "")
set(AIRRACE_USES_diagnostics "")
set(AIRRACE_USES_state PUBLIC platform)
set(AIRRACE_USES_save PUBLIC platform state)
set(AIRRACE_USES_race PUBLIC platform PRIVATE state)
set(AIRRACE_USES_gates PUBLIC platform PRIVATE state)
set(AIRRACE_USES_championship PUBLIC platform state PRIVATE save)
set(AIRRACE_USES_frontend PUBLIC platform PRIVATE state save)
set(AIRRACE_USES_presentation PUBLIC platform PRIVATE state)
set(AIRRACE_USES_autopilot PUBLIC platform PRIVATE state)
set(AIRRACE_USES_game PUBLIC platform autopilot PRIVATE state save race gates championship frontend presentation)

# The library of a layer: airrace_NAME, from every .cpp under src/NAME.
function(airrace_add_layer layer)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer}/*.cpp)
  add_library(airrace_${layer} STATIC ${sources})
  set(root ${PROJECT_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${layer})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${layer} ${root}/${layer} SYMBOLIC)
  endif()
  target_include_directories(airrace_${layer} PUBLIC ${root})
  set(scope PUBLIC)
  foreach(word IN LISTS AIRRACE_USES_${layer})
    if(word STREQUAL "PUBLIC" OR word STREQUAL "PRIVATE")
      set(scope ${word})
    else()
      target_link_libraries(airrace_${layer} ${scope} airrace_${word})
    endif()
  endforeach()
  airrace_warnings(airrace_${layer})
endfunction()

# Every game layer: what tests and benchmarks that play the whole game link.
function(airrace_link_game target)
  foreach(layer IN LISTS AIRRACE_GAME_LAYERS)
    target_link_libraries(${target} PRIVATE airrace_${layer})
  endforeach()
endfunction()
