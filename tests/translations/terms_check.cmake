# cmake -D TS=... -P terms_check.cmake
# Fails on a translation that names a part by a code rather than by words:
# one English word for each Chinese term, and captions written in words
# and names (no one-letter names but "A", no abbreviations, no access letters
# (C), (L), (F), (N) of the Chinese captions).

file(READ ${TS} text)
# A ";" (of "&apos;" too) would split CMake's lists.
string(REPLACE ";" "#" text "${text}")
string(REGEX MATCHALL "<source>[^<]*</source>[^<]*<translation>[^<]*</translation>" pairs "${text}")

# Chinese term | a translation it must never have (the term has another word)
set(terms
  "电源|[Pp]ower source"
  "温变电灯|Hot [Ll]amp"
  "提示|^Note"  # the hint box's word is not the annotation tool's
  "课堂任务|^Lessons$")  # a lesson's tasks, as its panel is titled, not the menu of lessons

set(faults "")
foreach(pair IN LISTS pairs)
  string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" source "${pair}")
  string(REGEX REPLACE ".*<translation>([^<]*)</translation>" "\\1" translation "${pair}")
  foreach(term IN LISTS terms)
    string(REPLACE "|" ";" term "${term}")
    list(GET term 0 chinese)
    list(GET term 1 wrong)
    string(FIND "${source}" "${chinese}" at)
    if(NOT at EQUAL -1 AND translation MATCHES "${wrong}")
      string(APPEND faults "${chinese} is not \"${CMAKE_MATCH_0}\": ${source} -> ${translation}\n")
    endif()
  endforeach()
  # A caption (a source ending in "：") or a name (a source of at most six
  # characters: 18 bytes) in words.
  string(LENGTH "${source}" length)
  if((source MATCHES "：$" AND translation MATCHES "(^|[ (])[A-Za-z]\\.? \\(|[A-Za-z]\\. |\\([CLFN]\\)")
     OR (length LESS_EQUAL 18 AND NOT source MATCHES "。$" AND translation MATCHES "[A-Za-z]\\.( |$)|^[B-HJ-Z] "))
    string(APPEND faults "caption in codes: ${source} -> ${translation}\n")
  endif()
endforeach()

if(NOT faults STREQUAL "")
  message(FATAL_ERROR "${TS} names parts by codes or by two words:\n${faults}")
endif()
