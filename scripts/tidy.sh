#!/usr/bin/env bash
# Runs clang-tidy over the game's units and the server, or over those whose path holds the given text.
set -euo pipefail
cd "$(dirname "$0")/.."
tidy=$(command -v clang-tidy-16 || echo clang-tidy)
# The build's own commands name a precompiled header that only g++ can read.
read -r -a libraries < <(pkg-config --cflags sdl2 libcurl libavformat cpp-httplib)
find build/units/src_*.cpp src/app/main.cpp server -name '*.cpp' | grep -F -- "${1:-}" |
  xargs -P "${JOBS:-$(nproc)}" -I{} "$tidy" --quiet --config-file=.clang-tidy {} -- -std=c++20 -w -Isrc -Iserver -include Precompiled.h \
    -DGLM_FORCE_CTOR_INIT -DFIZZGROVE_VERSION='""' -DDEFAULT_ASSETS_DIR='""' "${libraries[@]}"
