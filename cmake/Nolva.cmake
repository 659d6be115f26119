# Shared build helpers: warnings, sanitizers and test registration.

set(NOLVA_SANITIZER_FLAGS "")
if(NOLVA_SANITIZE)
    set(NOLVA_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all
                              -fno-omit-frame-pointer)
elseif(NOLVA_TSAN)
    set(NOLVA_SANITIZER_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # Standalone fences (the lock-free queue's, the driver's memory barrier) are not modelled
        # by ThreadSanitizer and GCC warns about each; the release/acquire operations around
        # them still order the data.
        add_compile_options(-Wno-tsan)
    endif()
endif()
if(NOLVA_SANITIZER_FLAGS)
    add_compile_options(${NOLVA_SANITIZER_FLAGS})
    add_link_options(${NOLVA_SANITIZER_FLAGS})
endif()

# nolva_target(<target>): project warnings, as errors.
function(nolva_target target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

set(NOLVA_TEST_LAUNCHER ${CMAKE_SOURCE_DIR}/tests/support/test-env)

# nolva_add_gtest(<name> LABEL <label> SOURCES <files...> [LIBS <libs...>]
#                 [PROPERTIES <test properties...>])
# Builds a GoogleTest program; every case runs as its own process behind the test launcher,
# which gives it private XDG folders, TZ=UTC and the offscreen Qt platform.
function(nolva_add_gtest name)
    cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS;PROPERTIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    nolva_target(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${NOLVA_TEST_LAUNCHER})
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 300 ${ARG_PROPERTIES})
endfunction()

# nolva_add_test(<name> LABEL <label> COMMAND <command...>)
# Registers any other test command behind the same launcher.
function(nolva_add_test name)
    cmake_parse_arguments(ARG "" "LABEL" "COMMAND" ${ARGN})
    add_test(NAME ${name} COMMAND ${NOLVA_TEST_LAUNCHER} ${ARG_COMMAND})
    set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 300)
endfunction()
