#include <cstdio>

#include "avisos.h"
#include "enteros.h"
#include "lectura.h"
#include "salida.h"

// Lee tres enteros y escribe su media entera, truncada hacia cero.
int main([[maybe_unused]] int argc, [[maybe_unused]] char *argv[])
{
	// "%ld" consume el mismo texto que "%d"; lo que no se lee vale 0. Tres
	// variables y no un vector: clang pone un vector a ceros con una llamada
	// a memset, que el programa importaría solo para eso.
	long leido1 = 0;
	long leido2 = 0;
	long leido3 = 0;

	avisos_visibles();
	std::fprintf(stdout, "Escriba tres números enteros: ");
	comprobar_lectura(std::fscanf(stdin, "%ld %ld %ld", &leido1, &leido2, &leido3));

	int num1 = a_entero(leido1);
	int num2 = a_entero(leido2);
	int num3 = a_entero(leido3);
	// En 64 bits la suma de tres int no se desborda.
	long long suma = static_cast<long long>(num1) + num2 + num3;
	int media = static_cast<int>(suma / 3);

	std::fprintf(stdout, "La media de %d, %d y %d es %d\n", num1, num2, num3, media);
	return estado_final("media3", 0);
}
