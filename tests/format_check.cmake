# Fails when any C++ source of the project differs from what clang-format 14 makes of it.
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format 14, with which the sources are formatted, was not found: "
        "install the Debian package clang-format-14.")
endif()
execute_process(COMMAND "${CLANG_FORMAT}" --version OUTPUT_VARIABLE version)
if(NOT version MATCHES "clang-format version 14\\.")
    message(FATAL_ERROR "${CLANG_FORMAT} is not clang-format 14, with which the sources are "
        "formatted: ${version}")
endif()
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/app/*.cpp" "${SOURCE_DIR}/app/*.h"
    "${SOURCE_DIR}/forms/*.cpp" "${SOURCE_DIR}/forms/*.h"
    "${SOURCE_DIR}/main_window/*.cpp" "${SOURCE_DIR}/main_window/*.h"
    "${SOURCE_DIR}/examples_window/*.cpp" "${SOURCE_DIR}/examples_window/*.h"
    "${SOURCE_DIR}/tools/*.cpp" "${SOURCE_DIR}/tools/*.h"
    "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/tests/*.h"
    "${SOURCE_DIR}/bench/*.cpp" "${SOURCE_DIR}/bench/*.h"
    "${SOURCE_DIR}/fuzz/*.cpp" "${SOURCE_DIR}/fuzz/*.h")
execute_process(
    COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${sources}
    WORKING_DIRECTORY "${SOURCE_DIR}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Some sources are not formatted; run clang-format-14 -i on the files above.")
endif()
