#ifndef CUENTAS_AVISOS_H
#define CUENTAS_AVISOS_H

#include <cstdio>
#include <unistd.h>

// Que cada aviso se vea en el terminal antes de esperar la respuesta, vayan
// a donde vayan la entrada y la salida. La biblioteca de C vacía las salidas
// con búfer de línea antes de leer de una entrada con búfer de línea, pero no
// una salida con búfer completo, la de una tubería o un fichero:
// - con la entrada por tubería (`tee registro | minmax`) esperaría con el
//   aviso sin escribir, así que la entrada lleva siempre búfer de línea (se
//   sigue leyendo a bloques);
// - con quien teclea en un terminal y la salida por tubería (`minmax | tee
//   registro`), tampoco se vería, así que entonces la salida lleva búfer de
//   línea.
// Una salida a una tubería o a un fichero con la entrada de otro sitio
// conserva su búfer completo.
static inline void avisos_visibles()
{
	std::setvbuf(stdin, nullptr, _IOLBF, BUFSIZ);
	if (isatty(STDIN_FILENO))
		std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
}

#endif
