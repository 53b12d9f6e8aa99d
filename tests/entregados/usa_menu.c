/*
 * Un programa en C (y en C++) con su propia tabla de opciones para el
 * bucle de menú de libmenu.a: la H cuenta los saludos de main y los
 * escribe.
 */

#include <stdio.h>

#include <cuentas/menu.h>

static void saludar(void *datos)
{
	int *saludos = (int *)datos;

	printf("hola %d\n", ++*saludos);
}

int main(void)
{
	int saludos = 0;
	const struct opcion_menu opciones[] = {
		{'H', saludar, &saludos},
		{0, NULL, NULL},
	};

	ejecutar_menu("\nh) Saludar q) Salir", opciones);
	return saludos == 2 ? 0 : 1;
}
