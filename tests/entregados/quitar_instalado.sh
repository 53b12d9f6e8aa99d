#!/bin/sh
# Instalar con un prefijo y quitarlo con las órdenes del README, tal como
# están escritas, deja el prefijo como estaba: en uno que ya tenía ficheros
# y carpetas (alguna vacía, y alguna de las que usa la instalación), lo
# mismo, cada fichero con su fecha (la de una carpeta cambia con lo que se
# pone y se quita en ella); en uno que no existía, nada.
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

# Las órdenes del README, desde una carpeta en que build-programas es esta
# compilación.
ordenes=$(grep -E "^    xargs -r -d '\\\\n' (rm|rmdir) " "$fuentes/README.md") ||
    fallo "el README no tiene las órdenes para quitar lo instalado"
[ "$(printf "%s\n" "$ordenes" | wc -l)" -eq 2 ] || fallo "el README no tiene las dos órdenes: $ordenes"
mkdir "$raiz/desde"
ln -s "$construccion" "$raiz/desde/build-programas"

estado() {  # PREFIJO
	[ ! -e "$1" ] || (cd "$1" && find . -type d -printf '%p/\n' -o -printf '%p %y %T@ %s\n' | sort)
}

instalar_y_quitar() {  # PREFIJO
	antes=$(estado "$1")
	cmake --install "$construccion" --prefix "$1" >/dev/null
	[ -x "$1/bin/minmax" ] || fallo "no se instaló en $1"
	(cd "$raiz/desde" && eval "$ordenes")
	despues=$(estado "$1")
	[ "$despues" = "$antes" ] || {
		echo "$antes" >"$raiz/antes"
		echo "$despues" >"$raiz/despues"
		diff "$raiz/antes" "$raiz/despues" >&2 || true
		fallo "quitar lo instalado en $1 no lo deja como estaba"
	}
}

# Con lo de otros: un fichero en bin/, una carpeta vacía de las que usa la
# instalación y otra que no usa.
usado="$raiz/con blancos/usado"
mkdir -p "$usado/bin" "$usado/share/man" "$usado/lib/vacia"
echo otro >"$usado/bin/otro"
touch -d '2001-01-01' "$usado/bin/otro"
instalar_y_quitar "$usado"

instalar_y_quitar "$raiz/nuevo/prefijo"
[ ! -e "$raiz/nuevo" ] || fallo "queda $raiz/nuevo"
echo "quitar_instalado: el prefijo queda como estaba, con lo de otros y sin nada"
