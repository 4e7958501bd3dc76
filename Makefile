# The everyday commands. Each installs what it needs first.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30
SOURCES = $(shell find src tools tests bench -name '*.cpp' -o -name '*.hpp')

# $(call compile,PRESET,TARGETS)
compile = cmake --preset $(1) --log-level=WARNING && cmake --build --preset $(1) -j $(JOBS) --target $(2)

.PHONY: run build test sanitize bench balance fuzz monkey damaged-data format check-format packages \
	check-packages

run: build
	build/release/kx $(ARGS)

build: packages
	$(call compile,release,game)

test: packages
	$(call compile,release,all)
	ctest --preset release -j $(JOBS)

sanitize: packages
	$(call compile,sanitize,all)
	ctest --preset sanitize -j $(JOBS)

bench: packages
	$(call compile,release,kx_bench)
	build/release/kx_bench $(ARGS)

balance: packages
	$(call compile,release,kxbalance data)
	build/release/kxbalance $(ARGS)

fuzz: packages
	$(call compile,fuzz,fuzzers)
	tools/run-fuzzers build/fuzz $(FUZZ_SECONDS) $(JOBS)

# The four random players once for each seed, a line per run: make monkey SEEDS=11-30, with kxplay's options for
# every run in PLAY_OPTIONS="--size=1280x720 --uneven-frames"
SEEDS ?= 11-30
PLAY_OPTIONS ?=
monkey: packages
	$(call compile,release,kxplay data)
	tools/run-monkey build/release $(SEEDS) $(JOBS) $(PLAY_OPTIONS)

# Every file of the data folder removed and cut in half in turn, under the errand of tests/play/test_damaged_data.py.
damaged-data: packages
	$(call compile,release,kxplay data)
	cd tests/play && KX_BUILD=$(CURDIR)/build/release KX_DAMAGE_FILES=$(or $(FILES),all) KX_DAMAGE_JOBS=$(JOBS) \
		KX_DAMAGE_SCRIPT=$(or $(PLAY),_errand.play) KX_DAMAGE_KINDS="$(or $(KINDS),removed,cut in half)" \
		KX_DAMAGE_OPTIONS="$(OPTIONS)" python3 -m unittest test_damaged_data

# The tests that start outside programs, traced, after `make test`: fails naming each Debian package they use that
# neither packages.txt, with what it depends on, nor a new machine's image brings.
check-packages: packages
	$(call compile,release,all)
	python3 tools/package_check.py --build build/release --jobs $(JOBS)

format: packages
	@clang-format-16 -i $(SOURCES)

check-format: packages
	@clang-format-16 --dry-run --Werror $(SOURCES)

packages:
	@tools/install-packages
