# Downloads against a loopback HTTPS server with certificates made at test time.
find_package(Qt5 5.15 REQUIRED COMPONENTS Test)
nolva_add_gtest(services_download_tests LABEL services
    SOURCES DownloadManagerTest.cpp
    LIBS services_updates nolva_https_test_server Qt5::Test)
target_include_directories(services_download_tests PRIVATE ${PROJECT_SOURCE_DIR}/services/tests)
set_target_properties(services_download_tests PROPERTIES
    BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
