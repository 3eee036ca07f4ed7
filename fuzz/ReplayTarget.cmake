# One target's replay as a test: the seeds the target writes with the program's own writers, then
# those seeds and the target's regression inputs (inputs that once found a fault), each run once.
# A sanitizer report or a failed oracle ends the program with a failure, and so the test.
#   cmake -DPROGRAM=<fuzz_replay> -DTARGET=<name> -DSEEDS=<folder> -DREGRESSIONS=<folder> -P ReplayTarget.cmake
file(REMOVE_RECURSE ${SEEDS})
execute_process(COMMAND ${CMAKE_COMMAND} -E env ORLENTA_FUZZ_WRITE_SEEDS=${SEEDS} ${PROGRAM} ${TARGET}
                RESULT_VARIABLE written)
if(NOT written EQUAL 0)
  file(REMOVE_RECURSE ${SEEDS})
  message(FATAL_ERROR "${TARGET}: writing the seeds failed (${written})")
endif()
set(inputs ${SEEDS})
if(IS_DIRECTORY ${REGRESSIONS})
  list(APPEND inputs ${REGRESSIONS})
endif()
execute_process(COMMAND ${PROGRAM} ${TARGET} ${inputs} RESULT_VARIABLE replayed)
file(REMOVE_RECURSE ${SEEDS})
if(NOT replayed EQUAL 0)
  message(FATAL_ERROR "${TARGET}: an input failed (${replayed})")
endif()
