#!/usr/bin/env bash
# Cross-compiles the Windows keystroke back end with mingw-w64 and links, each with the console code it
# types through:
#   win-typing-smoke.exe    the console check of the back end on a Windows desktop
#   client-standin.exe      the Windows form of the game-client stand-in (plain user32)
#   win-e2e-tests.exe       the end-to-end tests of the back end (GoogleTest), run under wine by
#                           tools/win-e2e/run-under-wine.sh
#   win-typing-measure.exe  typing accuracy and speed into the stand-in
# and checks that the back end really imports user32: proof that it compiles and links without a
# Windows machine. Usage: tools/build-windows-backend.sh BUILD_DIR
set -euo pipefail

build_dir=${1:?usage: $0 BUILD_DIR}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The POSIX thread model: GoogleTest needs std::mutex, which the win32 model's libstdc++ lacks.
cxx=${MINGW_CXX:-x86_64-w64-mingw32-g++-posix}
objdump=${MINGW_OBJDUMP:-x86_64-w64-mingw32-objdump}
gtest_root=${GTEST_SOURCE_DIR:-/usr/src/googletest/googletest}

command -v "$cxx" >/dev/null || { echo "$cxx not found (Debian: g++-mingw-w64-x86-64-posix)" >&2; exit 1; }
[ -f "$gtest_root/src/gtest-all.cc" ] || { echo "GoogleTest sources not found in $gtest_root (Debian: libgtest-dev)" >&2; exit 1; }

flags=(-std=c++20 -O2 -Wall -Wextra -Wpedantic -Wshadow -Werror -I"$root/src/core" -I"$root/src/platform"
       -I"$root/tools/typing-measure" -I"$root/tools/client-standin"
       -isystem "$gtest_root/include")
mkdir -p "$build_dir/obj"

# Compiles one source (relative to the repository, or absolute) and prints its object's path. Runs in a
# command substitution, where set -e does not reach: each failure returns explicitly.
compile() {
  local source=$1; shift
  local path=$source
  [[ $path = /* ]] || path="$root/$source"
  local object
  object="$build_dir/obj/$(echo "${source%.cc}" | sed 's/\.cpp$//; s|^/||' | tr / _).o"
  echo "  CXX $source" >&2
  "$cxx" "${flags[@]}" "$@" -c "$path" -o "$object" || return 1
  echo "$object"
}

# GoogleTest itself, once per build folder: its sources do not change with ours.
compile_gtest() {
  local name=$1 object="$build_dir/obj/gtest_$1.o"
  if [ ! -f "$object" ]; then
    echo "  CXX $gtest_root/src/$name.cc" >&2
    "$cxx" -std=c++20 -O1 -w -I"$gtest_root/include" -I"$gtest_root" -c "$gtest_root/src/$name.cc" -o "$object" ||
      { rm -f "$object"; return 1; }
  fi
  echo "$object"
}

# Static runtime: each program runs on a bare Windows machine without the mingw DLLs beside it.
link() {
  local exe="$build_dir/$1"; shift
  echo "  LD  $exe" >&2
  "$cxx" -static -o "$exe" "$@"
}

# Every object is assigned on a line of its own, so that set -e stops the script at a failed compile.
backend=()
for source in src/platform/win32/Win32WindowSystem.cpp src/core/console/SendKeys.cpp \
              src/core/console/CommandSender.cpp src/core/text/Trim.cpp; do
  object=$(compile "$source")
  backend+=("$object")
done
e2e=()
for source in tools/win-e2e/ChildProcess.cpp tools/win-e2e/StandIn.cpp; do
  object=$(compile "$source")
  e2e+=("$object")
done
smoke=$(compile tools/win-typing-smoke/main.cpp)
standin=$(compile tools/client-standin/win32-main.cpp -municode)
tests=$(compile tools/win-e2e/KeystrokesUnderWineTest.cpp)
measure=$(compile tools/win-e2e/MeasureTyping.cpp)
gtest=$(compile_gtest gtest-all)
gtest_main=$(compile_gtest gtest_main)

link win-typing-smoke.exe "${backend[@]}" "$smoke" -luser32
link client-standin.exe "$standin" -municode -luser32 -lgdi32
link win-e2e-tests.exe "${backend[@]}" "${e2e[@]}" "$tests" "$gtest" "$gtest_main" -luser32
link win-typing-measure.exe "${backend[@]}" "${e2e[@]}" "$measure" -luser32

# An empty #ifdef would compile and link too; make sure the user32 calls really made it in.
exe="$build_dir/win-typing-smoke.exe"
imports=$("$objdump" -p "$exe")
for symbol in EnumWindows GetWindowTextA SetForegroundWindow GetForegroundWindow VkKeyScanExA SendInput; do
  grep -q "\b$symbol\b" <<<"$imports" || { echo "$exe does not import $symbol" >&2; exit 1; }
done
echo "OK: $exe links against user32"
