#!/bin/bash
# Times the reading of model files that grow in one direction at a time
# (build/bench/rendimientoLectura, which scripts/compilar.sh builds): blocks
# (1,000 to 16,000), loads on one node and one member, load cases named by
# one combination, and combinations (4,000 to 64,000 each). Fails unless,
# within each shape, the time per unit stays within twice its smallest value,
# and the largest file of each shape is read within its bound: 1 s for
# 16,000 blocks, half a second for each 64,000 shape. Each size counts the
# least of five repetitions: a busy machine slows some repetitions, seldom
# all five of one size, so the check holds there too, while a reading that is
# not linear (16 times the units, far more than 16 times the time) still
# fails it.
set -euo pipefail
cd "$(dirname "$0")/.."
resultados="$(mktemp)"
trap 'rm -f "$resultados"' EXIT
build/bench/rendimientoLectura --benchmark_repetitions=5 --benchmark_format=json >"$resultados"
# Times are in the benchmark's unit, milliseconds; "porUnidad" in seconds.
jq -r '
  {lecturaDeBloques: 1, lecturaDeCargas: 0.5, lecturaDeCasos: 0.5, lecturaDeCombos: 0.5} as $cotas
  | [.benchmarks[] | select(.run_type == "iteration")]
  | group_by(.family_index)
  | map(group_by(.per_family_instance_index)
        | map({nombre: .[0].run_name, porUnidad: (map(.porUnidad) | min),
               segundos: ((map(.real_time) | min) / 1000)})
        | (map(.porUnidad) | min) as $menor
        | (.[0].nombre | split("/")[0]) as $forma
        | {forma: $forma, tamanos: ., lineal: all(.[]; .porUnidad <= 2 * $menor),
           aTiempo: (.[-1].segundos < $cotas[$forma]), cota: $cotas[$forma]})
  | (.[] | .tamanos[] | "\(.nombre): \(.porUnidad * 1e6) µs por unidad, \(.segundos) s por lectura"),
    (.[] | select((.lineal and .aTiempo) | not)
         | "la lectura no es lineal en \(.forma): el tiempo por unidad pasa del doble del menor, o el archivo mayor tarda \(.cota) s o más"),
    if all(.[]; .lineal and .aTiempo) then "la lectura es lineal" else error("la lectura no es lineal") end
' "$resultados"
