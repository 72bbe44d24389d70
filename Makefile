# The two set-up commands: `make run` and `make test`. Both install what is
# missing first, so they work on a fresh Debian machine.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
SOURCES := $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h' 2>/dev/null)

.PHONY: deps deps-test deps-package deps-web web web-dist web-serve test-web configure build run bench test test-zonder-cups test-sanitizers fuzz fuzz-build fuzz-opbouw fuzz-kort package test-package format format-check clean

# What each purpose needs, and no more: `make run` never pulls in the tools
# of the tests or of packaging.
deps:
	@bash scripts/install-deps.sh run
deps-test:
	@bash scripts/install-deps.sh test
deps-package:
	@bash scripts/install-deps.sh package
deps-web:
	@bash scripts/install-deps.sh web

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR)

# The program alone: the tests and the benchmarks wait for make test and make
# bench, which build everything.
run: configure
	cmake --build $(BUILD_DIR) --target versleping
	./$(BUILD_DIR)/app/versleping

# Start-up beside a bare Qt window (RUNS sets the number of runs of each),
# offscreen and under Xvfb,
# then the section search, then the web page beside an empty page.
bench: build web-dist deps-test
	./$(BUILD_DIR)/bench/startmeting $(RUNS)
	@echo
	xvfb-run -a -s "-screen 0 1280x720x24" ./$(BUILD_DIR)/bench/startmeting $(RUNS) --x11
	@echo
	./$(BUILD_DIR)/bench/zoekmeting
	@echo
	./$(BUILD_DIR)/bench/werkmeting $(RUNS)
	@echo
	/usr/bin/python3 bench/paginameting.py $(SITE) $(RUNS)
	@echo
	/usr/bin/python3 bench/toetsmeting.py $(SITE) $(RUNS)
	@echo
	/usr/bin/python3 bench/werkmeting.py $(SITE) $(RUNS)
	@echo
	cd web/tests && npm ci --no-audit --no-fund --silent
	node bench/motorenmeting.mjs $(SITE) $(RUNS)
	@echo
	/usr/bin/python3 bench/draadmeting.py $(WEB_DIR)/versleping-web-$(VERSIE).tar.gz
	@echo
	cd bench/lighthouse && npm ci --no-audit --no-fund --silent
	/usr/bin/python3 bench/lighthousemeting.py $(WEB_DIR)/versleping-web-$(VERSIE).tar.gz

test: deps-test
	$(MAKE) build format-check test-zonder-cups test-sanitizers fuzz-kort test-package test-web
	ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel 2

# The whole suite again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer: the first report stops the test that made it.
SANITIZER_OPTIES := ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp
test-sanitizers: deps-test
	cmake -S . -B $(BUILD_DIR)-sanitizers -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DVERSLEPING_SANITIZERS=ON -DVERSLEPING_BENCH=OFF
	cmake --build $(BUILD_DIR)-sanitizers
	$(SANITIZER_OPTIES) ctest --test-dir $(BUILD_DIR)-sanitizers --output-on-failure --parallel 2 -E '^(installatie|pakket)$$'

# The fuzz targets, built with Clang. `make fuzz SECONDS=600` runs the
# calculators' for as long as given, keeping what it learns in
# build-fuzz/corpus, and `make fuzz-opbouw` the build-up's; `make test` runs
# a short, fixed number of inputs of each.
SECONDS ?= 60
FUZZ_DIR := $(BUILD_DIR)-fuzz
fuzz-build: deps-test
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DVERSLEPING_FUZZ=ON
	cmake --build $(FUZZ_DIR) --target rekenen_fuzz opbouw_fuzz werk_fuzz

fuzz: fuzz-build
	mkdir -p $(FUZZ_DIR)/corpus
	$(FUZZ_DIR)/tests/fuzz/rekenen_fuzz -max_total_time=$(SECONDS) -artifact_prefix=$(FUZZ_DIR)/ \
		$(FUZZ_DIR)/corpus tests/fuzz/corpus

fuzz-opbouw: fuzz-build
	mkdir -p $(FUZZ_DIR)/opbouw
	$(FUZZ_DIR)/tests/fuzz/opbouw_fuzz -max_total_time=$(SECONDS) -timeout=10 \
		-artifact_prefix=$(FUZZ_DIR)/ $(FUZZ_DIR)/opbouw tests/fuzz/opbouw

