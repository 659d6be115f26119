# The catalogues: the program's own texts under ":/translations/<locale>.qm" (lrelease of the
# <locale>.ts files here) and Qt's texts under ":/qt_translations/<locale>.qm" (lconvert merges the
# installed qtbase_, qtdeclarative_ and qtquickcontrols_ catalogues of the language). Included
# from ui/CMakeLists.txt; appends alias/path pairs to nolva_asset_entries.
#
# The `nolva_lupdate` target refreshes the .ts files from the sources of guicore/, app/, models/,
# services/ and ui/ (C++ and QML, tests excluded), dropping texts no source holds any more, then
# fills them from the translation table (table.txt, through catalogues.py).

find_package(Qt5 5.15 REQUIRED COMPONENTS LinguistTools)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
get_target_property(nolva_lconvert Qt5::lconvert IMPORTED_LOCATION)

set(NOLVA_LOCALES cs_CZ de_DE en_US es_ES fr_FR it_IT ja_JP nl_NL pl_PL pt_BR ru_RU zh_CN zh_TW)
# Locales whose Qt catalogue stays empty (fewer than 32 bytes, so the language list skips it).
set(nolva_empty_qt_locales en_US nl_NL)
set(NOLVA_QT_TRANSLATIONS_DIR /usr/share/qt5/translations CACHE PATH
    "Folder of Qt's own installed catalogues")

set(nolva_ts_dir ${CMAKE_CURRENT_LIST_DIR})
set(nolva_qm_out ${CMAKE_CURRENT_BINARY_DIR}/translations)
file(MAKE_DIRECTORY ${nolva_qm_out}/app ${nolva_qm_out}/qt)

# An empty catalogue (no language, no messages): lconvert writes it as the bare 16-byte header.
set(nolva_empty_ts ${nolva_qm_out}/empty.ts)
file(WRITE ${nolva_empty_ts}.new
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\"/>\n")
file(COPY_FILE ${nolva_empty_ts}.new ${nolva_empty_ts} ONLY_IF_DIFFERENT)

set(nolva_ts_files "")
foreach(locale IN LISTS NOLVA_LOCALES)
    set(ts ${nolva_ts_dir}/${locale}.ts)
    list(APPEND nolva_ts_files ${ts})
    add_custom_command(OUTPUT ${nolva_qm_out}/app/${locale}.qm
        COMMAND Qt5::lrelease -silent ${ts} -qm ${nolva_qm_out}/app/${locale}.qm
        DEPENDS ${ts}
        VERBATIM)
    list(APPEND nolva_asset_entries translations/${locale}.qm ${nolva_qm_out}/app/${locale}.qm)

    # Qt's catalogues for the locale, by full name (pt_BR, zh_CN) or by language (de).
    set(parts "")
    if(NOT locale IN_LIST nolva_empty_qt_locales)
        string(REGEX REPLACE "_.*" "" language ${locale})
        foreach(module IN ITEMS qtbase qtdeclarative qtquickcontrols)
            foreach(name IN ITEMS ${locale} ${language})
                set(file ${NOLVA_QT_TRANSLATIONS_DIR}/${module}_${name}.qm)
                if(EXISTS ${file})
                    list(APPEND parts ${file})
                    break()
                endif()
            endforeach()
        endforeach()
        if(NOT parts)
            message(FATAL_ERROR "No Qt catalogue for ${locale} in ${NOLVA_QT_TRANSLATIONS_DIR} "
                                "(install qttranslations5-l10n)")
        endif()
    endif()
    if(parts)
        set(inputs ${parts})
    else()
        set(inputs -if ts -i ${nolva_empty_ts})
        set(parts ${nolva_empty_ts})
    endif()
    add_custom_command(OUTPUT ${nolva_qm_out}/qt/${locale}.qm
        COMMAND ${nolva_lconvert} -of qm -o ${nolva_qm_out}/qt/${locale}.qm ${inputs}
        DEPENDS ${parts}
        VERBATIM)
    list(APPEND nolva_asset_entries qt_translations/${locale}.qm ${nolva_qm_out}/qt/${locale}.qm)
endforeach()

# Translation sources: every C++ and QML file of the interface's layers, tests left out.
set(nolva_tr_sources "")
foreach(folder IN ITEMS foundation guicore app catalogue models services ui)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
        ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.qml
        ${PROJECT_SOURCE_DIR}/${folder}/*.js)
    list(FILTER files EXCLUDE REGEX "/tests/")
    list(APPEND nolva_tr_sources ${files})
endforeach()
list(SORT nolva_tr_sources)
list(JOIN nolva_tr_sources "\n" text)
file(WRITE ${nolva_qm_out}/sources.lst.new "${text}\n")
file(COPY_FILE ${nolva_qm_out}/sources.lst.new ${nolva_qm_out}/sources.lst ONLY_IF_DIFFERENT)
get_target_property(nolva_lupdate Qt5::lupdate IMPORTED_LOCATION)
add_custom_target(nolva_lupdate
    COMMAND ${nolva_lupdate} -silent -locations none -no-obsolete -disable-heuristic similartext
        -disable-heuristic number @${nolva_qm_out}/sources.lst -ts ${nolva_ts_files}
    COMMAND ${Python3_EXECUTABLE} ${nolva_ts_dir}/catalogues.py fill --lconvert ${nolva_lconvert}
        ${nolva_ts_files}
    COMMENT "Refreshing the catalogues in ui/translations from the sources and the table"
    VERBATIM)

# The catalogue check: lupdate into a copy must find every text of the sources translated, each
# team translation still marked unfinished and "unreviewed".
if(NOLVA_TESTS)
    nolva_add_test(ui_catalogues LABEL ui
        COMMAND ${Python3_EXECUTABLE} ${nolva_ts_dir}/catalogues.py check --lupdate ${nolva_lupdate}
            --sources ${nolva_qm_out}/sources.lst ${nolva_ts_files})
    nolva_add_test(ui_catalogue_check_faults LABEL ui
        COMMAND ${Python3_EXECUTABLE} ${nolva_ts_dir}/tests/catalogue_check_test.py ${nolva_lupdate}
            ${nolva_qm_out}/sources.lst ${nolva_ts_files})
endif()
