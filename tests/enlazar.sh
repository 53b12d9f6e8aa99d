#!/bin/sh
# Enlaza los objetos instalados que encuentra pkg-config como lo haría quien
# los usa, con las cuatro recetas del README: un programa en C con las siete
# rutinas de auxliares.o, minmax otra vez desde main.o y el bucle de menú (que
# debe dar el mismo diálogo que MINMAX), un programa en C con su propio main
# que usa calcular_extremos de main.o, y uno con su propia tabla de opciones
# que solo usa el bucle de menú. Las opciones de pkg-config no tapan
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

# Lo que escribe pkg-config se evalúa, como en las recetas del README:
# escapa los blancos de las rutas, y solo una shell que evalúa lo que
# escribe (eval, make) los lee.
opciones() {  # OPCIÓN... de pkg-config: deja sus palabras en «palabras»
	palabras=$(pkg-config "$@")
}

# Las siete rutinas de auxliares.o desde C.
opciones --cflags --libs cuentas-auxliares
eval "set -- $palabras"
"$cc" -o "$raiz/usa_auxliares" "$fuentes/tests/usa_auxliares.c" "$@"
salida=$(printf '1 2 3\n' | $emulador "$raiz/usa_auxliares") || fallo "usa_auxliares: resultados distintos"
esperada=$(printf '\n\nEscriba las componentes del vector: (  1.00   2.00   3.00 )\n( -3.00   6.00  -3.00 )\n32.00 5.00')
[ "$salida" = "$esperada" ] || fallo "usa_auxliares escribe «$salida»"

# minmax otra vez, desde main.o y el bucle de menú: el mismo diálogo.
opciones --variable=objeto cuentas-minmax
eval "set -- $palabras"
objeto=$1
opciones --libs cuentas-minmax
eval "set -- $palabras"
"$cc" -o "$raiz/minmax" "$objeto" "$@"
$emulador "$raiz/minmax" <"$fuentes/minmax/ejemplo.entrada" >"$raiz/minmax.salida"
$emulador "$minmax" <"$fuentes/minmax/ejemplo.entrada" >"$raiz/minmax.esperada"
cmp "$raiz/minmax.salida" "$raiz/minmax.esperada" || fallo "minmax enlazado de nuevo dice otra cosa"

# Un programa con su propio main: main.o se enlaza con su main debilitado,
# y gana el del programa.
"$objcopy" --weaken-symbol=main "$objeto" "$raiz/extremos.o"
opciones --cflags --libs cuentas-minmax
eval "set -- $palabras"
"$cc" -o "$raiz/usa_extremos" "$fuentes/tests/usa_extremos.c" "$raiz/extremos.o" "$@"
salida=$($emulador "$raiz/usa_extremos") || fallo "usa_extremos: resultados distintos"
esperada=$(printf '\nEl valor mínimo es -7\n\nEl valor máximo es 12\n\nEl valor medio es  2')
[ "$salida" = "$esperada" ] || fallo "usa_extremos escribe «$salida»"

# Un programa en C con su propia tabla de opciones y solo el bucle de menú.
opciones --cflags --libs cuentas-menu
eval "set -- $palabras"
"$cc" -o "$raiz/usa_menu" "$fuentes/tests/usa_menu.c" "$@"
salida=$(printf 'h\nx\nH\nq\n' | $emulador "$raiz/usa_menu") || fallo "usa_menu: no saludó dos veces"
esperada=$(printf '\nh) Saludar q) Salir: hola 1\n\nh) Saludar q) Salir: \n\nOpción incorrecta\n\n\nh) Saludar q) Salir: hola 2\n\nh) Saludar q) Salir: \n\nSaliendo')
[ "$salida" = "$esperada" ] || fallo "usa_menu escribe «$salida»"

# Un <menu.h> ajeno, detrás de las opciones de los ficheros de pkg-config,
# sigue siendo el que se incluye.
mkdir "$raiz/ajena"
echo '#define MENU_AJENO 1' >"$raiz/ajena/menu.h"
printf '#include <menu.h>\n#include <cuentas/minmax.h>\n#include <cuentas/auxliares.h>\n#include <cuentas/menu.h>\n#ifndef MENU_AJENO\n#error\n#endif\n' >"$raiz/ajeno.c"
opciones --cflags cuentas-minmax cuentas-auxliares cuentas-menu
eval "set -- $palabras"
"$cc" -c -o "$raiz/ajeno.o" "$raiz/ajeno.c" "$@" -I"$raiz/ajena" ||
    fallo "las opciones de pkg-config tapan un <menu.h> ajeno"

echo "enlazar: las cuatro recetas enlazan y dan lo esperado"
