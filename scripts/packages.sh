# Debian packages, by what needs them.
build_packages=(ca-certificates cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev)
test_packages=(clang-format xfonts-wqy binutils-mingw-w64-i686 desktop-file-utils
    # The click benchmark.
    libbenchmark-dev
    # The fuzz build: clang with libFuzzer and its sanitizer runtimes, and llvm-symbolizer so that
    # its reports name source lines.
    clang-14 libclang-rt-14-dev llvm-14)
