# The build-time assets under ":/resources/": fonts, icons, pictures and licences; and the window
# icon ":/nolva-lite-blue.ico". Included from ui/CMakeLists.txt; appends alias/path pairs to
# nolva_asset_entries.
#
# icons/ and images/ hold drawings served as they are; artwork/ holds the drawings that
# nolva-svg-render turns into the PNG, JPEG and GIF files the interface names.

set(nolva_assets_src ${CMAKE_CURRENT_LIST_DIR})
set(nolva_assets_out ${CMAKE_CURRENT_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${nolva_assets_out}/icons ${nolva_assets_out}/images
    ${nolva_assets_out}/fonts ${nolva_assets_out}/licenses ${nolva_assets_out}/preloader
    ${nolva_assets_out}/icon)

find_program(NOLVA_IMAGEMAGICK_CONVERT NAMES convert HINTS /usr/bin REQUIRED)

# Fonts: the ten Lato faces of the installed font package.
set(NOLVA_LATO_DIR /usr/share/fonts/truetype/lato CACHE PATH "Folder of the Lato font files")
foreach(face IN ITEMS Black BlackItalic Bold BoldItalic Hairline HairlineItalic Italic Light
                      LightItalic Regular)
    set(file Lato-${face}.ttf)
    if(NOT EXISTS ${NOLVA_LATO_DIR}/${file})
        message(FATAL_ERROR "The Lato face ${file} is missing from ${NOLVA_LATO_DIR} "
                            "(install fonts-lato)")
    endif()
    add_custom_command(OUTPUT ${nolva_assets_out}/fonts/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${NOLVA_LATO_DIR}/${file} ${nolva_assets_out}/fonts/${file}
        DEPENDS ${NOLVA_LATO_DIR}/${file}
        VERBATIM)
    list(APPEND nolva_asset_entries resources/fonts/${file} ${nolva_assets_out}/fonts/${file})
endforeach()

# Licences: Qt's notice followed by the LGPL-3 text, and the font licence.
set(nolva_lgpl3 /usr/share/common-licenses/LGPL-3)
set(nolva_lato_licence /usr/share/doc/fonts-lato/copyright)
foreach(file IN ITEMS ${nolva_lgpl3} ${nolva_lato_licence})
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "The licence text ${file} is missing")
    endif()
endforeach()
add_custom_command(OUTPUT ${nolva_assets_out}/licenses/qt_en.txt
    COMMAND ${CMAKE_COMMAND} -E cat ${nolva_assets_src}/licenses/qt_en_notice.txt ${nolva_lgpl3}
            > ${nolva_assets_out}/licenses/qt_en.txt
    DEPENDS ${nolva_assets_src}/licenses/qt_en_notice.txt ${nolva_lgpl3})
add_custom_command(OUTPUT ${nolva_assets_out}/licenses/Lato_OFL.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${nolva_lato_licence} ${nolva_assets_out}/licenses/Lato_OFL.txt
    DEPENDS ${nolva_lato_licence}
    VERBATIM)
list(APPEND nolva_asset_entries
    resources/licenses/qt_en.txt ${nolva_assets_out}/licenses/qt_en.txt
    resources/licenses/Lato_OFL.txt ${nolva_assets_out}/licenses/Lato_OFL.txt)

