# CLI11 and nlohmann-json, both headers only. A cross build takes the build machine's copy of
# each, without the rest of its include folder, whose headers are the build machine's.
function(stubwright_header_only_library target header folder)
    find_path(STUBWRIGHT_${folder}_ROOT ${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
              REQUIRED)
    set(linked ${PROJECT_BINARY_DIR}/header-only/${folder})
    file(MAKE_DIRECTORY ${linked})
    file(CREATE_LINK ${STUBWRIGHT_${folder}_ROOT}/${folder} ${linked}/${folder} SYMBOLIC)
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    target_include_directories(${target} SYSTEM INTERFACE ${linked})
endfunction()

if(CMAKE_CROSSCOMPILING)
    stubwright_header_only_library(CLI11::CLI11 CLI/CLI.hpp CLI)
    stubwright_header_only_library(nlohmann_json::nlohmann_json nlohmann/json.hpp nlohmann)
else()
    find_package(CLI11 CONFIG REQUIRED GLOBAL)
    find_package(nlohmann_json CONFIG REQUIRED GLOBAL)
endif()
