set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_SANITIZE "-Og -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer")
# Everything is instrumented for coverage; only the fuzz targets link libFuzzer's own main.
set(CMAKE_CXX_FLAGS_FUZZ
    "-O1 -g1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer")

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# Sources that are compiled as one unit look like headers to this warning.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
# g++ 12 raises these inside the standard library's own strings and vectors.
add_compile_options("$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-maybe-uninitialized;-Wno-stringop-overflow>")
add_compile_options("$<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overread;-Wno-array-bounds>")
# Reel and discount arithmetic must round alike on every processor.
add_compile_options(-ffp-contract=off)
# An index out of range stops the program instead of corrupting it.
add_compile_definitions($<$<NOT:$<CONFIG:Release>>:_GLIBCXX_ASSERTIONS>)
# The debug build checks more of the game as it runs, and logs what it finds.
add_compile_definitions($<$<CONFIG:Debug>:FIZZGROVE_DEBUG>)
if(FIZZGROVE_WERROR)
  add_compile_options(-Werror)
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)
