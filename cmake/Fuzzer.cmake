# A libFuzzer target over LIBRARY, with coverage in the library itself so that the fuzzer is
# guided by the code under test, and its 30-second run as a test. New inputs go to the build
# tree; the committed seeds in the source folder's corpus/ and the SEEDS folders are only read.
# Built only by clang in the sanitizer build.
function(stubwright_fuzzer name library)
    cmake_parse_arguments(PARSE_ARGV 2 fuzz "" "" "SOURCES;SEEDS;OPTIONS")
    add_executable(${name} ${fuzz_SOURCES})
    target_link_libraries(${name} PRIVATE ${library})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    stubwright_warnings(${name})
    target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link)

    set(found ${CMAKE_CURRENT_BINARY_DIR}/corpus)
    set(artifacts ${CMAKE_CURRENT_BINARY_DIR}/artifacts/)
    add_test(NAME ${name}_folders COMMAND ${CMAKE_COMMAND} -E make_directory ${found} ${artifacts})
    set_tests_properties(${name}_folders PROPERTIES FIXTURES_SETUP ${name}_folders)
    add_test(NAME ${name}
             COMMAND ${name} -max_total_time=30 -timeout=10 ${fuzz_OPTIONS} -print_final_stats=1
                     -artifact_prefix=${artifacts} ${found} ${CMAKE_CURRENT_SOURCE_DIR}/corpus
                     ${fuzz_SEEDS})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${name}_folders TIMEOUT 120)
endfunction()
