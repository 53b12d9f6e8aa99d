#ifndef CUENTAS_LECTURA_H
#define CUENTAS_LECTURA_H

#include <cstdio>

// Tras una lectura con formato de la entrada estándar, con lo que devolvió.
// Una lectura que se queda sin memoria para el texto de un número (millones
// de cifras con poca memoria) da EOF sin que la entrada haya acabado y sin
// marcar su error, así que aquí se marca: escribir en la entrada estándar,
// que es solo de lectura, falla y la deja en error, y estado_final lo dice.
//
// Se decide por el flujo y no por errno: sin memoria para sus búferes, la
// biblioteca de C lee sin búfer y deja ENOMEM en errno, y el fin de la
// entrada da entonces EOF con ese errno sin que nada haya fallado.
//
// Va siempre en línea, también sin optimizar: no cuesta una llamada en cada
// lectura, y un depurador la muestra igual, en su línea, como una rutina en
// línea.
[[gnu::always_inline]] static inline void comprobar_lectura(int leidos)
{
	if (leidos == EOF && !std::feof(stdin))
		std::fputc('\0', stdin);
}

#endif
