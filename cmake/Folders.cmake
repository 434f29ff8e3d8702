# Adds every source below the calling folder to a target.
function(fizzgrove_add_folder target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
endfunction()

# A program that holds the whole game and needs its assets.
function(fizzgrove_add_program target)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE fizzgrove_game fizzgrove_engine)
  add_dependencies(${target} assets tables)
endfunction()
