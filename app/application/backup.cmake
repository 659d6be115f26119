# The adapter-settings backup (included by this folder's CMakeLists.txt).
target_sources(nolva_application PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/SaveRestoreSettingsManager.h
    ${CMAKE_CURRENT_LIST_DIR}/SaveRestoreSettingsManager.cpp)
