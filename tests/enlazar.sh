#!/bin/sh
# Enlaza los objetos instalados que encuentra pkg-config como lo haría quien
# los usa, con las tres recetas del README: un programa en C con las siete
# rutinas de auxliares.o, minmax otra vez desde main.o y el bucle de menú (que
# debe dar el mismo diálogo que MINMAX), y un programa en C con su propio main
# que usa calcular_extremos de main.o. Las opciones de pkg-config no tapan
# las cabeceras de otros: un <menu.h> ajeno (el de ncurses) se sigue
# encontrando. En una compilación cruzada, CC y OBJCOPY son los de la otra
# arquitectura y lo enlazado corre bajo EMULADOR.
#
#   tests/enlazar.sh CARPETA_DEL_PROYECTO MINMAX CC OBJCOPY [EMULADOR]
set -eu
fuentes=$1
minmax=$2
cc=$3
objcopy=$4
emulador=${5:-}

raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
fallo() {
	echo "enlazar: $*" >&2
	exit 1
}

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
$emulador "$raiz/minmax" <"$fuentes/minmax/ejemplo.entrada" >"$raiz/minmax.salida"
$emulador "$minmax" <"$fuentes/minmax/ejemplo.entrada" >"$raiz/minmax.esperada"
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

# Un <menu.h> ajeno, detrás de las opciones de los dos ficheros de
# pkg-config, sigue siendo el que se incluye.
mkdir "$raiz/ajena"
echo '#define MENU_AJENO 1' >"$raiz/ajena/menu.h"
printf '#include <menu.h>\n#include <cuentas/minmax.h>\n#include <cuentas/auxliares.h>\n#ifndef MENU_AJENO\n#error\n#endif\n' >"$raiz/ajeno.c"
# shellcheck disable=SC2046
"$cc" -c -o "$raiz/ajeno.o" "$raiz/ajeno.c" \
    $(pkg-config --cflags cuentas-minmax cuentas-auxliares) -I"$raiz/ajena" ||
    fallo "las opciones de pkg-config tapan un <menu.h> ajeno"

echo "enlazar: las tres recetas enlazan y dan lo esperado"
