#!/bin/bash
# Installs what the program needs, builds it alone and opens it on an
# example model (or on the input file given as the first argument).
set -euo pipefail
cd "$(dirname "$0")/.."

# True when the X server that DISPLAY names ([host]:number[.screen]) takes a
# connection: without a host, on its local socket (a file, or on Linux an
# abstract socket of the same name); with one, on TCP port 6000 + number.
# perl, which every Debian machine has, makes the connection, since nothing
# of X is installed yet.
pantallaAlcanzable() {
    perl -MIO::Socket::UNIX -MIO::Socket::IP -e '
        my ($anfitrion, $numero) = $ARGV[0] =~ /^(.*):(\d+)(?:\.\d+)?$/ or exit 1;
        if ($anfitrion eq "" || $anfitrion eq "unix") {
            my $ruta = "/tmp/.X11-unix/X$numero";
            exit(IO::Socket::UNIX->new(Peer => $ruta) || IO::Socket::UNIX->new(Peer => "\0$ruta") ? 0 : 1);
        }
        $anfitrion =~ s/^\[(.*)\]$/$1/;
        exit(IO::Socket::IP->new(PeerHost => $anfitrion, PeerPort => 6000 + $numero, Timeout => 5) ? 0 : 1);
    ' "$DISPLAY"
}

# The window is checked for first: the install and the build take minutes,
# and the program would only then find that it cannot open.
motivo=""
if [ -z "${DISPLAY:-}" ]; then
    motivo="DISPLAY no está definida"
elif ! pantallaAlcanzable; then
    motivo="la pantalla $DISPLAY no responde"
fi
if [ -n "$motivo" ]; then
    echo "Error: $motivo: el programa no podría abrir su ventana; ejecute el script en una sesión gráfica" >&2
    exit 1
fi

bash scripts/instalar-dependencias.sh programa
bash scripts/compilar.sh programa
modelo="${1:-examples/portico.txt}"
exec build/trelvik2d "$modelo"
