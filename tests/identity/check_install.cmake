# Installs the build into a fresh prefix and checks what a desktop user gets: the program, its
# menu entry (valid by freedesktop's rules) and the licences of the font and the translation of
# Qt's texts that it carries.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()
foreach(item bin/zorvane share/applications/zorvane.desktop
        share/doc/${NAME}/default_font_license.txt share/doc/${NAME}/qt_translation_license.txt)
    if(NOT EXISTS "${PREFIX}/${item}")
        message(FATAL_ERROR "The install tree lacks ${item}")
    endif()
endforeach()
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${PREFIX}/share/applications/zorvane.desktop"
    RESULT_VARIABLE result OUTPUT_VARIABLE messages ERROR_VARIABLE messages)
if(NOT result EQUAL 0 OR NOT messages STREQUAL "")
    message(FATAL_ERROR "The desktop entry is not valid:\n${messages}")
endif()
file(READ "${PREFIX}/share/applications/zorvane.desktop" entry)
if(entry MATCHES "\nIcon=")
    message(FATAL_ERROR "The desktop entry names an icon; the program has none of its own")
endif()
