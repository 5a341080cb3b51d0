# Compiles the C library's locales that the number syntax test runs under into LOCALE_DIR, so that
# the test needs none installed on the machine: the test points LOCPATH there. Needs localedef
# (libc-bin) and the locale sources of Debian's locales package.
file(MAKE_DIRECTORY "${LOCALE_DIR}")
foreach(locale IN LISTS LOCALES)
    string(REGEX MATCH "^[^.]+" name "${locale}")
    execute_process(
        COMMAND localedef --inputfile=${name} --charmap=UTF-8 "${LOCALE_DIR}/${locale}"
        RESULT_VARIABLE result)
    # localedef exits with 1 when it only warned; the locale is made then all the same.
    if(NOT (result EQUAL 0 OR result EQUAL 1) OR NOT EXISTS "${LOCALE_DIR}/${locale}/LC_NUMERIC")
        message(FATAL_ERROR "localedef could not make ${locale} (exit ${result}); "
            "its sources come with the Debian package locales")
    endif()
endforeach()
