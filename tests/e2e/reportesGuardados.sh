#!/bin/bash
# The reports of the models of the tree, stored in reportes/ under each
# model's path from the top of the tree: the program, run on a copy of the
# model where no display can be opened, writes the same bytes.
source "$(dirname "$0")/comun.sh"

raiz="$(cd "$fixturas/../.." && pwd)"
reportes="$fixturas/reportes"
cd "$trabajo"
cuantos=0
while IFS= read -r -d '' esperado; do
    modelo="${esperado#"$reportes/"}"
    [ -f "$raiz/$modelo" ] || fallar "no existe $modelo, cuyo reporte está guardado"
    rm -f resultados.txt
    cp "$raiz/$modelo" modelo.txt
    estado=0
    env -u DISPLAY "$binario" modelo.txt >"$trabajo/salida.txt" 2>&1 || estado=$?
    [ "$estado" -eq 1 ] || fallar "sin pantalla el programa terminó con estado $estado en $modelo"
    cmp resultados.txt "$esperado" || fallar "el reporte de $modelo no es el guardado"
    cuantos=$((cuantos + 1))
done < <(find "$reportes" -name '*.txt' -print0 | sort -z)
[ "$cuantos" -gt 0 ] || fallar "no hay reportes guardados en $reportes"
