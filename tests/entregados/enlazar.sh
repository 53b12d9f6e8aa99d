#!/bin/sh
# Enlaza los objetos instalados que encuentra pkg-config como lo haría quien
# los usa, con las cuatro recetas del README: un programa en C con las siete
# rutinas de auxliares.o, minmax otra vez desde main.o y el bucle de menú (que
# debe dar el mismo diálogo que MINMAX), un programa en C con su propio main
# que usa calcular_extremos de main.o, y uno con su propia tabla de opciones
# que solo usa el bucle de menú. Las opciones de pkg-config no tapan
# las cabeceras de otros: un <menu.h> ajeno (el de ncurses) se sigue
# encontrando. Los programas de C se compilan también como C++, con CXX.
#
#   tests/entregados/enlazar.sh CARPETA_DEL_PROYECTO MINMAX CC CXX OBJCOPY [EMULADOR]
# shellcheck source=tests/entregados/enlazar_prologo.sh
. "$(dirname "$0")/enlazar_prologo.sh"
minmax=$2

# enlazar COMPILADOR PROGRAMA "OPCIÓN..." FICHERO...: compila y enlaza
# $raiz/PROGRAMA con los ficheros y lo que escribe pkg-config con esas
# opciones, evaluado como en las recetas del README: pkg-config escapa los
# blancos de las rutas, y solo una shell que evalúa lo que escribe (eval,
# make) los lee.
enlazar() {
	compilador=$1
	destino=$raiz/$2
	opciones=$3
	shift 3
	# shellcheck disable=SC2086
	eval "set -- \"\$@\" $(pkg-config $opciones)"
	"$compilador" -o "$destino" "$@"
}

# en_cxx FICHERO.c: una copia como FICHERO.cpp, para compilarlo como C++.
en_cxx() {
	cp "$1" "$raiz/$(basename "$1" .c).cpp"
	echo "$raiz/$(basename "$1" .c).cpp"
}

# da PROGRAMA ENTRADA ESPERADA: $raiz/PROGRAMA con esa entrada termina bien
# y escribe eso (dos formatos de printf).
da() {
	# shellcheck disable=SC2059
	salida=$(printf "$2" | $emulador "$raiz/$1") || fallo "$1 terminó mal"
	# shellcheck disable=SC2059
	esperada=$(printf "$3")
	[ "$salida" = "$esperada" ] || fallo "$1 escribe «$salida»"
}

# Las siete rutinas de auxliares.o desde C y desde C++.
enlazar "$cc" usa_auxliares "--cflags --libs cuentas-auxliares" "$fuentes/tests/entregados/usa_auxliares.c"
enlazar "$cxx" usa_auxliares_cxx "--cflags --libs cuentas-auxliares" "$(en_cxx "$fuentes/tests/entregados/usa_auxliares.c")"
for p in usa_auxliares usa_auxliares_cxx; do
	da $p '1 2 3\n' \
	    '\n\nEscriba las componentes del vector: (  1.00   2.00   3.00 )\n( -3.00   6.00  -3.00 )\n32.00 5.00'
done

# minmax otra vez, desde main.o y el bucle de menú: el mismo diálogo.
eval "set -- $(pkg-config --variable=objeto cuentas-minmax)"
objeto=$1
enlazar "$cc" minmax "--libs cuentas-minmax" "$objeto"
$emulador "$raiz/minmax" <"$fuentes/minmax/ejemplo.entrada" >"$raiz/minmax.salida"
$emulador "$minmax" <"$fuentes/minmax/ejemplo.entrada" >"$raiz/minmax.esperada"
cmp "$raiz/minmax.salida" "$raiz/minmax.esperada" || fallo "minmax enlazado de nuevo dice otra cosa"

# Un programa con su propio main: main.o se enlaza con su main debilitado,
# y gana el del programa.
"$objcopy" --weaken-symbol=main "$objeto" "$raiz/extremos.o"
enlazar "$cc" usa_extremos "--cflags --libs cuentas-minmax" "$fuentes/tests/entregados/usa_extremos.c" "$raiz/extremos.o"
enlazar "$cxx" usa_extremos_cxx "--cflags --libs cuentas-minmax" "$(en_cxx "$fuentes/tests/entregados/usa_extremos.c")" \
    "$raiz/extremos.o"
for p in usa_extremos usa_extremos_cxx; do
	da $p '' '\nEl valor mínimo es -7\n\nEl valor máximo es 12\n\nEl valor medio es  2'
done

# Un programa en C con su propia tabla de opciones y solo el bucle de menú.
enlazar "$cc" usa_menu "--cflags --libs cuentas-menu" "$fuentes/tests/entregados/usa_menu.c"
enlazar "$cxx" usa_menu_cxx "--cflags --libs cuentas-menu" "$(en_cxx "$fuentes/tests/entregados/usa_menu.c")"
for p in usa_menu usa_menu_cxx; do
	da $p 'h\nx\nH\nq\n' '\nh) Saludar q) Salir: hola 1\n\nh) Saludar q) Salir: \n\nOpción incorrecta\n\n\nh) Saludar q) Salir: hola 2\n\nh) Saludar q) Salir: \n\nSaliendo'
done

# Un <menu.h> ajeno, detrás de las opciones de los ficheros de pkg-config,
# sigue siendo el que se incluye.
mkdir "$raiz/ajena"
echo '#define MENU_AJENO 1' >"$raiz/ajena/menu.h"
printf '#include <menu.h>\n#include <cuentas/minmax.h>\n#include <cuentas/auxliares.h>\n#include <cuentas/menu.h>\n#ifndef MENU_AJENO\n#error\n#endif\n' >"$raiz/ajeno.c"
eval "set -- $(pkg-config --cflags cuentas-minmax cuentas-auxliares cuentas-menu)"
"$cc" -c -o "$raiz/ajeno.o" "$raiz/ajeno.c" "$@" -I"$raiz/ajena" ||
    fallo "las opciones de pkg-config tapan un <menu.h> ajeno"

echo "enlazar: las cuatro recetas enlazan, desde C y desde C++, y dan lo esperado"
