# The wizard models and action helpers over fake back ends behind the real Bridge front and hub,
# and the create-array model once over libzrbridge.so and the simulated controller.
find_package(Qt5 5.15 REQUIRED COMPONENTS Test)

add_library(nolva_ui_wizard_testsupport STATIC WizardBackend.cpp)
nolva_target(nolva_ui_wizard_testsupport)
target_include_directories(nolva_ui_wizard_testsupport PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(nolva_ui_wizard_testsupport
    PUBLIC nolva_ui nolva_app_bridgefakes nolva_app_testsupport Qt5::Test GTest::gtest)

nolva_add_gtest(ui_wizard_tests LABEL ui
    SOURCES CreateArrayWizardTest.cpp ModifyArrayWizardTest.cpp ManageFunctionHelpersTest.cpp
    LIBS nolva_ui_wizard_testsupport)
set_target_properties(ui_wizard_tests PROPERTIES BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")

nolva_add_gtest(ui_wizard_bridge_tests LABEL ui
    SOURCES CreateArrayWizardBridgeTest.cpp
    LIBS nolva_ui nolva_app_testsupport)
set_target_properties(ui_wizard_bridge_tests PROPERTIES
    BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
add_dependencies(ui_wizard_bridge_tests zrbridge zr_api)
target_compile_definitions(ui_wizard_bridge_tests PRIVATE
    ZRBRIDGE_LIBRARY="$<TARGET_FILE:zrbridge>"
    NOLVA_THUNDERBOLT_SCENARIO="${PROJECT_SOURCE_DIR}/guicore/tests/data/bridge-thunderbolt.json")
