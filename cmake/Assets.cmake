# Assembles share/fizzgrove in the build folder, where the programs look for it: pictures are rendered, and what is used
# as it stands is linked, so that a changed layout needs no build.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_PROGRAM rsvg-convert REQUIRED)

set(asset_source ${PROJECT_SOURCE_DIR}/assets)
set(asset_output ${PROJECT_BINARY_DIR}/share/fizzgrove)
set(asset_install ${CMAKE_INSTALL_DATADIR}/fizzgrove)
file(MAKE_DIRECTORY ${asset_output}/fonts ${asset_output}/resources)

foreach(folder layouts sounds texts help)
  file(CREATE_LINK ${asset_source}/${folder} ${asset_output}/${folder} SYMBOLIC)
  install(DIRECTORY ${asset_source}/${folder} DESTINATION ${asset_install})
endforeach()
file(CREATE_LINK ${asset_source}/settings.json ${asset_output}/settings.json SYMBOLIC)
install(FILES ${asset_source}/settings.json DESTINATION ${asset_install})

file(GLOB_RECURSE resources CONFIGURE_DEPENDS RELATIVE ${asset_source} ${asset_source}/resources/*)
foreach(resource ${resources})
  configure_file(${asset_source}/${resource} ${asset_output}/${resource} COPYONLY)
endforeach()

foreach(font Quicksand-Bold NanumSquareRoundB DroidSansFallbackFull)
  find_file(FONT_${font} ${font}.ttf REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES truetype/quicksand truetype/nanum truetype/droid TTF)
  file(CREATE_LINK ${FONT_${font}} ${asset_output}/fonts/${font}.ttf SYMBOLIC)
  install(FILES ${FONT_${font}} DESTINATION ${asset_install}/fonts)
endforeach()

file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${asset_source}/art/*)
set(art_script ${PROJECT_SOURCE_DIR}/scripts/build_art.py)
add_custom_command(
  OUTPUT ${asset_output}/art/index.txt
  COMMAND Python3::Interpreter ${art_script} ${asset_source}/art ${asset_output}/art ${PROJECT_BINARY_DIR}/art-stamps.json
  DEPENDS ${art_script} ${art_sources}
  COMMENT "Rendering the pictures")
add_custom_target(assets ALL DEPENDS ${asset_output}/art/index.txt)
install(DIRECTORY ${asset_output}/art ${asset_output}/resources DESTINATION ${asset_install})

add_custom_target(build_texts
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DOUTPUT=${asset_output}/resources -DVERSION=${PROJECT_VERSION}
          -P ${PROJECT_SOURCE_DIR}/cmake/BuildTexts.cmake
  COMMENT "Writing the build texts")
add_dependencies(assets build_texts)

install(FILES ${asset_source}/desktop/fizzgrove.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${asset_output}/art/ui/app_icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME fizzgrove.png)