# Drawings served as they are.
foreach(folder IN ITEMS icons images)
    file(GLOB drawings CONFIGURE_DEPENDS RELATIVE ${nolva_assets_src}/${folder}
        ${nolva_assets_src}/${folder}/*.svg)
    list(SORT drawings)
    foreach(file IN LISTS drawings)
        list(APPEND nolva_asset_entries resources/${folder}/${file}
                                        ${nolva_assets_src}/${folder}/${file})
    endforeach()
endforeach()

# Rendered drawings: <folder/output> <artwork drawing> <width> <height>. Maps are drawn at the
# size of the enclosure-map control, so that each bay's outline lies under its marker.
set(nolva_rendered
    icons/Drive_spare.png                       Drive_spare               70  48
    icons/sidebar_arrow_15x15.png               sidebar_arrow             15  15
    images/device_8tarn_TBT2.jpg                front_8tarn              340 400
    images/device_5tarn_TBT2_3Qtr.jpg           front_5tarn              340 400
    images/device_Nolva_6tarn.jpg               front_6tarn              340 400
    images/device_Nolva_12tarn.jpg              front_12tarn             340 400
    images/device_Nolva_Wendrel.jpg             front_2tarn              340 400
    images/device_Nolva_2tarn_RAID.png          front_2tarn              340 400
    images/device_Nolva_TundroRaidPro.png       front_TundroRaidPro      340 400
    images/device_Nolva_TundroRaidShuttle.png   front_TundroRaidShuttle  340 400
    images/map_5tarn.png                        map_5tarn                134 168
    images/map_8tarn.png                        map_8tarn                240 172
    images/map_Cendra.png                       map_Cendra               124 164
    images/map_Torvu.png                        map_Torvu                 74 200
    images/map_Wendrel.png                      map_Wendrel              164 109
    images/map_2tarn_RAID.png                   map_2tarn_RAID           164 121
    images/pict_TundroRaidPro.png               pict_TundroRaidPro       200 142
    images/pict_TundroRaidShuttle.png           pict_TundroRaidShuttle   200 142
    images/Korvel_back_side.png                 back_button              400 250
    images/Korvel_with_marked_power.png         back_button_marked       400 250
    images/Wendrel_TBT3.png                     back_button              400 250
    images/Wendrel_with_marked_power.png        back_button_marked       400 250
    images/2tarn_Dock_Dunmarrow.png             back_button              400 250
    images/2tarn_Dock_Dunmarrow_with_marked_power.png back_button_marked 400 250
    images/reset_tundroRaidPro.png              back_pin_marked          400 250
    images/reset_tundroRaidPro_accepted.png     back_pin_accepted        400 250
    images/MacOSVenturaPermissionRequest.png    permission_request       440 300
)
# The renderer is an instrumented program in sanitizer builds; Qt's own caches are not leaks.
set(nolva_render ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
    $<TARGET_FILE:nolva-svg-render>)
while(nolva_rendered)
    list(POP_FRONT nolva_rendered output drawing width height)
    add_custom_command(OUTPUT ${nolva_assets_out}/${output}
        COMMAND ${nolva_render} ${nolva_assets_src}/artwork/${drawing}.svg
                ${nolva_assets_out}/${output} ${width} ${height}
        DEPENDS nolva-svg-render ${nolva_assets_src}/artwork/${drawing}.svg
        VERBATIM)
    list(APPEND nolva_asset_entries resources/${output} ${nolva_assets_out}/${output})
endwhile()

# The program's window icon ":/nolva-lite-blue.ico": one drawing at the sizes window managers and
# task bars ask for, assembled into an icon file.
set(nolva_icon_sizes 16 24 32 48 64 128)
set(nolva_icon_frames "")
set(nolva_icon_commands "")
foreach(size IN LISTS nolva_icon_sizes)
    set(frame ${nolva_assets_out}/icon/nolva-lite-blue-${size}.png)
    list(APPEND nolva_icon_frames ${frame})
    list(APPEND nolva_icon_commands COMMAND ${nolva_render}
         ${nolva_assets_src}/artwork/nolva-lite-blue.svg ${frame} ${size} ${size})
endforeach()
add_custom_command(OUTPUT ${nolva_assets_out}/nolva-lite-blue.ico
    ${nolva_icon_commands}
    COMMAND ${NOLVA_IMAGEMAGICK_CONVERT} ${nolva_icon_frames} ${nolva_assets_out}/nolva-lite-blue.ico
    DEPENDS nolva-svg-render ${nolva_assets_src}/artwork/nolva-lite-blue.svg
    VERBATIM)
list(APPEND nolva_asset_entries nolva-lite-blue.ico ${nolva_assets_out}/nolva-lite-blue.ico)

# The busy indicator: twelve turned frames of one drawing, assembled into a looping GIF.
set(nolva_preloader_frames "")
foreach(i RANGE 11)
    string(LENGTH "${i}" digits)
    if(digits EQUAL 1)
        set(i 0${i})
    endif()
    list(APPEND nolva_preloader_frames ${nolva_assets_out}/preloader/frame${i}.png)
endforeach()
add_custom_command(OUTPUT ${nolva_assets_out}/icons/preloader.gif
    COMMAND ${nolva_render} --frames 12 ${nolva_assets_src}/artwork/preloader.svg
            ${nolva_assets_out}/preloader/frame 48
    COMMAND ${NOLVA_IMAGEMAGICK_CONVERT} -delay 8 -loop 0 -dispose Background
            ${nolva_preloader_frames} ${nolva_assets_out}/icons/preloader.gif
    DEPENDS nolva-svg-render ${nolva_assets_src}/artwork/preloader.svg
    VERBATIM)
list(APPEND nolva_asset_entries resources/icons/preloader.gif
                                ${nolva_assets_out}/icons/preloader.gif)
