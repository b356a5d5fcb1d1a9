# Checks a manual page (ctest runs it with cmake -P): when TOOL is given,
# every option its --help names ("--word" or "-x" at the start of a word)
# appears in PAGE; and PAGE renders with groff without a warning, when groff
# is installed.
#
# Variables: PAGE (the roff source), TOOL (optional: the program).

if(NOT DEFINED PAGE)
  message(FATAL_ERROR "PAGE is not set")
endif()
file(READ "${PAGE}" page)
# In roff a dash is written "\-".
string(REPLACE "\\-" "-" page "${page}")
set(failures 0)

if(DEFINED TOOL)
  execute_process(COMMAND "${TOOL}" --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR help STREQUAL "")
    message(FATAL_ERROR "${TOOL} --help: exit code ${rc}")
  endif()
  # Brackets would keep CMake from splitting the list of matches.
  string(REGEX REPLACE "[][;]" " " help "${help}")
  string(REGEX MATCHALL "(^|[^A-Za-z0-9-])--?[A-Za-z][A-Za-z0-9-]*" options "${help}")
  list(TRANSFORM options REPLACE "^[^-]" "")
  list(REMOVE_DUPLICATES options)
  list(LENGTH options count)
  if(count LESS 2)
    message(FATAL_ERROR "found no options in the --help of ${TOOL}:\n${help}")
  endif()
  foreach(option IN LISTS options)
    string(FIND "${page}" "${option}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "FAIL: ${option} of ${TOOL} --help is not in ${PAGE}")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endif()

find_program(GROFF groff)
if(GROFF)
  execute_process(COMMAND "${GROFF}" -man -Tutf8 -ww -z "${PAGE}"
    RESULT_VARIABLE rc ERROR_VARIABLE warnings)
  if(NOT rc EQUAL 0 OR NOT warnings STREQUAL "")
    message(SEND_ERROR "FAIL: ${PAGE} does not render cleanly: ${warnings}")
    math(EXPR failures "${failures} + 1")
  endif()
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} check(s) of ${PAGE} failed")
endif()
