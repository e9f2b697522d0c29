# A test that compiles every window source for 64-bit Windows with MinGW-w64, syntax only, against
# this machine's Qt headers: no Qt built for Windows exists here. The README says what it checks.

# The Linux Qt's configuration, less the X11 feature, which a Qt for Windows does not have.
set(STUBWRIGHT_WINDOWS_QT_CONFIG [=[
#include "@gui_config@"
#undef QT_FEATURE_xcb
#define QT_FEATURE_xcb -1
]=])

# TARGET is the library of the window sources, whose include folders the compile takes.
function(stubwright_add_windows_syntax_check target)
    find_program(STUBWRIGHT_MINGW_CXX x86_64-w64-mingw32-g++-posix)
    if(NOT STUBWRIGHT_MINGW_CXX)
        message(STATUS "No MinGW-w64 g++: the window sources are not compiled for Windows")
        return()
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
                                        ${CMAKE_CURRENT_SOURCE_DIR}/platform/*/*.cpp
                                        ${CMAKE_CURRENT_SOURCE_DIR}/grid/*.cpp
                                        ${CMAKE_CURRENT_SOURCE_DIR}/accessibility/*.cpp)

    set(qt_dirs)
    foreach(module Core Gui Widgets)
        get_target_property(dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
        list(APPEND qt_dirs ${dirs})
    endforeach()
    list(REMOVE_DUPLICATES qt_dirs)
    find_file(gui_config QtGui/qtgui-config.h PATHS ${qt_dirs} NO_DEFAULT_PATH REQUIRED)
    set(shadow ${CMAKE_CURRENT_BINARY_DIR}/windows-qt-config)
    string(CONFIGURE "${STUBWRIGHT_WINDOWS_QT_CONFIG}" config @ONLY)
    file(WRITE ${shadow}/QtGui/qtgui-config.h "${config}")

    set(flags -std=c++20 -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
    if(STUBWRIGHT_WARNINGS_AS_ERRORS)
        list(APPEND flags -Werror)
    endif()
    # What Qt's CMake package defines for a Windows build of a Widgets program.
    list(APPEND flags -DUNICODE -D_UNICODE -DWIN32 -D_WIN64 -DQT_CORE_LIB -DQT_GUI_LIB
                      -DQT_WIDGETS_LIB)
    # Only our own folders from the target: the others are this machine's (/usr/include among
    # them), and Qt's go in as system folders, whose warnings are not ours.
    set(own "$<FILTER:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,INCLUDE,^(${PROJECT_SOURCE_DIR}|${PROJECT_BINARY_DIR})/>")
    list(TRANSFORM qt_dirs PREPEND -isystem)
    add_test(NAME WindowSourcesCompileForWindows
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-windows-syntax ${STUBWRIGHT_MINGW_CXX}
                     ${flags} -I${shadow} "-I$<JOIN:${own},;-I>" ${qt_dirs} -- ${sources}
             COMMAND_EXPAND_LISTS)
endfunction()
