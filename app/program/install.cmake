# cmake --install: the program and everything it loads or starts from its own folder go to
# lib/nolva-raid-manager/ (the bridge library is opened beside /proc/self/exe, the disk tools are
# started from there), with bin/nolva-raid-manager a relative symlink to it. Beside them: the
# udev rule that opens the enclosures' hidraw nodes to the user of the active local session,
# the desktop entry and its icon. Included by app/CMakeLists.txt once the program exists.

set(NOLVA_UDEV_RULES_DIR lib/udev/rules.d CACHE STRING
    "Where cmake --install puts the udev rule (relative to the install prefix unless absolute)")
set(NOLVA_PROGRAM_INSTALL_DIR lib/nolva-raid-manager)

# The programs and the library the program opens; every shared library they need from this
# build (found through their $ORIGIN run paths) joins them, nothing from the system does.
set(nolva_installed_programs nolva-raid-manager zrbridge)
foreach(started nolva-diskpart nolva-diskpart-sim)
    if(TARGET ${started})
        list(APPEND nolva_installed_programs ${started})
    endif()
endforeach()
install(TARGETS ${nolva_installed_programs}
    RUNTIME DESTINATION ${NOLVA_PROGRAM_INSTALL_DIR}
    LIBRARY DESTINATION ${NOLVA_PROGRAM_INSTALL_DIR})
set(nolva_program_files "")
foreach(program IN LISTS nolva_installed_programs)
    string(APPEND nolva_program_files "$<TARGET_FILE:${program}>;")
endforeach()
install(CODE "
    set(nolva_program_files \"${nolva_program_files}\")
    set(nolva_build_libraries \"${CMAKE_LIBRARY_OUTPUT_DIRECTORY}\")
    set(nolva_program_dir \"${NOLVA_PROGRAM_INSTALL_DIR}\")
")
install(CODE [[
    file(GET_RUNTIME_DEPENDENCIES
        LIBRARIES ${nolva_program_files}
        DIRECTORIES "${nolva_build_libraries}"
        RESOLVED_DEPENDENCIES_VAR nolva_resolved
        UNRESOLVED_DEPENDENCIES_VAR nolva_unresolved)
    set(nolva_libraries "")
    foreach(library IN LISTS nolva_resolved)
        get_filename_component(folder "${library}" DIRECTORY)
        if(folder STREQUAL nolva_build_libraries)
            list(APPEND nolva_libraries "${library}")
        endif()
    endforeach()
    foreach(name IN LISTS nolva_unresolved)
        if(EXISTS "${nolva_build_libraries}/${name}")
            message(FATAL_ERROR "The program's library ${name} was not resolved")
        endif()
    endforeach()
    file(INSTALL ${nolva_libraries}
        DESTINATION "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${nolva_program_dir}")
]])

# The legal notices, which the program opens from its own folder (made by ui/tools).
install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/3rdPartyLicenses/Software_Legal_Notices.pdf
    DESTINATION ${NOLVA_PROGRAM_INSTALL_DIR}/3rdPartyLicenses)

install(CODE [[
    set(nolva_bin "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
    file(MAKE_DIRECTORY "${nolva_bin}")
    message(STATUS "Installing: ${nolva_bin}/nolva-raid-manager")
    file(CREATE_LINK ../lib/nolva-raid-manager/nolva-raid-manager
        "${nolva_bin}/nolva-raid-manager" SYMBOLIC)
]])

# The rule is made from the device constants by a small program of this build.
add_executable(nolva-udev-rules ${CMAKE_CURRENT_LIST_DIR}/UdevRules.cpp)
nolva_target(nolva-udev-rules)
target_include_directories(nolva-udev-rules PRIVATE ${PROJECT_SOURCE_DIR}/device/hidlegend)
set(NOLVA_UDEV_RULES_FILE ${CMAKE_CURRENT_BINARY_DIR}/70-nolva-raid-manager.rules)
add_custom_command(OUTPUT ${NOLVA_UDEV_RULES_FILE}
    COMMAND nolva-udev-rules ${CMAKE_CURRENT_LIST_DIR}/70-nolva-raid-manager.rules.in
        ${NOLVA_UDEV_RULES_FILE}
    DEPENDS nolva-udev-rules ${CMAKE_CURRENT_LIST_DIR}/70-nolva-raid-manager.rules.in
    COMMENT "Generating 70-nolva-raid-manager.rules")
add_custom_target(nolva_udev_rules ALL DEPENDS ${NOLVA_UDEV_RULES_FILE})
install(FILES ${NOLVA_UDEV_RULES_FILE} DESTINATION ${NOLVA_UDEV_RULES_DIR})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/nolva-raid-manager.desktop
    DESTINATION share/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/nolva-raid-manager.svg
    DESTINATION share/icons/hicolor/scalable/apps)
