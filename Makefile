# The two commands of the README. Both install what is missing first (Debian/Ubuntu, apt-get).
BUILD      ?= build
ASAN_BUILD ?= build-asan
WIN_BUILD  ?= build-mingw
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps configure build run test test-main test-asan test-fuzz test-windows test-wine clean

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash tools/run.sh $(BUILD)

.PHONY: install package
PREFIX ?= /usr/local

# The programs, the shipped catalogues, the menu entry, the icon and the README under PREFIX (DESTDIR
# is honoured for staging).
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A .deb (build/package/quillmark_VERSION_ARCH.deb) with its dependencies found by dpkg-shlibdeps.
package: build
	cpack --config $(BUILD)/CPackConfig.cmake -B $(BUILD)/package

# The main suite last, so its summary closes the output.
test: test-windows test-wine test-asan test-fuzz test-main

test-main: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The core tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLMARK_CORE_ONLY=ON -DQUILLMARK_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# The file readers and client-file decoders under libFuzzer (clang, ASan + UBSan), a short run each.
test-fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLMARK_CORE_ONLY=ON -DQUILLMARK_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS)

# The Windows keystroke back end, cross-compiled with mingw-w64.
test-windows: deps
	@bash tools/build-windows-backend.sh $(WIN_BUILD)

# The Windows back end typing into the Windows client stand-in under wine, on a private X session, in
# a wine prefix made fresh in $(WIN_BUILD). First: the runner must fail when wine cannot start.
test-wine: test-windows
	@bash tools/win-e2e/check-wine-cannot-start.sh $(WIN_BUILD)
	@bash tools/run-under-xvfb.sh bash tools/win-e2e/run-under-wine.sh $(WIN_BUILD) $(WIN_BUILD)/win-e2e-tests.exe

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WIN_BUILD)
