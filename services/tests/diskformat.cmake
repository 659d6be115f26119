# Tests of disk formatting: the executor over the simulated disk tool and simulated disks.
find_package(Qt5 5.15 REQUIRED COMPONENTS Core)

nolva_add_gtest(services_diskpart_tests LABEL services
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/DiskPartExecutorTest.cpp
    LIBS services_disk nolva_sim_disks nolva_transport nolva_platform nolva_foundation)
add_dependencies(services_diskpart_tests nolva-diskpart-sim)
target_compile_definitions(services_diskpart_tests PRIVATE
    NOLVA_DISKPART_SIM="$<TARGET_FILE:nolva-diskpart-sim>")
set_target_properties(services_diskpart_tests PROPERTIES
    BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
