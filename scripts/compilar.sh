#!/bin/bash
# Configures the build in build/ and builds the targets named as arguments,
# or everything when none is named: the program, the tests and the
# benchmark. "programa" builds the program alone, configured without the
# tests and the benchmark, so that it needs only the packages of
# "scripts/instalar-dependencias.sh programa"; any other run configures
# them back.
set -euo pipefail
cd "$(dirname "$0")/.."
conLaSuite=ON
objetivos=()
if [ "${1:-}" = programa ]; then
    conLaSuite=OFF
    objetivos=(--target trelvik2d)
elif [ "$#" -gt 0 ]; then
    objetivos=(--target "$@")
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTRELVIK2D_PRUEBAS="$conLaSuite" -DTRELVIK2D_BENCH="$conLaSuite"
cmake --build build -j "$(nproc)" "${objetivos[@]}"
