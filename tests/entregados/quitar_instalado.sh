#!/bin/sh
# Instalar con un prefijo y quitarlo con las órdenes del README, tal como
# están escritas, deja el prefijo como estaba: en uno que ya tenía ficheros
# y carpetas (alguna vacía, y alguna de las que usa la instalación), lo
# mismo, cada fichero con su fecha (la de una carpeta cambia con lo que se
# pone y se quita en ella); en uno que no existía, nada. Nada se escribe
# fuera de la carpeta temporal.
#
#   tests/entregados/quitar_instalado.sh CARPETA_DE_COMPILACIÓN CARPETA_DEL_PROYECTO
set -eu
construccion=$1
fuentes=$2

raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
fallo() {
	echo "quitar_instalado: $*" >&2
	exit 1
}

# Todo se instala bajo DESTDIR, en la carpeta temporal: con CUENTAS_FUENTES
# fuera del prefijo, las fuentes van a esa ruta absoluta, que sin DESTDIR
# sería la de fuera (/usr/src/cuentas, la de un paquete instalado), y
# quitarlas borraría las de allí. Las dos listas nombran lo instalado sin
# DESTDIR: las órdenes del README, tal como están escritas, las leen con él
# delante, desde una carpeta en que build-programas las tiene así.
ordenes=$(grep -E "^    xargs -r -d '\\\\n' (rm|rmdir) " "$fuentes/README.md") ||
    fallo "el README no tiene las órdenes para quitar lo instalado"
[ "$(printf "%s\n" "$ordenes" | wc -l)" -eq 2 ] || fallo "el README no tiene las dos órdenes: $ordenes"
destdir=$raiz/destdir
mkdir "$destdir" "$raiz/desde" "$raiz/desde/build-programas"

estado() {
	(cd "$destdir" && find . -type d -printf '%p/\n' -o -printf '%p %y %T@ %s\n' | sort)
}

instalar_y_quitar() {  # PREFIJO
	antes=$(estado)
	DESTDIR=$destdir cmake --install "$construccion" --prefix "$1" >/dev/null
	[ -x "$destdir$1/bin/minmax" ] || fallo "no se instaló en $1"
	for lista in install_manifest.txt install_carpetas.txt; do
		sed "s|^|$destdir|" "$construccion/$lista" >"$raiz/desde/build-programas/$lista"
	done
	(cd "$raiz/desde" && eval "$ordenes")
	despues=$(estado)
	[ "$despues" = "$antes" ] || {
		echo "$antes" >"$raiz/antes"
		echo "$despues" >"$raiz/despues"
		diff "$raiz/antes" "$raiz/despues" >&2 || true
		fallo "quitar lo instalado en $1 no lo deja como estaba"
	}
}

# Con lo de otros: un fichero en bin/, una carpeta vacía de las que usa la
# instalación y otra que no usa.
usado="/con blancos/usado"
mkdir -p "$destdir$usado/bin" "$destdir$usado/share/man" "$destdir$usado/lib/vacia"
echo otro >"$destdir$usado/bin/otro"
touch -d '2001-01-01' "$destdir$usado/bin/otro"
instalar_y_quitar "$usado"

# En uno que no existía, nada: ni el prefijo ni las carpetas que llevan a él.
instalar_y_quitar "/nuevo/prefijo"
echo "quitar_instalado: el prefijo queda como estaba, con lo de otros y sin nada"
