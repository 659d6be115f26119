# Bridge back end of the two-bay families and the five families themselves, with their tests.
target_sources(nolva_twobay PRIVATE
    Abstract2BayBridgeWrapperPrivate.cpp
    families/TwoBayFamilies.cpp)
target_include_directories(nolva_twobay PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/families)

if(NOLVA_TESTS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/BridgeWrapperTest.cpp)
    nolva_add_gtest(twobay_wrapper_tests LABEL twobay
        SOURCES
            ${CMAKE_SOURCE_DIR}/device/transport/tests/TransportFixture.cpp
            tests/WrapperFixture.cpp
            tests/BridgeWrapperTest.cpp
            tests/FamiliesTest.cpp
        LIBS nolva_twobay nolva_sim_hid nolva_sim_disks nolva_app_testsupport)
    target_include_directories(twobay_wrapper_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests
        ${CMAKE_SOURCE_DIR}/device/transport/tests ${CMAKE_SOURCE_DIR}/platform/tests)
endif()
