#include <cstdio>

#include "avisos.h"
#include "enteros.h"
#include "lectura.h"
#include "salida.h"

// Lee tres enteros y escribe su media entera, truncada hacia cero.
int main([[maybe_unused]] int argc, [[maybe_unused]] char *argv[])
{
	// "%ld" consume el mismo texto que "%d"; lo que no se lee vale 0.
	long leidos[3] = {};

	avisos_visibles();
	std::fprintf(stdout, "Escriba tres números enteros: ");
	comprobar_lectura(std::fscanf(stdin, "%ld %ld %ld", &leidos[0], &leidos[1], &leidos[2]));

	int num1 = a_entero(leidos[0]);
	int num2 = a_entero(leidos[1]);
	int num3 = a_entero(leidos[2]);
	// En 64 bits la suma de tres int no se desborda.
	long long suma = static_cast<long long>(num1) + num2 + num3;
	int media = static_cast<int>(suma / 3);

	std::fprintf(stdout, "La media de %d, %d y %d es %d\n", num1, num2, num3, media);
	return estado_final("media3", 0);
}
