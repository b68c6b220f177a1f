# Runs quillmark-cli once and checks what it did. Arguments (-D):
#   CLI             the binary
#   CLI_ARGS        its arguments, separated by "|" (paths never hold one; ";" would be split by CTest)
#   EXIT_CODE       the expected exit code
#   STDOUT_FILE     optional: stdout must equal this file byte for byte
#   STDOUT_LINE     optional: stdout must be exactly this one line
#   STDERR_REGEX    optional: stderr must match
#   MUST_NOT_EXIST  optional: a path that must not exist after the run (it is removed first)
if(MUST_NOT_EXIST)
  file(REMOVE "${MUST_NOT_EXIST}")
endif()

string(REPLACE "|" ";" args "${CLI_ARGS}")
execute_process(COMMAND "${CLI}" ${args}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)

set(failed FALSE)
if(NOT code STREQUAL EXIT_CODE)
  message(SEND_ERROR "exit code ${code}, expected ${EXIT_CODE}")
  set(failed TRUE)
endif()
if(STDOUT_FILE)
  file(READ "${STDOUT_FILE}" expected)
  if(NOT out STREQUAL expected)
    message(SEND_ERROR "stdout differs from ${STDOUT_FILE}")
    set(failed TRUE)
  endif()
endif()
if(STDOUT_LINE AND NOT out STREQUAL "${STDOUT_LINE}\n")
  message(SEND_ERROR "stdout is not the one line \"${STDOUT_LINE}\"")
  set(failed TRUE)
endif()
if(STDERR_REGEX AND NOT err MATCHES "${STDERR_REGEX}")
  message(SEND_ERROR "stderr does not match \"${STDERR_REGEX}\"")
  set(failed TRUE)
endif()
if(MUST_NOT_EXIST AND EXISTS "${MUST_NOT_EXIST}")
  message(SEND_ERROR "${MUST_NOT_EXIST} was created")
  set(failed TRUE)
endif()
if(failed)
  message(FATAL_ERROR "quillmark-cli ${CLI_ARGS}\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
endif()
