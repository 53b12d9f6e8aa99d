#!/bin/sh
# Instala la compilación en una carpeta temporal, con --prefix y con
# DESTDIR, y enlaza contra lo instalado con tests/enlazar.sh, que recibe CC,
# OBJCOPY y EMULADOR.
#
#   tests/enlazar_instalado.sh CARPETA_DE_COMPILACIÓN CARPETA_DEL_PROYECTO CC OBJCOPY [EMULADOR]
set -eu
construccion=$1
fuentes=$2
shift 2

raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
fallo() {
	echo "enlazar_instalado: $*" >&2
	exit 1
}

# Las dos instalaciones escriben solo bajo su DESTDIR, en esta carpeta
# temporal, aunque las fuentes de CUENTAS_FUENTES vayan a una carpeta
# absoluta fuera del prefijo.
cache() {  # VARIABLE: su valor en la caché de la compilación
	sed -n "s/^$1:[A-Z]*=//p" "$construccion/CMakeCache.txt"
}
fuentes_fuera=
case $(cache CUENTAS_FUENTES) in
"" | "$(cache CMAKE_INSTALL_PREFIX)"/*) ;;
*) fuentes_fuera=$(cache CUENTAS_FUENTES) ;;
esac

# DESTDIR pone la raíz delante del prefijo.
DESTDIR=$raiz/destdir cmake --install "$construccion" --prefix /usr/local >/dev/null
[ -x "$raiz/destdir/usr/local/bin/minmax" ] || fallo "DESTDIR no se respetó"
grep -q '^prefix=/usr/local$' "$(find "$raiz/destdir" -name cuentas-minmax.pc)" ||
    fallo "el prefijo de pkg-config no es el de la instalación"

# La otra, con un prefijo de esta carpeta, se usa desde él: la carpeta del
# prefijo lleva a la que escribió DESTDIR.
DESTDIR=$raiz/otra cmake --install "$construccion" --prefix "$raiz/prefijo" >/dev/null
ln -s "$raiz/otra$raiz/prefijo" "$raiz/prefijo"
# Nada se instala fuera del prefijo, salvo las fuentes de una CUENTAS_FUENTES
# que no está bajo él. El manifiesto nombra cada fichero sin DESTDIR.
while read -r f; do
	[ -e "$raiz/otra$f" ] || fallo "no está bajo DESTDIR: $f"
	case $f in
	"$raiz"/prefijo/*) ;;
	"$fuentes_fuera"/*) [ -n "$fuentes_fuera" ] || fallo "se instaló fuera del prefijo: $f" ;;
	*) fallo "se instaló fuera del prefijo: $f" ;;
	esac
done <"$construccion/install_manifest.txt"
PKG_CONFIG_PATH=$(dirname "$(find -H "$raiz/prefijo" -name cuentas-auxliares.pc)")
export PKG_CONFIG_PATH
while read -r p; do
	[ -x "$raiz/prefijo/bin/$p" ] || fallo "falta bin/$p"
	[ -f "$raiz/prefijo/share/man/man1/$p.1" ] || fallo "falta la página de $p"
done <"$construccion/programas"

# pkg-config da las rutas de la instalación, sin rodeos.
for ruta in $(pkg-config --cflags --libs cuentas-minmax cuentas-auxliares) \
    "$(pkg-config --variable=objeto cuentas-minmax)"; do
	case $ruta in
	# -lm, donde la raíz cuadrada de auxliares.o es una llamada a sqrt.
	-I"$raiz"/prefijo/include | "$raiz"/prefijo/lib*/cuentas/* | -lm) ;;
	*) fallo "pkg-config da «$ruta»" ;;
	esac
done

sh "$fuentes/tests/enlazar.sh" "$fuentes" "$construccion/minmax/minmax" "$@"
echo "enlazar_instalado: instalado con --prefix y con DESTDIR"
