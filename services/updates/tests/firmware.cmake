# Firmware upload and validation over scripted back ends.
nolva_add_gtest(services_firmware_tests LABEL services
    SOURCES FirmwareTest.cpp
    LIBS services_updates nolva_app_testsupport nolva_app_bridgefakes)
set_target_properties(services_firmware_tests PROPERTIES
    BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")

# The real road: libzrbridge.so, loaded by path, over the simulated controller, whose control
# API the test drives in the same process.
nolva_add_gtest(services_firmware_integration_tests LABEL services
    SOURCES FirmwareIntegrationTest.cpp
    LIBS services_updates nolva_app_testsupport zr_api)
set_target_properties(services_firmware_integration_tests PROPERTIES
    BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
add_dependencies(services_firmware_integration_tests zrbridge)
target_compile_definitions(services_firmware_integration_tests PRIVATE
    ZRBRIDGE_LIBRARY="$<TARGET_FILE:zrbridge>"
    NOLVA_FIRMWARE_SCENARIO="${CMAKE_CURRENT_SOURCE_DIR}/data/firmware-thunderbolt.json")
