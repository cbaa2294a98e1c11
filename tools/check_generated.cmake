# Runs a generator into OUTPUT (with ARGUMENTS before it) and fails when the result differs from the
# committed file EXPECTED; TARGET is the build target that writes the committed file anew.
separate_arguments(arguments UNIX_COMMAND "${ARGUMENTS}")
execute_process(COMMAND ${GENERATOR} ${arguments} ${OUTPUT} RESULT_VARIABLE result)
if (NOT result EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed: ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${EXPECTED} RESULT_VARIABLE differs)
if (NOT differs EQUAL 0)
    message(FATAL_ERROR "${EXPECTED} is out of date: run `cmake --build <build> --target ${TARGET}`")
endif()
