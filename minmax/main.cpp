#include "minmax.h"

#include <cstdio>

#include "avisos.h"
#include "enteros.h"
#include "lectura.h"
#include "menu.h"
#include "salida.h"

// Los datos de main que usan las acciones del menú.
struct datos_de_main {
	int *lista;
	int *max;
	int *min;
	int *media;
};

static void leer(void *datos)
{
	const datos_de_main *d = static_cast<const datos_de_main *>(datos);
	leer_lista(d->lista, 10);
}

static void calcular(void *datos)
{
	const datos_de_main *d = static_cast<const datos_de_main *>(datos);
	calcular_extremos(d->lista, 10, d->max, d->min, d->media);
	std::puts("\n\nSe han efectuado los cálculos\n");
}

static void mostrar(void *datos)
{
	const datos_de_main *d = static_cast<const datos_de_main *>(datos);
	mostrar_resultados(*d->max, *d->min, *d->media);
}

// Guarda una lista de diez enteros y, desde un menú, la lee, calcula su
// mínimo, su máximo y su media entera, y los muestra.
int main([[maybe_unused]] int argc, [[maybe_unused]] char *argv[])
{
	char menu[] = "\na) Leer b) Calcular c) Mostrar q) Salir";
	int lista[10] = {};
	int max = 0;
	int min = 0;
	int media = 0;

	datos_de_main datos = {lista, &max, &min, &media};
	const opcion_menu opciones[] = {
		{'A', leer, &datos},
		{'B', calcular, &datos},
		{'C', mostrar, &datos},
		{},  // el final de la tabla
	};

	avisos_visibles();
	ejecutar_menu(menu, opciones);
	return estado_final("minmax", 0);
}

// "%ld" consume el mismo texto que "%d". Si la lectura falla, el elemento no
// cambia.
void leer_lista(int *lista, int num_elementos)
{
	std::puts("\nEscriba la lista:\n");
	for (int i = 0; i < num_elementos; i++) {
		long elemento = lista[i];
		std::printf("Elemento nº %d: ", i);
		comprobar_lectura(std::scanf("%ld%*c", &elemento));
		lista[i] = a_entero(elemento);
	}
}

// La suma se lleva en 64 bits para que la media sea exacta con cualquier lista.
void calcular_extremos(const int *lista, int num_elementos, int *maximo,
    int *minimo, int *media)
{
	int max = lista[0];
	int min = lista[0];
	long long ave = 0;

	for (int i = 0; i < num_elementos; i++) {
		if (lista[i] > max)
			max = lista[i];
		else if (lista[i] < min)
			min = lista[i];
		ave += lista[i];
	}
	ave /= num_elementos;

	*maximo = max;
	*minimo = min;
	*media = static_cast<int>(ave);
}

void mostrar_resultados(int maximo, int minimo, int media)
{
	std::printf("\nEl valor mínimo es %d\n", minimo);
	std::printf("\nEl valor máximo es %d\n", maximo);
	std::printf("\nEl valor medio es  %d\n", media);
}
