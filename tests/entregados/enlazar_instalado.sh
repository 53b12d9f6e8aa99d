#!/bin/sh
# Instala la compilación en una carpeta temporal, con --prefix (con un
# blanco) y con DESTDIR, y enlaza contra lo instalado con enlazar.sh, que
# recibe CC, CXX, OBJCOPY y EMULADOR.
#
#   tests/entregados/enlazar_instalado.sh CARPETA_DEL_PROYECTO CARPETA_DE_COMPILACIÓN CC CXX OBJCOPY [EMULADOR]
# shellcheck source=tests/entregados/enlazar_prologo.sh
. "$(dirname "$0")/enlazar_prologo.sh"
construccion=$2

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

# La otra, con un prefijo de esta carpeta con un blanco, se usa desde él: la
# carpeta del prefijo lleva a la que escribió DESTDIR.
prefijo="$raiz/mis cosas/prefijo"
DESTDIR=$raiz/otra cmake --install "$construccion" --prefix "$prefijo" >/dev/null
mkdir "$raiz/mis cosas"
ln -s "$raiz/otra$prefijo" "$prefijo"
# Nada se instala fuera del prefijo, salvo las fuentes de una CUENTAS_FUENTES
# que no está bajo él. El manifiesto nombra cada fichero sin DESTDIR.
while read -r f; do
	[ -e "$raiz/otra$f" ] || fallo "no está bajo DESTDIR: $f"
	case $f in
	"$prefijo"/*) ;;
	"$fuentes_fuera"/*) [ -n "$fuentes_fuera" ] || fallo "se instaló fuera del prefijo: $f" ;;
	*) fallo "se instaló fuera del prefijo: $f" ;;
	esac
done <"$construccion/install_manifest.txt"
PKG_CONFIG_PATH=$(dirname "$(find -H "$prefijo" -name cuentas-auxliares.pc)")
export PKG_CONFIG_PATH
while read -r p; do
	[ -x "$prefijo/bin/$p" ] || fallo "falta bin/$p"
	[ -f "$prefijo/share/man/man1/$p.1" ] || fallo "falta la página de $p"
done <"$construccion/programas"

# pkg-config da las rutas de la instalación, sin rodeos, cada una una sola
# palabra para la shell que las evalúa, aunque lleven blancos.
palabras="$(pkg-config --cflags --libs cuentas-minmax cuentas-auxliares cuentas-menu)"
palabras="$palabras $(pkg-config --variable=objeto cuentas-minmax)"
eval "set -- $palabras"
for ruta in "$@"; do
	case $ruta in
	# -lm, donde la raíz cuadrada de auxliares.o es una llamada a sqrt.
	-I"$prefijo"/include | "$prefijo"/lib*/cuentas/* | -lm) ;;
	*) fallo "pkg-config da «$ruta»" ;;
	esac
done
[ "$(pkg-config --modversion cuentas-menu)" = "$(pkg-config --modversion cuentas-minmax)" ] ||
    fallo "cuentas-menu no es de la versión de cuentas-minmax"

sh "$fuentes/tests/entregados/enlazar.sh" "$fuentes" "$construccion/minmax/minmax" "$cc" "$cxx" "$objcopy" "$emulador"
echo "enlazar_instalado: instalado con --prefix y con DESTDIR"
