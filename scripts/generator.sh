# shellcheck shell=bash
# Sourced by the build scripts. A new build folder is made for Ninja, which runs the whole build as one graph and
# spends about a sixth less processor time than CMake's recursive makefiles; a folder made before keeps the
# generator it was made with, as CMake will not change it.
#   cmake_generator FOLDER    prints the generator option for FOLDER, or nothing
cmake_generator() {
  if [ ! -f "$1/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    echo "-GNinja"
  fi
}
