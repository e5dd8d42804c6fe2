# Builds every probe target in one run that goes on past failures, then
# checks that each probe failed only because its header was not found.
#   cmake -D BUILD_DIR=... -D TARGETS=t1;t2 -D EXPECTED=probe.cpp=header;... -P layering_check.cmake
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGETS} -- -k 0
  OUTPUT_VARIABLE output ERROR_VARIABLE output)
set(failures "")
foreach(pair IN LISTS EXPECTED)
  string(REPLACE "=" ";" fields "${pair}")
  list(GET fields 0 source)
  list(GET fields 1 header)
  string(REPLACE "." "\\." source_pattern "${source}")
  string(REPLACE "." "\\." header_pattern "${header}")
  if(NOT output MATCHES "${source_pattern}:[0-9]+:[0-9]+: fatal error: (${header_pattern}: No such file or directory|'${header_pattern}' file not found)")
    string(APPEND failures "  ${source} can include ${header}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "A library sees headers from above it:\n${failures}\nBuild output:\n${output}")
endif()
