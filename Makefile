# Pagelor: make build | make run | make test | make check | make bench | make fuzz | make install
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Seconds each fuzz target runs in `make fuzz` (FUZZ_SECONDS=600 for ten minutes each).
FUZZ_SECONDS ?= 20
# Where `make install` puts Pagelor (PREFIX=~/.local for one user).
PREFIX ?= /usr/local
# CI builds with warnings as errors.
ifneq ($(CI),)
CMAKE_FLAGS += -DPAGELOR_WERROR=ON
endif

.PHONY: deps build run test check bench fuzz clean format install

deps:
	@scripts/deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@# In a terminal, job control gives it to the program alone, so Ctrl+C stops Pagelor, not make.
	@if [ -t 0 ]; then bash -mc 'scripts/run-pagelor "$$1"' run $(BUILD); else scripts/run-pagelor $(BUILD); fi

test: build
	cd $(BUILD) && mkdir -p xdg-runtime && chmod 700 xdg-runtime && \
	  ctest --output-on-failure -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix "$(PREFIX)"

bench: deps
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPAGELOR_BENCH=ON -DPAGELOR_TESTS=OFF
	cmake --build $(BUILD)-bench -j $(JOBS)
	@bench/run $(BUILD)-bench

fuzz:
	@scripts/deps --fuzz
	cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DPAGELOR_FUZZ=ON -DPAGELOR_TESTS=ON
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_all
	@tests/fuzz/run $(BUILD)-fuzz $(FUZZ_SECONDS)

# The conventions CI keeps: includes point down the floors, sources are formatted.
check:
	@scripts/deps --check
	@scripts/check-includes
	@scripts/check-format

format:
	clang-format -i $$(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-fuzz
