# The Windows version record: configures Stubwright.rc into the build folder and checks it.
# Sets STUBWRIGHT_VERSION_RC to the configured resource script, for the Windows executable.

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH STUBWRIGHT_VERSION_RECORD_ROOT)

set(STUBWRIGHT_COMPANY "Stubwright developers" CACHE STRING
    "Company name in the executable's version record")
set(STUBWRIGHT_DESCRIPTION "Writes Object Pascal method declarations and skeletons")
if(NOT DEFINED STUBWRIGHT_ICON_FILE)
    set(STUBWRIGHT_ICON_FILE "${STUBWRIGHT_VERSION_RECORD_ROOT}/window/icon/Stubwright.ico")
endif()

# A quote inside a resource string is written twice.
string(REPLACE "\"" "\"\"" STUBWRIGHT_RC_COMPANY "${STUBWRIGHT_COMPANY}")
set(STUBWRIGHT_VERSION_RC "${PROJECT_BINARY_DIR}/Stubwright.rc")
configure_file("${STUBWRIGHT_VERSION_RECORD_ROOT}/Stubwright.rc.in" "${STUBWRIGHT_VERSION_RC}" @ONLY)

# Compiles the configured script with MinGW's windres and checks every field of the result; left
# out where windres or cpp is missing (a Windows build compiles the script with its own rc).
function(stubwright_add_version_record_test)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    find_program(STUBWRIGHT_WINDRES NAMES i686-w64-mingw32-windres windres)
    find_program(STUBWRIGHT_RC_PREPROCESSOR NAMES cpp)
    if(NOT STUBWRIGHT_WINDRES OR NOT STUBWRIGHT_RC_PREPROCESSOR)
        message(STATUS "No windres or cpp: the version record is not checked")
        return()
    endif()
    add_test(NAME version_record
             COMMAND "${Python3_EXECUTABLE}" "${STUBWRIGHT_VERSION_RECORD_ROOT}/scripts/check-version-record"
                     --windres "${STUBWRIGHT_WINDRES}"
                     --preprocessor "${STUBWRIGHT_RC_PREPROCESSOR}"
                     --company "${STUBWRIGHT_COMPANY}"
                     --version "${PROJECT_VERSION}"
                     --icon "${STUBWRIGHT_ICON_FILE}"
                     "${STUBWRIGHT_VERSION_RC}")
endfunction()
