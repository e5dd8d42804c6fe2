# Writes a CTest file with one test per GoogleTest suite of PROGRAM, so that
# a program starts once per suite rather than once per test (the start of a
# Qt program costs more than most of its tests).
#   cmake -D PROGRAM=... -D PREFIX=... -D LABEL=... -D TIMEOUT=... -D OUTPUT=... -P list_suites.cmake
# Each test is named PREFIX.Suite and carries LABEL and TIMEOUT (seconds).
execute_process(COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "${PROGRAM}" --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${errors}")
endif()

set(content "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # A suite's line is its name and a dot, with an optional "  # TypeParam" note;
  # the tests under it are indented.
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND content
      "add_test([==[${PREFIX}.${suite}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${PREFIX}.${suite}]==] PROPERTIES\n"
      "  ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS ${LABEL} TIMEOUT ${TIMEOUT})\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${content}")
