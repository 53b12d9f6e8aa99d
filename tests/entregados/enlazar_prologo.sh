# shellcheck shell=sh disable=SC2034  # sus variables las usa quien lo lee
# El principio de enlazar.sh y de enlazar_instalado.sh, que lo leen con
# «.»: sus argumentos,
#
#   CARPETA_DEL_PROYECTO OTRA CC CXX OBJCOPY [EMULADOR]
#
# (OTRA, en $2, es lo que cada una dice), una carpeta temporal, $raiz, que
# se borra al salir, y fallo MENSAJE, que lo dice con el nombre de la orden
# y termina con 1. En una compilación cruzada, CC, CXX y OBJCOPY son los de
# la otra arquitectura y lo enlazado corre bajo EMULADOR.
set -eu
fuentes=$1
cc=$3
cxx=$4
objcopy=$5
emulador=${6:-}

raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
fallo() {
	echo "$(basename "$0" .sh): $*" >&2
	exit 1
}
