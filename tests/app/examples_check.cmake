# cmake -D GENERATOR=... -D EXAMPLES=... -D OUT=... -P examples_check.cmake
# Builds the examples into OUT and compares them with EXAMPLES, file by file and byte by byte,
# each language's folder with them.

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${GENERATOR} ${OUT} RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "make_examples failed (${code}): ${err}")
endif()
file(GLOB_RECURSE built RELATIVE ${OUT} ${OUT}/*)
file(GLOB_RECURSE committed RELATIVE ${EXAMPLES} ${EXAMPLES}/*)
if(NOT built STREQUAL committed)
  message(FATAL_ERROR "the generator builds ${built}\nbut examples/ holds ${committed}")
endif()
foreach(name ${built})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${EXAMPLES}/${name}
    RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "examples/${name} is not what make_examples builds: run it again")
  endif()
endforeach()
