# Adapter of the two-bay families: report protocol, cache, change detection and the two cache
# preparations. The operations of the handle come from operations.cmake.
find_package(Threads REQUIRED)

add_library(nolva_twobay STATIC
    Abstract2BayAdapter.cpp
    Abstract2BayAdapterCache.cpp
    Abstract2BayAdapterOperations.cpp
    Abstract2BayAdapterPrivate.cpp)
nolva_target(nolva_twobay)
target_include_directories(nolva_twobay PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(nolva_twobay PUBLIC nolva_native_common nolva_native_xml nolva_transport
    nolva_foundation Threads::Threads)

if(NOLVA_TESTS)
    nolva_add_gtest(twobay_adapter_tests LABEL twobay
        SOURCES
            ${CMAKE_SOURCE_DIR}/device/transport/tests/TransportFixture.cpp
            tests/TwoBayTestDevice.cpp
            tests/TwoBayFixture.cpp
            tests/TwoBayProtocolTest.cpp
            tests/TwoBayCacheTest.cpp
            tests/TwoBayEnclosureTest.cpp
        LIBS nolva_twobay nolva_sim_hid nolva_sim_disks nolva_app_testsupport)
    target_include_directories(twobay_adapter_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests
        ${CMAKE_SOURCE_DIR}/device/transport/tests ${CMAKE_SOURCE_DIR}/platform/tests)
endif()
