#ifndef AVISOS_H
#define AVISOS_H

#include <cstdio>

// Que cada aviso se vea en el terminal antes de esperar la respuesta, venga
// de donde venga la entrada. La biblioteca de C vacía una salida con búfer
// de línea (la de un terminal) antes de leer de una entrada con búfer de
// línea o sin búfer, pero no de una con búfer completo: con la entrada por
// tubería (`tee registro | minmax`) esperaría con el aviso sin escribir. La
// entrada se sigue leyendo a bloques, y una salida a una tubería o a un
// fichero conserva su búfer completo.
inline void avisos_visibles()
{
	std::setvbuf(stdin, nullptr, _IOLBF, BUFSIZ);
}

#endif
