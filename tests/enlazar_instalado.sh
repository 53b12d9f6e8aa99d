#!/bin/sh
# Instala la compilación en una carpeta temporal, con --prefix y con
# DESTDIR, y enlaza contra lo instalado como lo haría quien lo usa, con
# pkg-config: un programa en C con las siete rutinas de auxliares.o, minmax
# otra vez desde main.o y el bucle de menú, y un programa en C con su propio
# main que usa calcular_extremos de main.o. En una compilación cruzada, CC y
# OBJCOPY son los de la otra arquitectura y lo enlazado corre bajo EMULADOR.
#
#   tests/enlazar_instalado.sh CARPETA_DE_COMPILACIÓN CARPETA_DEL_PROYECTO CC OBJCOPY [EMULADOR]
set -eu
construccion=$1
fuentes=$2
cc=$3
objcopy=$4
emulador=${5:-}

raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
fallo() {
	echo "enlazar_instalado: $*" >&2
	exit 1
}

# DESTDIR pone la raíz delante del prefijo.
DESTDIR=$raiz/destdir cmake --install "$construccion" --prefix /usr/local >/dev/null
[ -x "$raiz/destdir/usr/local/bin/minmax" ] || fallo "DESTDIR no se respetó"

cmake --install "$construccion" --prefix "$raiz/prefijo" >/dev/null
PKG_CONFIG_PATH=$(dirname "$(find "$raiz/prefijo" -name cuentas-auxliares.pc)")
export PKG_CONFIG_PATH
for p in minmax sumaresta vectores matvec volumen media3; do
	[ -x "$raiz/prefijo/bin/$p" ] || fallo "falta bin/$p"
	[ -f "$raiz/prefijo/share/man/man1/$p.1.gz" ] || fallo "falta la página de $p"
done

# Las siete rutinas de auxliares.o desde C.
# shellcheck disable=SC2046
"$cc" -o "$raiz/usa_auxliares" "$fuentes/tests/usa_auxliares.c" \
    $(pkg-config --cflags --libs cuentas-auxliares)
salida=$(printf '1 2 3\n' | $emulador "$raiz/usa_auxliares") || fallo "usa_auxliares: resultados distintos"
esperada=$(printf '\n\nEscriba las componentes del vector: (  1.00   2.00   3.00 )\n( -3.00   6.00  -3.00 )\n32.00 5.00')
[ "$salida" = "$esperada" ] || fallo "usa_auxliares escribe «$salida»"

# minmax otra vez, desde main.o y el bucle de menú: el mismo diálogo.
objeto=$(pkg-config --variable=objeto cuentas-minmax)
# shellcheck disable=SC2046
"$cc" -o "$raiz/minmax" "$objeto" $(pkg-config --libs cuentas-minmax)
entrada='a\n4\n-2\n7\n0\n7\n3\n-5\n1\n9\n6\nb\nc\nq\n'
printf "$entrada" | $emulador "$raiz/minmax" >"$raiz/minmax.salida"
printf "$entrada" | $emulador "$construccion/minmax/minmax" >"$raiz/minmax.esperada"
cmp "$raiz/minmax.salida" "$raiz/minmax.esperada" || fallo "minmax enlazado de nuevo dice otra cosa"

# Un programa con su propio main: main.o se enlaza con su main debilitado,
# y gana el del programa.
"$objcopy" --weaken-symbol=main "$objeto" "$raiz/extremos.o"
# shellcheck disable=SC2046
"$cc" -o "$raiz/usa_extremos" "$fuentes/tests/usa_extremos.c" "$raiz/extremos.o" \
    $(pkg-config --cflags --libs cuentas-minmax)
salida=$($emulador "$raiz/usa_extremos") || fallo "usa_extremos: resultados distintos"
esperada=$(printf '\nEl valor mínimo es -7\n\nEl valor máximo es 12\n\nEl valor medio es  2')
[ "$salida" = "$esperada" ] || fallo "usa_extremos escribe «$salida»"

echo "enlazar_instalado: todo enlaza y da lo esperado"
