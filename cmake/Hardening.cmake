# Debian's hardening for every optimised build on Linux, so that whatever cpack packs has it:
# fortified functions, the strong stack protector, stack-clash and control-flow protection,
# read-only relocations with immediate binding, and PIE. The flags are the ones dpkg-buildflags
# gives with every hardening feature on, where it exists, so that a Debian build and this one
# agree; a feature it leaves out (bookworm's dpkg knows no stack-clash or control-flow protection)
# takes the standard flag, where the compiler has it. Not for the sanitizer builds, nor for
# Windows, whose MinGW linker knows no -z and whose fortified functions need libssp.
# Sets STUBWRIGHT_HARDENED when this build is hardened.

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

set(optimised_configs Release RelWithDebInfo MinSizeRel)
get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT STUBWRIGHT_SANITIZE
   AND (multi_config OR CMAKE_BUILD_TYPE IN_LIST optimised_configs))
    set(STUBWRIGHT_HARDENED ON)
else()
    set(STUBWRIGHT_HARDENED OFF)
    return()
endif()

# Sets OUT to the flags in dpkg-buildflags' VARIABLE that its hardening adds: those it gives with
# every hardening feature on and not with every one off.
function(stubwright_dpkg_hardening_flags variable out)
    foreach(features +all -all)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=${features}
                    ${STUBWRIGHT_DPKG_BUILDFLAGS} --get ${variable}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags_${features} UNIX_COMMAND "${flags}")
    endforeach()
    list(REMOVE_ITEM flags_+all ${flags_-all})
    set(${out} ${flags_+all} PARENT_SCOPE)
endfunction()

function(stubwright_accepts_compile_flag flag result)
    check_cxx_compiler_flag("${flag}" ${result})
endfunction()
function(stubwright_accepts_link_flag flag result)
    check_linker_flag(CXX "${flag}" ${result})
endfunction()

# Appends to the list named LIST each of the standard FLAGS whose option (the flag up to any "=")
# it does not set yet, if ACCEPTS, one of the two functions above, finds the flag accepted.
function(stubwright_add_missing_flags list accepts)
    set(flags ${${list}})
    foreach(flag ${ARGN})
        string(REGEX REPLACE "=.*" "" option "${flag}")
        set(present ${flags})
        list(FILTER present INCLUDE REGEX "^${option}(=|$)")
        if(NOT present)
            string(MAKE_C_IDENTIFIER "STUBWRIGHT_ACCEPTS${flag}" accepted)
            cmake_language(CALL ${accepts} "${flag}" ${accepted})
            if(${accepted})
                list(APPEND flags "${flag}")
            endif()
        endif()
    endforeach()
    set(${list} ${flags} PARENT_SCOPE)
endfunction()

set(compile_flags)
set(link_flags)
find_program(STUBWRIGHT_DPKG_BUILDFLAGS dpkg-buildflags)
if(STUBWRIGHT_DPKG_BUILDFLAGS)
    stubwright_dpkg_hardening_flags(CPPFLAGS compile_flags)
    stubwright_dpkg_hardening_flags(CXXFLAGS cxx_flags)
    list(APPEND compile_flags ${cxx_flags})
    stubwright_dpkg_hardening_flags(LDFLAGS link_flags)
endif()
stubwright_add_missing_flags(compile_flags stubwright_accepts_compile_flag
    -D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection -fcf-protection)
stubwright_add_missing_flags(link_flags stubwright_accepts_link_flag -Wl,-z,relro -Wl,-z,now)
list(JOIN optimised_configs "," optimised)
message(STATUS "Hardening the ${optimised} builds: ${compile_flags};${link_flags}")

foreach(flag ${compile_flags})
    add_compile_options("$<$<CONFIG:${optimised}>:${flag}>")
endforeach()
foreach(flag ${link_flags})
    add_link_options("$<$<CONFIG:${optimised}>:${flag}>")
endforeach()
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
