# Tests of the formatting tasks: over the simulated disks and disk tool, one of them from an
# array created through the bridge library; as root, one over a real loop disk and the real tool.
find_package(Qt5 5.15 REQUIRED COMPONENTS Core)

nolva_add_gtest(services_formatter_tests LABEL services
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/DiskFormatterTest.cpp
    LIBS services_disk nolva_platform_selection nolva_sim_link nolva_sim_disks zr_api
         nolva_transport nolva_platform ${CMAKE_DL_LIBS})
add_dependencies(services_formatter_tests nolva-diskpart-sim zrbridge)
target_include_directories(services_formatter_tests PRIVATE ${CMAKE_SOURCE_DIR}/src/bridge)
target_compile_definitions(services_formatter_tests PRIVATE
    NOLVA_DISKPART_SIM="$<TARGET_FILE:nolva-diskpart-sim>"
    ZRBRIDGE_LIBRARY="$<TARGET_FILE:zrbridge>")
set_target_properties(services_formatter_tests PROPERTIES
    BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")

# Real loop disks and the real tool: one test at a time among all that attach loop disks.
nolva_add_gtest(services_formatter_loop_tests LABEL services
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/DiskFormatterLoopTest.cpp
    LIBS services_disk nolva_transport nolva_platform
    PROPERTIES RESOURCE_LOCK loop-devices)
add_dependencies(services_formatter_loop_tests nolva-diskpart)
target_include_directories(services_formatter_loop_tests PRIVATE ${CMAKE_SOURCE_DIR}/platform/linux
    ${CMAKE_SOURCE_DIR}/platform/tests)
target_compile_definitions(services_formatter_loop_tests PRIVATE
    NOLVA_DISKPART_PEER="$<TARGET_FILE:nolva-diskpart>")
set_target_properties(services_formatter_loop_tests PROPERTIES
    BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
