# Runs a bench whose first timed step was broken on purpose and passes only when its self-check refused the run:
# the self-check's own exit status (3) and its message naming what failed. A crash, a pass or any other failure fails.
#   cmake -DBENCH=<program> -DARGS=<args;...> -P ExpectRefusal.cmake
execute_process(COMMAND ${BENCH} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
message("${err}")
if(NOT status STREQUAL "3")
  message(FATAL_ERROR "expected the self-check's refusal (exit status 3), got: ${status}")
endif()
if(NOT err MATCHES "self-check failed: ")
  message(FATAL_ERROR "the refusal does not name what failed")
endif()