fuzz-kort: fuzz-build
	@bash scripts/fuzz-kort.sh $(FUZZ_DIR)/tests/fuzz/rekenen_fuzz tests/fuzz/corpus 100000 \
		"the calculators' input"
	@bash scripts/fuzz-kort.sh $(FUZZ_DIR)/tests/fuzz/opbouw_fuzz tests/fuzz/opbouw 100 \
		"the build-up's choices" 10
	@bash scripts/fuzz-kort.sh $(FUZZ_DIR)/tests/fuzz/werk_fuzz tests/fuzz/werken 20000 \
		"a job's file and link"

# The build for systems without CUPS (Windows, macOS), which prints through
# Qt's own printer path: the program and the tests that print or write the
# plan, built and run here too; the rest of it is the same as the main build.
leeg :=
spatie := $(leeg) $(leeg)
PRINTTESTS := venster_test knoppen_test printen_test terugzien_test plan_test afdrukwacht_test \
	opdrachtregel_test
test-zonder-cups: deps-test
	cmake -S . -B $(BUILD_DIR)-zonder-cups -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DVERSLEPING_CUPS=OFF -DVERSLEPING_BENCH=OFF
	cmake --build $(BUILD_DIR)-zonder-cups --target versleping $(PRINTTESTS)
	ctest --test-dir $(BUILD_DIR)-zonder-cups --output-on-failure --parallel 2 \
		-R '^($(subst $(spatie),|,$(strip $(PRINTTESTS))))$$'

# The Debian package, built as Debian builds its own: with the hardening
# flags of dpkg-buildflags, in a build of its own, stripped. The development
# build keeps its debug information.
PACKAGE_DIR := $(BUILD_DIR)-pakket
package: deps-package
	DEB_BUILD_MAINT_OPTIONS=hardening=+all; export DEB_BUILD_MAINT_OPTIONS; \
	cmake -S . -B $(PACKAGE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=None -DVERSLEPING_PAKKET=ON \
		-DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
		-DCMAKE_SHARED_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(PACKAGE_DIR)
	cd $(PACKAGE_DIR) && cpack

# The package's own test: lintian, the hardening, an unpacked start.
test-package: package
	ctest --test-dir $(PACKAGE_DIR) --output-on-failure

# The web page: the same maths and rules as WebAssembly, in one static folder
# ready to copy to any web server. Debian's emscripten runs on Debian's Node;
# under another Node it needs Debian's Node modules on its path.
WEB_DIR := $(BUILD_DIR)-web
SITE := $(WEB_DIR)/site
export NODE_PATH := /usr/share/nodejs
web: deps-web
	emcmake cmake -S . -B $(WEB_DIR) -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel
	cmake --build $(WEB_DIR)
	@echo "The site is in $(SITE)/"

# The site as release archives in $(WEB_DIR)/, with the project's version.
VERSIE := $(shell sed -n 's/^project.Versleping VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
web-dist: web
	bash scripts/web-dist.sh $(SITE) $(WEB_DIR) $(VERSIE)

PORT ?= 8080
HOST ?= 127.0.0.1
web-serve: web
	@echo "Serving $(SITE)/ on http://$(HOST):$(PORT)/ (Ctrl-C stops)"
	/usr/bin/python3 -m http.server $(PORT) --bind $(HOST) --directory $(SITE)

# The shared tables against both builds of the module under Node, the core
# of the page's tests in Firefox and WebKit, then the page in headless
# Chromium (each served by the test itself on 127.0.0.1), and last the
# release archive served by real nginx with the shipped configuration.
test-web: web-dist deps-test
	cd web/tests && npm ci --no-audit --no-fund --silent
	VERSLEPING_SITE=$(CURDIR)/$(SITE) VERSLEPING_GEVALLEN=$(CURDIR)/tests/gevallen \
		node --test web/tests/
	VERSLEPING_PROGRAMMA=$(CURDIR)/$(BUILD_DIR)/app/versleping \
		/usr/bin/python3 web/tests/pagina_test.py $(SITE) web/tests/node_modules/axe-core/axe.min.js tests/gevallen
	/usr/bin/python3 web/tests/nginx_test.py $(WEB_DIR)/versleping-web-$(VERSIE).tar.gz

format-check: deps-test
	clang-format --dry-run --Werror $(SOURCES)

format:
	clang-format -i $(SOURCES)

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-zonder-cups $(BUILD_DIR)-sanitizers $(FUZZ_DIR) $(PACKAGE_DIR) $(WEB_DIR)
