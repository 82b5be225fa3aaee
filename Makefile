# Two commands a player or developer needs: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
DEBIAN_PACKAGES := build-essential cmake ninja-build pkg-config ccache \
	libsdl2-dev libepoxy-dev libbullet-dev libglm-dev libopenal-dev libsqlite3-dev \
	libcurl4-openssl-dev nlohmann-json3-dev libssl-dev libstb-dev fonts-dejavu-core \
	libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev xvfb xauth libgl1-mesa-dri

.PHONY: deps configure build run test check bench clean

deps:
	@missing=""; for p in $(DEBIAN_PACKAGES); do \
		dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		echo "Installing missing packages:$$missing"; \
		SUDO=""; [ "$$(id -u)" -ne 0 ] && SUDO=sudo; \
		$$SUDO apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/kalvero $(ARGS)

test: build
	cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 600

check: deps
	cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKALVERO_SANITIZE=ON
	cmake --build build-san -j $(JOBS)
	cd build-san && ctest -j $(JOBS) --output-on-failure --timeout 1200

bench: build
	./$(BUILD)/kalvero_bench $(ARGS)

clean:
	rm -rf $(BUILD) build-san
