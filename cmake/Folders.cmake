# Adds every source below the calling folder, or below its given subfolder, to a target. Each subfolder is compiled as one
# unit: a file costs two seconds before its first line, for the templates that the engine's headers use. Private names
# must therefore differ within a subfolder.
function(fizzgrove_add_folder target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARGN}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/(main\\.cpp$|programs/)")
  if(NOT FIZZGROVE_UNITY)
    target_sources(${target} PRIVATE ${sources})
    return()
  endif()

  set(units)
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    cmake_path(GET relative PARENT_PATH folder)
    string(REPLACE "/" "_" unit ${folder})
    string(REGEX REPLACE "^(src|tests)/" "" include ${relative})
    string(APPEND ${unit}_text "#include \"${include}\"\n")
    list(APPEND units ${unit})
  endforeach()
  list(REMOVE_DUPLICATES units)
  foreach(unit ${units})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/units/${unit}.cpp CONTENT "${${unit}_text}" @ONLY)
    target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/units/${unit}.cpp)
  endforeach()
endfunction()

# A program that holds the whole game and needs its assets.
function(fizzgrove_add_program target)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE fizzgrove_game fizzgrove_engine)
  add_dependencies(${target} assets tables)
endfunction()
