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

# Test properties every test of the build gets: under ThreadSanitizer its options and the
# suppressions of races inside uninstrumented libraries (through ENVIRONMENT_MODIFICATION, so
# that a test's own ENVIRONMENT stays whole).
set(NOLVA_TEST_SANITIZER_PROPERTIES "")
if(NOLVA_TSAN)
    set(NOLVA_TEST_SANITIZER_PROPERTIES ENVIRONMENT_MODIFICATION
        "TSAN_OPTIONS=set:suppressions=${CMAKE_SOURCE_DIR}/tests/support/tsan.supp:second_deadlock_stack=1")
endif()

# nolva_label_test_target(<label> <target>): <target> holds tests of <label>; the target
# nolva_tests_<label> (made by nolva_label_targets) builds every such program and what it loads.
function(nolva_label_test_target label target)
    set_property(GLOBAL APPEND PROPERTY NOLVA_TEST_LABELS ${label})
    set_property(GLOBAL APPEND PROPERTY NOLVA_TEST_TARGETS_${label} ${target})
endfunction()

# nolva_label_targets(): one target nolva_tests_<label> per test label, called once every folder
# has added its tests.
function(nolva_label_targets)
    get_property(labels GLOBAL PROPERTY NOLVA_TEST_LABELS)
    list(REMOVE_DUPLICATES labels)
    foreach(label IN LISTS labels)
        get_property(targets GLOBAL PROPERTY NOLVA_TEST_TARGETS_${label})
        list(REMOVE_DUPLICATES targets)
        add_custom_target(nolva_tests_${label})
        add_dependencies(nolva_tests_${label} ${targets})
    endforeach()
endfunction()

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
    nolva_label_test_target(${ARG_LABEL} ${name})
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 300 ${NOLVA_TEST_SANITIZER_PROPERTIES}
            ${ARG_PROPERTIES})
endfunction()

# nolva_add_test(<name> LABEL <label> COMMAND <command...>)
# Registers any other test command behind the same launcher.
function(nolva_add_test name)
    cmake_parse_arguments(ARG "" "LABEL" "COMMAND" ${ARGN})
    add_test(NAME ${name} COMMAND ${NOLVA_TEST_LAUNCHER} ${ARG_COMMAND})
    set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 300
        ${NOLVA_TEST_SANITIZER_PROPERTIES})
    string(REGEX MATCHALL "\\$<TARGET_FILE:[^>]+>" programs "${ARG_COMMAND}")
    foreach(program IN LISTS programs)
        string(REGEX REPLACE "^\\$<TARGET_FILE:([^>]+)>$" "\\1" program "${program}")
        nolva_label_test_target(${ARG_LABEL} ${program})
    endforeach()
endfunction()
