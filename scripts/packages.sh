# Debian packages, by what needs them.
build_packages=(ca-certificates cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    # Qt's own texts in Simplified Chinese, built into the program.
    qt6-translations-l10n)
test_packages=(xfonts-wqy binutils-mingw-w64-i686 desktop-file-utils
    # The format check: the clang-format that the sources are formatted with.
    clang-format-14
    # The number syntax's check against a comma-decimal locale, which it generates with localedef.
    locales
    # The click benchmark.
    libbenchmark-dev
    # The fuzz build: clang with libFuzzer and its sanitizer runtimes, and llvm-symbolizer so that
    # its reports name source lines.
    clang-14 libclang-rt-14-dev llvm-14)
