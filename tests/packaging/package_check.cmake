# cmake -D BUILD_DIR=... -D CPACK=... -D PACKAGE_DIR=... -P package_check.cmake
# The Debian package passes lintian: errors fail, warnings and the rest are shown.

include(${CMAKE_CURRENT_LIST_DIR}/check_steps.cmake)

require_tool(lintian lintian lintian)
file(REMOVE_RECURSE ${PACKAGE_DIR})
run(${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${PACKAGE_DIR})
file(GLOB package ${PACKAGE_DIR}/*.deb)
execute_process(COMMAND ${lintian} --fail-on error ${package} RESULT_VARIABLE failed
  OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "lintian ${package}:\n${out}${err}")
if(failed)
  message(FATAL_ERROR "lintian found errors in ${package}")
endif()
