/*
 * Runs one straight dialogue over arrays owned by main, which the helpers fill, print and
 * multiply.
 */
#include <cstdio>

#include "auxiliares.h"
#include "avisos.h"
#include "salida.h"

// Lee una matriz de 3×3 y un vector, los muestra y escribe su producto.
int main([[maybe_unused]] int argc, [[maybe_unused]] char *argv[])
{
	// An element whose read fails stays at zero.
	float A[3][3] = {};
	float v[3] = {};
	float res[3];

	// Goes first because setvbuf must precede any other operation on the stream.
	avisos_visibles();
	std::puts("\n\nProducto de una matriz por un vector.\n");
	std::puts("Escriba los coeficientes de la matriz:\n");
	leer_matriz(A);
	std::puts("\n\nLa matriz considerada es:\n");
	escribir_matriz(A);
	std::puts("\n\nEscriba el vector:\n");
	leer_vector(v);
	std::puts("\n\nEl vector considerado es: \n");
	escribir_vector(v);
	calcular(A, v, res);
	std::puts("\n\nEl producto de la matriz por el vector es:\n");
	escribir_vector(res);
	std::puts("\n\nTerminación normal del programa.\n");
	// The 0 becomes 1 if output was lost or input failed.
	return estado_final("matvec", 0);
}
