# One INTERFACE target carries the settings every target of the project shares.
add_library(quillmark_settings INTERFACE)
target_compile_features(quillmark_settings INTERFACE cxx_std_20)
if(MSVC)
  target_compile_options(quillmark_settings INTERFACE /W4 /permissive-)
else()
  target_compile_options(quillmark_settings INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
endif()
# Qt: no implicit conversions between QString and 8-bit text. Server files are bytes and the
# conversion at the widget boundary must be written out (Latin-1) every time.
target_compile_definitions(quillmark_settings INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING)

option(QUILLMARK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(QUILLMARK_SANITIZE)
  target_compile_options(quillmark_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(quillmark_settings INTERFACE -fsanitize=address,undefined)
endif()

# Fuzzing: every library is built with coverage instrumentation and the sanitizers; the fuzz targets add
# libFuzzer's main (fuzz/CMakeLists.txt).
if(QUILLMARK_FUZZ)
  target_compile_options(quillmark_settings INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(quillmark_settings INTERFACE -fsanitize=address,undefined)
endif()
