/*
 * Un programa en C, con su propio main, que usa calcular_extremos y
 * mostrar_resultados de main.o de minmax con una lista de cuatro enteros.
 * Termina con 1 si un resultado no es el esperado.
 */

#include <cuentas/minmax.h>

int main(void)
{
	int lista[4] = {3, -7, 12, 0};
	int maximo, minimo, media;

	calcular_extremos(lista, 4, &maximo, &minimo, &media);
	mostrar_resultados(maximo, minimo, media);
	return maximo == 12 && minimo == -7 && media == 2 ? 0 : 1;
}
