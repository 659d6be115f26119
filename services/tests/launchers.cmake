# Launchers of outside tools (included from services/CMakeLists.txt).
nolva_add_gtest(services_launchers_tests LABEL services
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/LaunchersTest.cpp
    LIBS services_disk nolva_platform_host Qt5::Core Qt5::Gui)
set_target_properties(services_launchers_tests PROPERTIES
    AUTOMOC ON BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$<TARGET_FILE_DIR:services_disk>")
