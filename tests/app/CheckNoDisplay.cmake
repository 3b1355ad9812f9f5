# Runs `airrace` to play with no reachable display and checks that it refuses at
# once, in one line on standard error, with a non-zero status, instead of playing
# unseen on SDL's offscreen fallback.
# -DAIRRACE=program -DDATA=folder [-DDISPLAY_VALUE=:N] (unset when empty)
set(environment --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER)
if(DISPLAY_VALUE)
  list(APPEND environment DISPLAY=${DISPLAY_VALUE})
endif()
# The timeout only keeps a regression (a game running unseen) from hanging the suite.
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${AIRRACE} --data ${DATA}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(status EQUAL 0 OR NOT status MATCHES "^[0-9]+$")
  message(FATAL_ERROR "airrace without a display exited with '${status}', not a failure status")
endif()
string(STRIP "${err}" err)
if(NOT err MATCHES "^airrace: no display to play on \\(.*\\); run it .*--headless or --screenshot")
  message(FATAL_ERROR "unexpected message on standard error:\n${err}")
endif()
if(err MATCHES "\n")
  message(FATAL_ERROR "more than one line on standard error:\n${err}")
endif()
