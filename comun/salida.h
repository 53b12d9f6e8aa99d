#ifndef CUENTAS_SALIDA_H
#define CUENTAS_SALIDA_H

#include <cstdio>

// El estado con que debe terminar el programa: el dado si toda la salida
// estándar llegó a escribirse y la entrada estándar no falló; si no, 1, tras
// decir en la salida de errores lo que falló, porque una salida perdida o una
// entrada que no se pudo leer no son un éxito. El fin de la entrada no es un
// fallo. Una lectura que se quedó sin memoria la marca comprobar_lectura
// (lectura.h).
[[nodiscard]] static inline int estado_final(const char *programa, int estado)
{
	// Un vaciado anterior pudo fallar y perder su parte aunque este salga
	// bien (un disco que se llenó y luego tuvo sitio): ferror lo recuerda.
	if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
		std::fprintf(stderr, "%s: no se pudo escribir la salida estándar\n", programa);
		estado = 1;
	}
	if (std::ferror(stdin)) {
		std::fprintf(stderr, "%s: no se pudo leer la entrada estándar\n", programa);
		estado = 1;
	}
	return estado;
}

#endif
