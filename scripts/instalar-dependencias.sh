#!/bin/bash
# Brings the dependencies onto a Debian 12 machine. With "programa", only
# what building and running the program needs (scripts/ejecutar.sh); with no
# argument, also the toolset of the test suite (scripts/probar.sh).
# Safe to run again: apt-get installs only what is missing.
set -euo pipefail

# The compiler, CMake, Eigen, freeglut with OpenGL and GLU, and Mesa's
# drivers, which draw the window.
paquetesDelPrograma=(
  build-essential
  cmake
  libeigen3-dev
  freeglut3-dev
  libgl-dev
  libglu1-mesa-dev
  libgl1-mesa-dri
)

# GoogleTest and Google Benchmark; Xvfb, xdotool and the X tools the viewer's
# tests and the screenshots drive the window with; jq for the benchmark's
# JSON; clang with its sanitizer and libFuzzer runtimes, clang-format and
# valgrind for the robustness checks; mingw-w64, dpkg-dev (apt-get source)
# and wine for the Windows program.
paquetesDeLaSuite=(
  libx11-dev
  libgtest-dev
  libbenchmark-dev
  jq
  xvfb
  xauth
  xdotool
  x11-xkb-utils
  x11-apps
  imagemagick
  valgrind
  clang
  clang-format
  libclang-rt-14-dev
  llvm
  g++-mingw-w64-x86-64-posix
  dpkg-dev
  wine
  wine64
)

case "${1:-}" in
    programa) conLaSuite=false ;;
    "") conLaSuite=true ;;
    *)
        echo "Uso: bash scripts/instalar-dependencias.sh [programa]" >&2
        exit 2
        ;;
esac

# apt-get needs root: checked before anything else, so that a user without
# it learns how to run the script instead of meeting "sudo: command not
# found" halfway.
if [ "$EUID" -eq 0 ]; then
    como_root=()
elif command -v sudo >/dev/null; then
    como_root=(sudo)
else
    echo "Error: instalar los paquetes requiere root y sudo no está instalado: ejecute el script como root, o instale sudo" >&2
    exit 1
fi

# The Windows build compiles freeglut from Debian's source package, which
# apt-get source finds only through a deb-src entry. Unless one stands
# already, the entries of the release's own suite are copied with deb-src for
# deb, in the format the machine writes them in: deb822 .sources files or
# one-line sources.list.
entradasDeFuentes() {
    local suite
    suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
    if [ "$1" = sources ]; then
        # Paragraph mode: one stanza a record.
        awk -v suite="$suite" 'BEGIN { RS = ""; ORS = "\n\n" }
            $0 ~ "(^|\n)Suites:([^\n]*[ \t])?" suite "([ \t\n]|$)" {
                sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' \
            /etc/apt/sources.list.d/*.sources
    else
        sed -nE "s/^deb([[:space:]].*[[:space:]]$suite[[:space:]])/deb-src\1/p" /etc/apt/sources.list
    fi
}
agregarFuentes() {
    if ! grep -qsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        /etc/apt/sources.list.d/*.sources; then
        local formato=list
        if compgen -G '/etc/apt/sources.list.d/*.sources' >/dev/null; then
            formato=sources
        fi
        entradasDeFuentes "$formato" |
            "${como_root[@]}" tee "/etc/apt/sources.list.d/trelvik2d-fuentes.$formato" >/dev/null
    fi
}

paquetes=("${paquetesDelPrograma[@]}")
if "$conLaSuite"; then
    paquetes+=("${paquetesDeLaSuite[@]}")
    agregarFuentes
fi

# sudo clears the environment: the front end is set on its far side.
"${como_root[@]}" apt-get update
"${como_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${paquetes[@]}"
