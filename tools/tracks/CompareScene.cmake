# Writes the race scene and its materials into a fresh folder and checks that the
# committed files are exactly those bytes.
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${TRACKS}" "${OUT}" RESULT_VARIABLE written OUTPUT_QUIET)
if(NOT written EQUAL 0)
  message(FATAL_ERROR "the track builder failed: ${written}")
endif()
file(GLOB_RECURSE fresh RELATIVE "${OUT}" "${OUT}/*.json")
foreach(file IN LISTS fresh)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/${file}" "${ASSETS}/${file}" RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(SEND_ERROR "${file} differs from the track builder's output: run tools/tracks/run")
  endif()
endforeach()
