# Checks the built quillon-dict end to end (ctest runs it with cmake -P):
# a batch piped through the executable answers line for line with the stored
# bytes, a UTF-8 lookup prints UTF-8 (and JSON with --json), --version
# prints the version, and a database that cannot be opened ends with a
# message naming the file and exit code 3.
#
# Variables: TOOL (quillon-dict), MAKE_DICTIONARY (make_test_dictionary),
# WORK_DIR (a scratch folder, emptied first).

foreach(var TOOL MAKE_DICTIONARY WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(failures 0)

macro(fail text)
  message(SEND_ERROR "FAIL: ${text}")
  math(EXPR failures "${failures} + 1")
endmacro()

execute_process(COMMAND "${MAKE_DICTIONARY}" "${WORK_DIR}/data"
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot write the test dictionary: ${err}")
endif()

# Windows-1254 bytes of the Turkish answers.
string(ASCII 252 u_umlaut)
string(ASCII 253 dotless_i)
string(ASCII 254 s_cedilla)

# A batch with an error, an empty line and a CR LF line in the middle.
file(WRITE "${WORK_DIR}/commands.txt"
  "count\t1\n"
  "headword\t11\t14\n"
  "oops\n"
  "\n"
  "exact\t1\tapple\r\n"
  "translate\t1\t11\t0\n"
  "first\t1\t11\t0\n"
  "find\t1\tbanana\n"
  "search\t1\too\n"
  "phrase\t1\t11\tgood morning, friend\n")
string(CONCAT expected
  "16\n"
  "${s_cedilla}ark${dotless_i}\n"
  "error: unknown command \"oops\"\n"
  "error: empty command\n"
  "2\n"
  "2\t0\t4\tterk etmek\t4\tb${dotless_i}rakmak\n"
  "2\t0\t4\tterk etmek\n"
  "3\n"
  "good\tgood morning\n"
  "g${u_umlaut}nayd${dotless_i}n , arkada${s_cedilla} \n")

execute_process(COMMAND "${TOOL}" --data "${WORK_DIR}/data" --batch
  INPUT_FILE "${WORK_DIR}/commands.txt"
  OUTPUT_FILE "${WORK_DIR}/answers.txt"
  ERROR_VARIABLE err RESULT_VARIABLE rc)
file(READ "${WORK_DIR}/answers.txt" answers HEX)
file(WRITE "${WORK_DIR}/expected.txt" "${expected}")
file(READ "${WORK_DIR}/expected.txt" expected_hex HEX)
if(NOT rc EQUAL 0)
  fail("batch: exit code ${rc}: ${err}")
elseif(NOT answers STREQUAL expected_hex)
  fail("batch: answers differ from ${WORK_DIR}/expected.txt; see ${WORK_DIR}/answers.txt")
endif()

# The people's face: UTF-8 in, UTF-8 out.
execute_process(COMMAND "${TOOL}" --data "${WORK_DIR}/data" "ağaç"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "ağaç (Turkish → English)\n  1. tree [N]\n")
  fail("lookup: exit code ${rc}, output:\n${out}${err}")
endif()

# A miss offers what the word may have meant, and still ends with 1.
execute_process(COMMAND "${TOOL}" --data "${WORK_DIR}/data" "agac"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 1 OR NOT out MATCHES "Did you mean:\n  ağaç \\(Turkish → English\\): Turkish word, g → ğ, c → ç\n")
  fail("suggestions: exit code ${rc}, output:\n${out}${err}")
endif()

# --json, when the build has it: one UTF-8 line, and exit code 1 for a miss.
execute_process(COMMAND "${TOOL}" --help OUTPUT_VARIABLE help)
if(NOT help MATCHES "built without nlohmann-json")
  execute_process(COMMAND "${TOOL}" --data "${WORK_DIR}/data" --json "ağaç" "cat"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 1 OR NOT out MATCHES "^{\"word\":\"ağaç\",[^\n]*\"headword\":\"ağaç\"[^\n]*\n{\"word\":\"cat\",[^\n]*\"found\":false[^\n]*\n$")
    fail("--json: exit code ${rc}, output:\n${out}${err}")
  endif()
endif()

execute_process(COMMAND "${TOOL}" --version
  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^quillon-dict [0-9]+\\.[0-9]+")
  fail("--version: exit code ${rc}, output: ${out}")
endif()

execute_process(COMMAND "${TOOL}" --data "${WORK_DIR}/missing" --batch
  INPUT_FILE "${WORK_DIR}/commands.txt"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 3 OR NOT err MATCHES "missing/l1_key.bin" OR NOT out STREQUAL "")
  fail("missing database: exit code ${rc}, stderr: ${err}")
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} check(s) of quillon-dict failed")
endif()
