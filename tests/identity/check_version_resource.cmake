# Compiles the Windows version resource script with windres and checks the strings it carries:
# each key directly followed by its value, as the version structure stores them in UTF-16.
execute_process(
    COMMAND "${WINDRES}" --preprocessor=cpp "${SCRIPT}" -O coff -o "${OUTPUT}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "windres could not compile ${SCRIPT}")
endif()
file(READ "${OUTPUT}" resource HEX)

# The UTF-16LE hex of an ASCII text and its terminating zero.
function(utf16_hex text out)
    string(HEX "${text}" bytes)
    string(REGEX REPLACE "(..)" "\\100" hex "${bytes}")
    set(${out} "${hex}0000" PARENT_SCOPE)
endfunction()

function(expect_pair key value)
    utf16_hex("${key}" key_hex)
    utf16_hex("${value}" value_hex)
    # A key is padded with zeros to a 32-bit boundary before its value.
    if(NOT resource MATCHES "${key_hex}(0000)?${value_hex}")
        message(FATAL_ERROR "The resource lacks ${key} = \"${value}\"")
    endif()
endfunction()

expect_pair(ProductName "${NAME}")
expect_pair(InternalName "${NAME}")
expect_pair(FileVersion "${VERSION}")
expect_pair(ProductVersion "${VERSION}")

# The string table is Chinese (PRC) in Unicode, and the translation says so: 0x0804, 1200.
utf16_hex("StringFileInfo" string_file_info)
utf16_hex("080404B0" table)
if(NOT resource MATCHES "${string_file_info}(0000)?.*${table}")
    message(FATAL_ERROR "The resource lacks the string table 080404B0")
endif()
utf16_hex("Translation" translation)
if(NOT resource MATCHES "${translation}(0000)?0408b004")
    message(FATAL_ERROR "The resource lacks the translation 0x0804, 1200")
endif()
message(STATUS "Version resource: ${NAME} ${VERSION}, Chinese (PRC), Unicode")
