// Lectura, escritura y producto de una matriz de 3×3 por un vector.

#include "auxiliares.h"

#include <cstdio>

#include "lectura.h"

// Si una lectura falla, el elemento no cambia y el texto que la detuvo
// detiene también todas las siguientes.
void leer_matriz(float A[][3])
{
	for (int i = 0; i < 3; i++)
		for (int j = 0; j < 3; j++) {
			std::printf("A[%d][%d] = ? ", i, j);
			comprobar_lectura(std::scanf("%f%*c", &A[i][j]));
		}
}

void escribir_matriz(const float A[][3])
{
	for (int i = 0; i < 3; i++) {
		std::printf("| ");
		for (int j = 0; j < 3; j++)
			std::printf("%6.2f ", A[i][j]);
		std::puts("|");
	}
}

void leer_vector(float *v)
{
	for (int i = 0; i < 3; i++) {
		std::printf("v[%d] = ? ", i);
		comprobar_lectura(std::scanf("%f%*c", &v[i]));
	}
}

void escribir_vector(const float *v)
{
	for (int i = 0; i < 3; i++)
		std::printf("| %6.2f |\n", v[i]);
}

// Cada producto se redondea a Real antes de sumarlo, y las sumas van en el
// orden de las columnas partiendo de +0.
void calcular(const float A[][3], const float *v, float *res)
{
	for (int i = 0; i < 3; i++) {
		res[i] = 0;
		for (int j = 0; j < 3; j++)
			res[i] += v[j] * A[i][j];
	}
}
