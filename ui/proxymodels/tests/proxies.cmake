# The filters, sorters and small proxies: the typed compare, the disk and array filters and the
# schedule view over scripted back ends behind the real Bridge front; the event views over the
# real event list and its history file; the SMART table, the language and the limited proxies.
set(NOLVA_PROXY_LANGUAGES_QRC ${CMAKE_CURRENT_BINARY_DIR}/proxy-languages.qrc)
set(NOLVA_TEST_QM ${CMAKE_BINARY_DIR}/catalogue/tests/nolva_test_de.qm)
configure_file(${CMAKE_CURRENT_LIST_DIR}/proxy-languages.qrc.in ${NOLVA_PROXY_LANGUAGES_QRC} @ONLY)
nolva_add_gtest(ui_proxy_tests LABEL ui
    SOURCES
        ${PROJECT_SOURCE_DIR}/models/tests/ListBackend.cpp
        ${CMAKE_CURRENT_LIST_DIR}/VariantCompareTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DiskFilterTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/EventProxyTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ScheduleProxyTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SmallProxyTest.cpp
        ${NOLVA_PROXY_LANGUAGES_QRC}
    LIBS nolva_ui nolva_listmodels nolva_models_testsupport nolva_app_bridgefakes Qt5::Test)
target_include_directories(ui_proxy_tests PRIVATE ${PROJECT_SOURCE_DIR}/models/tests)
set_target_properties(ui_proxy_tests PROPERTIES
    AUTORCC ON BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
add_dependencies(ui_proxy_tests nolva_test_translation)

# The lists and the Notifications page's event view over simulated enclosures of both native
# families, through the Bridge front and the hub built from the program's family list.
nolva_add_gtest(ui_enclosure_lists_tests LABEL ui
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/EnclosureListsTest.cpp
        ${PROJECT_SOURCE_DIR}/device/transport/tests/TransportFixture.cpp
    LIBS nolva_ui nolva_listmodels nolva_models_testsupport nolva_hidlegend nolva_twobay
        nolva_sim_hid nolva_sim_disks nolva_platform)
target_include_directories(ui_enclosure_lists_tests PRIVATE ${PROJECT_SOURCE_DIR}/platform/tests
    ${PROJECT_SOURCE_DIR}/device/transport/tests ${PROJECT_SOURCE_DIR}/device/twobay/tests)
set_target_properties(ui_enclosure_lists_tests PROPERTIES
    BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
