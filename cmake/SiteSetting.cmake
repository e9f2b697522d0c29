# The maker's site is opened in the user's browser: only an http or https address will do.
function(stubwright_check_site site)
    if(NOT site MATCHES "^https?://[^ \t\r\n\"<>\\\\]+$")
        message(FATAL_ERROR "STUBWRIGHT_SITE must be an http:// or https:// address without "
                            "blanks, got '${site}'")
    endif()
endfunction()

# Script mode, for the test: cmake -DSITE=... -P SiteSetting.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    stubwright_check_site("${SITE}")
endif()
