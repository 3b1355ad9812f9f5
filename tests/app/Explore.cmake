# Plays one championship with the explorer on a fresh data folder; fails with the
# explorer's reason unless the championship reached its end with every save loadable.
# -DAIRRACE=program -DDATA=folder -DSEED=n
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${AIRRACE} --headless --autopilot explorer --championship --seed ${SEED} --data ${DATA}
                RESULT_VARIABLE status OUTPUT_VARIABLE told ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the explorer with seed ${SEED} exited with ${status}:\n${errors}\nIt played:\n${told}")
endif()
string(REGEX MATCH "The championship ended[^\n]*" summary "${told}")
message(STATUS "${summary}")
