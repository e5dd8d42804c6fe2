# cmake -D LUPDATE=... -D TS=... -D SOURCES=... -D OUT=... -D OPTIONS=... -P translations_check.cmake
# Runs lupdate over the sources into a copy of the translation file TS and
# fails on any text the translation lacks (unfinished), any translation of a
# text the program no longer has (vanished or obsolete), and any translation
# that drops a placeholder (%1, %2, ...) of its source text.

get_filename_component(name ${TS} NAME)
set(copy ${OUT}/${name})
file(MAKE_DIRECTORY ${OUT})
file(COPY_FILE ${TS} ${copy})
file(GLOB_RECURSE sources ${SOURCES}/*.cpp ${SOURCES}/*.h)
string(REPLACE "|" ";" options "${OPTIONS}")
execute_process(COMMAND ${LUPDATE} ${options} ${sources} -ts ${copy}
  RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${code}): ${err}")
endif()
file(READ ${copy} text)
# A ";" (of "&apos;" too) would split CMake's lists.
string(REPLACE ";" "#" text "${text}")

set(faults "")
string(REGEX MATCHALL "<message>[^\n]*\n[^\n]*<source>[^<]*</source>[^\n]*\n[^\n]*<translation type=\"(unfinished|vanished|obsolete)\"[^<]*</translation>"
  untranslated "${text}")
foreach(entry IN LISTS untranslated)
  string(REGEX MATCH "<source>[^<]*</source>" source "${entry}")
  string(REGEX MATCH "type=\"[a-z]*\"" kind "${entry}")
  string(APPEND faults "${kind}: ${source}\n")
endforeach()

string(REGEX MATCHALL "<source>[^<]*</source>[^<]*<translation>[^<]*</translation>" pairs "${text}")
foreach(pair IN LISTS pairs)
  string(REGEX MATCH "<source>[^<]*</source>" source "${pair}")
  string(REGEX MATCH "<translation>[^<]*</translation>" translation "${pair}")
  string(REGEX MATCHALL "%[1-9]" placeholders "${source}")
  foreach(placeholder IN LISTS placeholders)
    string(FIND "${translation}" "${placeholder}" at)
    if(at EQUAL -1)
      string(APPEND faults "${placeholder} missing: ${source} -> ${translation}\n")
    endif()
  endforeach()
endforeach()

if(NOT faults STREQUAL "")
  message(FATAL_ERROR "${name} is not up to date with the sources (run the update_translations "
    "target and translate in Qt Linguist):\n${faults}")
endif()
