# Typesets the wording afresh and fails when the committed picture differs from the result by a
# single byte, so that the committed picture always is what its wording says.
# Takes GENERATOR, WORDING, FONT, REGENERATED and COMMITTED.

file(REMOVE "${REGENERATED}")
execute_process(
    COMMAND "${GENERATOR}" "${WORDING}" "${FONT}" "${REGENERATED}"
    RESULT_VARIABLE generated)
if(NOT generated EQUAL 0)
    message(FATAL_ERROR "The generator could not typeset ${WORDING} (exit status ${generated}).")
endif()

execute_process(
    COMMAND "${CMAKE_COMMAND}" -E compare_files "${REGENERATED}" "${COMMITTED}"
    RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${COMMITTED} is not what ${WORDING} gives. Rebuild it with the target "
                        "update_examples_picture and commit it.")
endif()
