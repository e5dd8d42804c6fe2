# cmake -D SOURCE_DIR=... -D BUILD_DIR=... -D PREFIX=... -D APP_ID=... -D MODULE_DIR=... -D DATA_DIR=...
#       -D BIN_DIR=... -D EXAMPLES=... -P install_check.cmake

include(${CMAKE_CURRENT_LIST_DIR}/check_steps.cmake)

file(REMOVE_RECURSE ${PREFIX})
# Stripped, as the Debian package holds it.
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --strip)

set(share ${PREFIX}/${DATA_DIR})
set(desktop_entry ${share}/applications/${APP_ID}.desktop)
set(metainfo ${share}/metainfo/${APP_ID}.metainfo.xml)
set(mime_package ${share}/mime/packages/${APP_ID}.xml)
set(expected ${PREFIX}/${BIN_DIR}/ampelune ${PREFIX}/${MODULE_DIR}/ampelune_sound.so
  ${desktop_entry} ${metainfo} ${mime_package} ${share}/doc/ampelune/copyright
  ${share}/doc/ampelune/changelog.gz)
foreach(pair apps:${APP_ID} mimetypes:application-x-ampelune-experiment mimetypes:application-x-ampelune-drawing
    mimetypes:application-x-ampelune-lesson)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 context)
  list(GET pair 1 name)
  list(APPEND expected ${share}/icons/hicolor/scalable/${context}/${name}.svg)
  foreach(size 16 32 48 64 128 256)
    list(APPEND expected ${share}/icons/hicolor/${size}x${size}/${context}/${name}.png)
  endforeach()
endforeach()
# Every example experiment and lesson of every language, where the program
# looks for them from its own folder.
file(GLOB_RECURSE examples RELATIVE ${EXAMPLES} ${EXAMPLES}/*.aie ${EXAMPLES}/*.ail)
if(NOT examples)
  message(FATAL_ERROR "no example experiments in ${EXAMPLES}")
endif()
foreach(name ${examples})
  list(APPEND expected ${share}/ampelune/examples/${name})
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(LENGTH installed installed_count)
list(LENGTH expected expected_count)
if(NOT installed_count EQUAL expected_count)
  message(FATAL_ERROR "installed files other than the expected ones:\n${installed}")
endif()

foreach(name ${examples})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXAMPLES}/${name}
    ${PREFIX}/${BIN_DIR}/../share/ampelune/examples/${name} RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${name} is not installed as the program looks for it")
  endif()
endforeach()

# Nothing installed names the folders it was built from: on another machine
# they are not there, and the program finds what it needs from its own folder.
execute_process(COMMAND grep -rlF -e ${SOURCE_DIR} -e ${BUILD_DIR} ${PREFIX}
  RESULT_VARIABLE not_found OUTPUT_VARIABLE holders ERROR_VARIABLE grep_error)
if(NOT not_found EQUAL 1)
  message(FATAL_ERROR "installed files name the source or build folder (or grep failed):\n${holders}${grep_error}")
endif()

# The program starts from a read-only install; nothing it needs lies beside it.
file(GLOB beside_program RELATIVE ${PREFIX}/${BIN_DIR} ${PREFIX}/${BIN_DIR}/*)
if(NOT beside_program STREQUAL "ampelune")
  message(FATAL_ERROR "the program's folder holds more than the program: ${beside_program}")
endif()

require_tool(desktop_file_validate desktop-file-validate desktop-file-utils)
require_tool(appstreamcli appstreamcli appstream)
require_tool(xmllint xmllint libxml2-utils)
require_tool(update_mime_database update-mime-database shared-mime-info)
run(${desktop_file_validate} ${desktop_entry})
# Nothing to say: not even a hint (two main categories list the program twice in a menu).
if(run_output MATCHES "(error|warning|hint):")
  message(FATAL_ERROR "desktop-file-validate:\n${run_output}")
endif()
run(${appstreamcli} validate --no-net --explain ${metainfo})
# The untranslated texts are English, and Chinese is their zh_CN translation:
# a desktop in any other language shows the English.
file(STRINGS ${desktop_entry} entry_lines ENCODING UTF-8)
foreach(line IN LISTS entry_lines)
  if(line MATCHES "[^ -~]" AND NOT line MATCHES "^[A-Za-z]+\\[zh_CN\\]=")
    message(FATAL_ERROR "the desktop entry has text other than English outside [zh_CN]: ${line}")
  endif()
endforeach()
file(READ ${metainfo} metainfo_text)
string(REGEX REPLACE "<([a-z]+) xml:lang=\"zh_CN\">[^<]*</[a-z]+>" "" untranslated "${metainfo_text}")
if(untranslated MATCHES "[^\n -~]")
  message(FATAL_ERROR "the metainfo has text other than English outside xml:lang=\"zh_CN\":\n${untranslated}")
endif()
run(${xmllint} --noout ${mime_package} ${metainfo})

# The README's steps for a prefix of one's own, in its order, with the
# prefix in place of its example and of ~/.local: they pass without the
# tool's note that the prefix is not among the desktop's folders.
file(STRINGS ${SOURCE_DIR}/README.md readme_commands ENCODING UTF-8
  REGEX "^    (export XDG_DATA_DIRS=|update-mime-database )")
list(TRANSFORM readme_commands STRIP)
list(TRANSFORM readme_commands REPLACE "/opt/ampelune" "${PREFIX}")
list(TRANSFORM readme_commands REPLACE "~/.local/share" "${share}")
list(LENGTH readme_commands readme_command_count)
if(NOT readme_command_count EQUAL 2)
  message(FATAL_ERROR "the README's installing steps are not one export and one update-mime-database:\n${readme_commands}")
endif()
list(JOIN readme_commands " && " readme_script)
run(sh -c "${readme_script}")
if(run_output MATCHES "not in the search path")
  message(FATAL_ERROR "the README's steps in its order (${readme_script}):\n${run_output}")
endif()

# The MIME database built from the package names both types by the files' endings.
set(mime_db ${share}/mime)
file(READ ${mime_db}/globs2 globs)
foreach(glob "application/x-ampelune-experiment:\\*\\.aie" "application/x-ampelune-drawing:\\*\\.aip"
    "application/x-ampelune-lesson:\\*\\.ail")
  if(NOT globs MATCHES "${glob}")
    message(FATAL_ERROR "the MIME database does not map ${glob}:\n${globs}")
  endif()
endforeach()
file(READ ${mime_db}/subclasses subclasses)
foreach(type experiment drawing)
  if(NOT subclasses MATCHES "application/x-ampelune-${type} application/octet-stream")
    message(FATAL_ERROR "application/x-ampelune-${type} is not a kind of application/octet-stream")
  endif()
endforeach()
