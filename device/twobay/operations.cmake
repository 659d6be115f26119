# Operations of the two-bay adapter handle (its source is listed with the library), the XML
# generator of the bridge answer documents and its text writer, the command and condition
# executors, and their tests.
target_sources(nolva_twobay PRIVATE
    Abstract2BayCommandExecutor.cpp
    Abstract2BayConditionExecutor.cpp
    Abstract2BayXMLGenerator.cpp
    CompactXmlWriter.cpp)

if(NOLVA_TESTS)
    nolva_add_gtest(twobay_operations_tests LABEL twobay
        SOURCES
            ${CMAKE_SOURCE_DIR}/device/transport/tests/TransportFixture.cpp
            tests/TwoBayTestDevice.cpp
            tests/TwoBayFixture.cpp
            tests/OperationsFixture.cpp
            tests/AdapterOperationsTest.cpp
            tests/XMLGeneratorTest.cpp
            tests/ExecutorTest.cpp
        LIBS nolva_twobay nolva_sim_hid nolva_sim_disks nolva_app_testsupport)
    target_include_directories(twobay_operations_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests
        ${CMAKE_SOURCE_DIR}/device/transport/tests ${CMAKE_SOURCE_DIR}/platform/tests)
    target_compile_definitions(twobay_operations_tests PRIVATE
        TWOBAY_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
endif()
