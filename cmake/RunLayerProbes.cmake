# cmake -DBUILD=<build> -DALLOWED=<probe;...> -DREFUSED=<probe=header;...> -P RunLayerProbes.cmake
# Builds the layer probes (cmake/LayerProbes.cmake): the allowed ones must compile, each refused
# one must fail because its header is not found.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${ALLOWED}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "A layer's own header does not compile in its layer's view:\n${output}")
endif()
message(STATUS "Each layer compiles an include of its own folder: ${ALLOWED}")

set(failures 0)
foreach(entry ${REFUSED})
  string(REPLACE "=" ";" parts ${entry})
  list(GET parts 0 probe)
  list(GET parts 1 header)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${probe}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(FIND "${output}" "${header}: No such file or directory" gcc_says)
  string(FIND "${output}" "'${header}' file not found" clang_says)
  if(result EQUAL 0)
    message(SEND_ERROR "${probe}: the include of ${header} compiled")
    math(EXPR failures "${failures} + 1")
  elseif(gcc_says EQUAL -1 AND clang_says EQUAL -1)
    message(SEND_ERROR "${probe}: failed, but not for want of ${header}:\n${output}")
    math(EXPR failures "${failures} + 1")
  else()
    message(STATUS "refused: ${probe} (${header})")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures} upward includes were not refused")
endif()
