# `--continue` with nothing to continue fails at once, saying why, instead of idling
# in the main menu: with no save file, and with one the game refuses.
# -DAIRRACE=program -DDATA=folder
function(expect_refusal what reason)
  execute_process(COMMAND ${AIRRACE} --headless --autopilot clean --championship --continue --frames 36000 --data ${DATA}
                  RESULT_VARIABLE status OUTPUT_VARIABLE told ERROR_VARIABLE errors)
  if(status EQUAL 0)
    message(FATAL_ERROR "${what}: --continue exited with 0:\n${told}")
  endif()
  string(FIND "${errors}" "${reason}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: no \"${reason}\" on standard error:\n${errors}")
  endif()
  if(NOT told STREQUAL "")
    message(FATAL_ERROR "${what}: it played on:\n${told}")
  endif()
endfunction()
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
expect_refusal("no save file" "there is no saved championship")
file(WRITE ${DATA}/save.dat "not a save")
expect_refusal("a damaged save file" "the saved championship cannot be loaded")
