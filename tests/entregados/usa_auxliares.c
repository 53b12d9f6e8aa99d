/*
 * Un programa en C que usa las siete rutinas de auxliares.o por su cabecera:
 * lee un vector u, lo escribe, y escribe u × (4, 5, 6), u · (4, 5, 6) y el
 * módulo de (3, 4, 0). Termina con 1 si un resultado no es el esperado con
 * u = (1, 2, 3).
 */

#include <stdio.h>

#include <cuentas/auxliares.h>

int main(void)
{
	float u[3] = {0, 0, 0};
	float v[3] = {4, 5, 6};
	float w[3] = {3, 4, 0};
	float uxv[3];
	float m[2][3] = {{1, 2, 3}, {4, 5, 6}};
	float escalar, mod;

	leer_vector(u);
	escribir_vector(u);
	prod_vectorial(u, v, uxv);
	escribir_vector(uxv);
	escalar = prod_escalar(u, v);
	mod = modulo(w);
	printf("%.2f %.2f\n", escalar, mod);

	/* Las dos rutinas de matrices no hacen nada. */
	leer_matriz(m);
	escribir_matriz(m);

	return escalar == 32 && mod == 5 && uxv[0] == -3 && uxv[1] == 6 && uxv[2] == -3 &&
	    m[0][0] == 1 && m[1][2] == 6 ? 0 : 1;
}
