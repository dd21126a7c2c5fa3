# Gathers the packaged fonts in one folder, which every app and the tests take theirs from.

set(WYRM_FONTS_DIR ${CMAKE_BINARY_DIR}/fonts)

foreach(font
        truetype/vollkorn/Vollkorn-Black.ttf
        opentype/linux-libertine/LinLibertine_RB.otf
        truetype/averia-gwf/AveriaSansGWF-Regular.ttf
        truetype/averia-gwf/AveriaSansGWF-Bold.ttf
        truetype/ttf-bitstream-vera/VeraMono.ttf
        truetype/ttf-bitstream-vera/VeraMoBd.ttf
        truetype/liberation/LiberationSans-Regular.ttf
        truetype/liberation/LiberationSans-Bold.ttf)
    get_filename_component(name ${font} NAME)
    configure_file(/usr/share/fonts/${font} ${WYRM_FONTS_DIR}/${name} COPYONLY)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/content/fonts/fonts.xml ${WYRM_FONTS_DIR}/fonts.xml COPYONLY)
