// Lectura, escritura y productos de vectores de tres Reales. Cada producto,
// suma y diferencia se redondea a precisión simple antes de la siguiente.

#include "auxliares.h"

#include <cstdio>

#include "lectura.h"

// Si la lectura falla, las componentes que no llegó a convertir no cambian.
void leer_vector(float *x)
{
	std::printf("\n\nEscriba las componentes del vector: ");
	comprobar_lectura(std::scanf("%f %f %f%*c", &x[0], &x[1], &x[2]));
}

void escribir_vector(const float *x)
{
	std::putchar('(');
	for (int i = 0; i < 3; i++)
		std::printf("%6.2f ", x[i]);
	std::puts(")");
}

void leer_matriz([[maybe_unused]] float m[][3])
{
}

void escribir_matriz([[maybe_unused]] float m[][3])
{
}

// La suma parte de +0, así que productos que son -0 dan +0.
float prod_escalar(const float *u, const float *v)
{
	float res = 0;
	for (int i = 0; i < 3; i++)
		res += u[i] * v[i];
	return res;
}

void prod_vectorial(const float *u, const float *v, float *res)
{
	res[0] = u[1] * v[2] - v[1] * u[2];
	res[1] = u[2] * v[0] - v[2] * u[0];
	res[2] = u[0] * v[1] - v[0] * u[1];
}

// La raíz se toma en doble precisión y se redondea a Real. __builtin_sqrt
// es una instrucción también sin optimizar, donde std::sqrt sería una
// llamada a la biblioteca matemática.
float modulo(const float *v)
{
	float res = 0;
	for (int i = 0; i < 3; i++)
		res += v[i] * v[i];
	res = static_cast<float>(__builtin_sqrt(static_cast<double>(res)));
	return res;
}
