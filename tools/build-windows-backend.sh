#!/usr/bin/env bash
# Cross-compiles the Windows keystroke back end with mingw-w64 and links it, with the console code it
# types through, into tools/win-typing-smoke: proof that it compiles and links against user32 without a
# Windows machine. Usage: tools/build-windows-backend.sh BUILD_DIR
set -euo pipefail

build_dir=${1:?usage: $0 BUILD_DIR}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cxx=${MINGW_CXX:-x86_64-w64-mingw32-g++}
objdump=${MINGW_OBJDUMP:-x86_64-w64-mingw32-objdump}

command -v "$cxx" >/dev/null || { echo "$cxx not found (Debian: g++-mingw-w64-x86-64)" >&2; exit 1; }

sources=(
  src/platform/win32/Win32WindowSystem.cpp
  src/core/console/SendKeys.cpp
  src/core/console/CommandSender.cpp
  src/core/text/Trim.cpp
  tools/win-typing-smoke/main.cpp
)
flags=(-std=c++20 -O2 -Wall -Wextra -Wpedantic -Wshadow -Werror -I"$root/src/core" -I"$root/src/platform")

mkdir -p "$build_dir/obj"
objects=()
for source in "${sources[@]}"; do
  object="$build_dir/obj/$(echo "${source%.cpp}" | tr / _).o"
  echo "  CXX $source"
  "$cxx" "${flags[@]}" -c "$root/$source" -o "$object"
  objects+=("$object")
done

exe="$build_dir/win-typing-smoke.exe"
echo "  LD  $exe"
# Static runtime: the program runs on a bare Windows machine without the mingw DLLs beside it.
"$cxx" -static -o "$exe" "${objects[@]}" -luser32

# An empty #ifdef would compile and link too; make sure the user32 calls really made it in.
imports=$("$objdump" -p "$exe")
for symbol in EnumWindows GetWindowTextA SetForegroundWindow GetForegroundWindow VkKeyScanExA SendInput; do
  grep -q "\b$symbol\b" <<<"$imports" || { echo "$exe does not import $symbol" >&2; exit 1; }
done
echo "OK: $exe links against user32"
