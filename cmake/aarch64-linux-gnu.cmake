# Cross build for arm64 Linux with Debian's cross compiler
# (crossbuild-essential-arm64); scripts/test-arm64 installs it and uses this.
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(SHOPFRONT_TARGET_TRIPLE aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${SHOPFRONT_TARGET_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${SHOPFRONT_TARGET_TRIPLE}-g++)

# Debian keeps arm64 libraries in the multiarch folders of the host's /usr,
# and the compiler's own files in /usr/aarch64-linux-gnu. Programs come from
# the host; libraries and CMake packages from the target first. The
# header-only libraries (GLM, nlohmann-json) live in /usr/share and serve
# both.
set(CMAKE_LIBRARY_ARCHITECTURE ${SHOPFRONT_TARGET_TRIPLE})
set(CMAKE_FIND_ROOT_PATH /usr/${SHOPFRONT_TARGET_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# There is no cross pkg-config: the host's reads the arm64 .pc files only.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/${SHOPFRONT_TARGET_TRIPLE}/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Test programs (and the game they start) run under qemu; -L points it at the
# arm64 loader and libraries.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/${SHOPFRONT_TARGET_TRIPLE})
