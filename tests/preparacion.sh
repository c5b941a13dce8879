#!/bin/bash
# The early checks of the set-up scripts, which stop them before apt-get:
# scripts/ejecutar.sh refuses a display that cannot be opened before it
# installs anything, and scripts/instalar-dependencias.sh tells a user
# without root and without sudo how to run it. Runs under an Xvfb server of
# its own (tests/conXvfb.sh), as a user without root (nobody, when the suite
# runs as root), on copies of the scripts, with a PATH that holds neither
# sudo nor apt-get: a check that let a script through would stop it at
# apt-get, which it cannot find. Exits with 77 (skipped) when no user
# without root can be had.
set -euo pipefail

guiones="$(cd "$(dirname "$0")/../scripts" && pwd)"
trabajo="$(mktemp -d)"
trap 'rm -rf "$trabajo"' EXIT
mkdir "$trabajo/scripts" "$trabajo/bin"
cp "$guiones/ejecutar.sh" "$guiones/instalar-dependencias.sh" "$trabajo/scripts/"
# The commands the scripts run before their checks, and no others.
for orden in bash dirname perl; do
    ln -s "$(command -v "$orden")" "$trabajo/bin/$orden"
done
chmod -R a+rX "$trabajo"

if [ "$EUID" -ne 0 ]; then
    comoUsuario=()
elif command -v setpriv >/dev/null; then
    comoUsuario=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
    echo "preparacion: sin setpriv no hay un usuario sin root con el que probar" >&2
    exit 77
fi

# A display number that no server holds: neither its lock file nor its
# socket exists.
libre=900
while [ -e "/tmp/.X$libre-lock" ] || [ -e "/tmp/.X11-unix/X$libre" ]; do
    libre=$((libre + 1))
done

fallos=0
# comprobar DISPLAY STATUS LINE SCRIPT [ARG...]: runs the script with that
# DISPLAY (none when empty) in a bare environment and expects that exit
# status and that one line on its output.
comprobar() {
    local pantalla="$1" estadoEsperado="$2" lineaEsperada="$3"
    shift 3
    local entorno=(PATH="$trabajo/bin")
    [ -z "$pantalla" ] || entorno+=(DISPLAY="$pantalla")
    local salida estado=0
    salida="$("${comoUsuario[@]}" env -i "${entorno[@]}" "$trabajo/bin/bash" "$trabajo/scripts/$1" "${@:2}" 2>&1)" ||
        estado=$?
    if [ "$estado" != "$estadoEsperado" ] || [ "$salida" != "$lineaEsperada" ]; then
        echo "FALLO: $* con DISPLAY=\"$pantalla\": estado $estado (se esperaba $estadoEsperado), salida:" >&2
        echo "$salida" >&2
        fallos=$((fallos + 1))
    fi
}

sinPantalla="el programa no podría abrir su ventana; ejecute el script en una sesión gráfica"
sinRoot="Error: instalar los paquetes requiere root y sudo no está instalado: ejecute el script como root, o instale sudo"

comprobar "" 1 "Error: DISPLAY no está definida: $sinPantalla" ejecutar.sh
comprobar ":$libre" 1 "Error: la pantalla :$libre no responde: $sinPantalla" ejecutar.sh
comprobar "localhost:$libre" 1 "Error: la pantalla localhost:$libre no responde: $sinPantalla" ejecutar.sh
comprobar "sinNumero" 1 "Error: la pantalla sinNumero no responde: $sinPantalla" ejecutar.sh
# A display that answers lets ejecutar.sh on to the install, where the user
# meets the check of root.
comprobar "$DISPLAY" 1 "$sinRoot" ejecutar.sh
comprobar "$DISPLAY.0" 1 "$sinRoot" ejecutar.sh examples/portico.txt
comprobar "" 1 "$sinRoot" instalar-dependencias.sh programa
comprobar "" 1 "$sinRoot" instalar-dependencias.sh
comprobar "" 2 "Uso: bash scripts/instalar-dependencias.sh [programa]" instalar-dependencias.sh todo

[ "$fallos" -eq 0 ]
