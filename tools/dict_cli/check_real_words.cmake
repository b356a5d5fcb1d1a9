# Looks plain words up in the real dictionary with the built quillon-dict
# (ctest runs it with cmake -P when the FreeDict packages are installed):
# each must be found as typed, in UTF-8, with at least one translation.
#
# Variables: TOOL (quillon-dict), DATA_DIR (the compiled database folder),
# WORDS (the words, separated by ",").

foreach(var TOOL DATA_DIR WORDS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
if(NOT EXISTS "${DATA_DIR}/l1_key.bin")
  message("SKIP: the real dictionary is not built in ${DATA_DIR} (build the database target)")
  return()
endif()

set(failures 0)
string(REPLACE "," ";" word_list "${WORDS}")
foreach(word IN LISTS word_list)
  execute_process(COMMAND "${TOOL}" --data "${DATA_DIR}" "${word}"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  # A found word prints "word (English → Turkish)" or "(Turkish → English)",
  # then its numbered translations.
  string(FIND "\n${out}" "\n${word} (" at)
  if(NOT rc EQUAL 0 OR at EQUAL -1 OR NOT out MATCHES "\n  1\\. ")
    message(SEND_ERROR "FAIL: \"${word}\" not found as typed: exit code ${rc}\n${out}${err}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} word(s) not found in the real dictionary")
endif()
