# The update check: manifest rules, update.dat, first-run records, installer start and refusals,
# against a loopback HTTPS server with certificates made at test time.
find_package(Qt5 5.15 REQUIRED COMPONENTS Test)
find_package(ZLIB REQUIRED)
nolva_add_gtest(services_update_tests LABEL services
    SOURCES UpdateCheckTest.cpp
    LIBS services_updates nolva_platform nolva_https_test_server Qt5::Test Qt5::GuiPrivate
         ZLIB::ZLIB)
target_include_directories(services_update_tests PRIVATE ${PROJECT_SOURCE_DIR}/services/tests)
set_target_properties(services_update_tests PROPERTIES
    BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")

# The firmware upload action over scripted back ends.
nolva_add_gtest(services_update_upload_tests LABEL services
    SOURCES UpdateUploadTest.cpp
    LIBS services_updates nolva_app_testsupport nolva_app_bridgefakes)
set_target_properties(services_update_upload_tests PROPERTIES
    BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
