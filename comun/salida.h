#ifndef SALIDA_H
#define SALIDA_H

#include <cstdio>

// El estado con que debe terminar el programa: el dado si toda la salida
// estándar llegó a escribirse; si no, 1, tras decirlo en la salida de
// errores, porque una salida perdida no es un éxito.
[[nodiscard]] inline int estado_final(const char *programa, int estado)
{
	// Un vaciado anterior pudo fallar y perder su parte aunque este salga
	// bien (un disco que se llenó y luego tuvo sitio): ferror lo recuerda.
	// Las pruebas, con /dev/full, no llegan a esa rama.
	if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
		std::fprintf(stderr, "%s: no se pudo escribir la salida estándar\n", programa);
		return 1;
	}
	return estado;
}

#endif
