#include <cstdio>

#include "auxliares.h"
#include "avisos.h"
#include "salida.h"

// Lee dos vectores a y b y muestra los dos, su producto escalar, su producto
// vectorial a × b, y el coseno y el seno del ángulo que forman.
int main([[maybe_unused]] int argc, [[maybe_unused]] char *argv[])
{
	float a[3] = {};
	float b[3] = {};
	float axb[3];
	float mod_a = 0;
	float mod_b = 0;
	float mod_axb = 0;
	float escalar = 0;
	float coseno = 0;
	float seno = 0;

	avisos_visibles();
	std::printf("Vector a - ");
	leer_vector(a);
	std::printf("Vector b - ");
	leer_vector(b);

	mod_a = modulo(a);
	mod_b = modulo(b);
	escalar = prod_escalar(a, b);
	coseno = escalar / (mod_a * mod_b);
	prod_vectorial(a, b, axb);
	mod_axb = modulo(axb);
	seno = mod_axb / (mod_a * mod_b);

	std::printf("\n\nvector a: ");
	escribir_vector(a);
	std::printf("\nvector b: ");
	escribir_vector(b);
	std::puts("\n");
	std::printf("Producto escalar: %6.2f\n\n", escalar);
	std::printf("Producto vectorial axb: ");
	escribir_vector(axb);
	std::puts("\n");
	std::printf("Coseno del ángulo que forman: %6.2f\n", coseno);
	std::printf("Seno del ángulo que forman:   %6.2f\n", seno);
	std::puts("\n\nTerminación normal del programa.\n");
	return estado_final("vectores", 0);
}
