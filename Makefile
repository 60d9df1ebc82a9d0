# Thin wrapper over the CMake presets. Each command first installs the missing Debian
# packages of its own use (scripts/install-deps.sh): `make run` only what z needs, then builds
# z alone and starts it; `make test` everything, then builds and runs every test.
.PHONY: all deps build run test sanitize clang bench bench-showing fuzz web bench-web format tidy install deb clean

all: build

# What every use needs, as CI does.
deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default

# The program alone, in a build of its own without the tests.
run:
	@bash scripts/install-deps.sh run
	cmake --preset run
	cmake --build --preset run --target z
	./build/run/apps/z

test: build
	ctest --preset default

sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

# The program and its tests built by clang, every warning an error; then the tests run.
clang: deps
	cmake --preset clang
	cmake --build --preset clang
	ctest --preset clang

bench: build
	./build/default/bench/z-bench
	bash bench/window_rate.sh build/default/apps/z build/default/apps/z-render

# What showing the picture costs (CPU of z and of the X server, memory) beside qix, about
# two and a half minutes.
bench-showing: build
	bash bench/showing_cost.sh build/default/apps/z

fuzz: deps
	bash scripts/run-fuzzers.sh

# The browser build: build/web/index.html with z.js and z.wasm (open it through a web server,
# e.g. `python3 -m http.server -d build/web -b 127.0.0.1`). Its icons and the gallery's
# pictures come from the native build's tools, made by the program's own build (preset run).
web:
	@bash scripts/install-deps.sh web
	cmake --preset run
	cmake --build --preset run --target icons z-render
	cmake --preset web -DZ_WEB_ICONS=$(CURDIR)/build/run/data/icons \
	  -DZ_WEB_RENDER=$(CURDIR)/build/run/apps/z-render
	cmake --build --preset web

# Generation steps a second in the browser beside z-render, measured in one go.
bench-web: build web
	node tests/web/bench.mjs build/web build/default/apps/z-render

# make install PREFIX=/usr/local (the default), honouring DESTDIR for staged installs.
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install build/default --prefix "$(PREFIX)"

# The Debian package, built from a clean copy of the sources into build/deb.
deb: deps
	bash scripts/build-deb.sh build/deb

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# Every source the native build compiles (the browser backend is emscripten's alone).
tidy: build
	bash scripts/run-tidy.sh build/default

clean:
	rm -rf build
