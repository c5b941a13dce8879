#!/bin/bash
# A file too large for the memory the program may take (ulimit -v), read by
# F5: its one line, and the window goes on without a model; the older report
# stays as it was, and the sound file read again afterwards is solved.
source "$(dirname "$0")/comun.sh"

lineaGrande="Error: el archivo de datos modelo.txt es demasiado grande para la memoria"
lineaCombos="transferencia de combos a barra[i] OK"

cp "$fixturas/portico.txt" "$trabajo/modelo.txt"
arrancar
esperarLinea "$lineaCombos"
esperarPantalla barraGris
cp resultados.txt reporteAnterior.txt

# The program may take 256 MiB more than it holds now; the file is 1 GiB
# (sparse: it takes no room on the disk).
espacio="$(awk '/^VmSize:/ { print $2 }' "/proc/$pid/status")"
prlimit --pid "$pid" --as=$(((espacio + 256 * 1024) * 1024))
rm modelo.txt
truncate -s 1G modelo.txt
pulsar F5
esperarLinea "$lineaGrande"
esperarPantalla verdePanel -- barraGris
cmp -s resultados.txt reporteAnterior.txt || fallar "el archivo demasiado grande tocó el reporte"

# The memory of the refused copy was given back.
cp "$fixturas/portico.txt" modelo.txt
pulsar F5
esperarQue hayLineas "$lineaCombos" 2
esperarPantalla barraGris
hayLineas "$lineaGrande" 1 || fallar "la línea del archivo grande no salió una sola vez"

pulsar Escape
esperarFin
