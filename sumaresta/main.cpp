#include "sumaresta.h"

#include <cstdio>

#include "avisos.h"
#include "lectura.h"
#include "menu.h"
#include "salida.h"

// Los datos de main que usan las acciones del menú.
struct datos_de_main {
	float (*matriz_a)[2];
	float (*matriz_b)[2];
	float (*suma)[2];
	float (*resta)[2];
};

// Lo que muestra una opción de ver, en su orden: el título, las dos
// matrices con su signo entre ellas y el resultado.
struct vista {
	const char *titulo;
	const float (*a)[2];
	const char *signo;
	const float (*b)[2];
	const float (*resultado)[2];
};

static void leer(void *datos)
{
	const datos_de_main *d = static_cast<const datos_de_main *>(datos);
	std::puts("\nEscriba la matriz A:\n");
	pedir_matriz(d->matriz_a, 2, 2);
	std::puts("\nEscriba la matriz B:\n");
	pedir_matriz(d->matriz_b, 2, 2);
}

static void sumar_y_restar(void *datos)
{
	const datos_de_main *d = static_cast<const datos_de_main *>(datos);
	calcular(d->matriz_a, d->matriz_b, d->suma, d->resta, 2);
	std::puts("\n\nSe han efectuado los cálculos\n");
}

static void ver(void *datos)
{
	const vista *v = static_cast<const vista *>(datos);
	std::puts(v->titulo);
	escribir_matriz(v->a, 2, 2);
	std::puts(v->signo);
	escribir_matriz(v->b, 2, 2);
	std::puts("\n=\n");
	escribir_matriz(v->resultado, 2, 2);
}

// Lee dos matrices reales de 2×2 y, desde un menú, calcula su suma y su
// diferencia elemento a elemento y muestra cada resultado con sus operandos.
int main([[maybe_unused]] int argc, [[maybe_unused]] char *argv[])
{
	char menu[] = "\na) Leer b) Sumar y Restar c) Ver suma d) Ver resta q) Salir";
	float matriz_a[2][2] = {};
	float matriz_b[2][2] = {};
	float suma[2][2] = {};
	float resta[2][2] = {};

	datos_de_main datos = {matriz_a, matriz_b, suma, resta};
	vista ver_suma = {"\n\nLa suma de estas matrices es:\n", matriz_a, "\n+\n", matriz_b, suma};
	vista ver_resta = {"\n\nLa resta de estas matrices es:\n", matriz_a, "\n-\n", matriz_b, resta};
	const opcion_menu opciones[] = {
		{'A', leer, &datos},
		{'B', sumar_y_restar, &datos},
		{'C', ver, &ver_suma},
		{'D', ver, &ver_resta},
		{},  // el final de la tabla
	};

	avisos_visibles();
	ejecutar_menu(menu, opciones);
	return estado_final("sumaresta", 0);
}

void pedir_matriz(float m[][2], int num_filas, int num_columnas)
{
	for (int i = 0; i < num_filas; i++)
		for (int j = 0; j < num_columnas; j++) {
			std::printf("matriz[%d][%d] = ? ", i, j);
			comprobar_lectura(std::scanf("%f%*c", &m[i][j]));
		}
}

void escribir_matriz(const float m[][2], int num_filas, int num_columnas)
{
	for (int i = 0; i < num_filas; i++) {
		std::printf("| ");
		for (int j = 0; j < num_columnas; j++)
			std::printf("%6.2f", m[i][j]);
		std::puts(" |");
	}
}

void calcular(const float a[][2], const float b[][2], float suma[][2],
    float resta[][2], int n)
{
	for (int i = 0; i < n; i++)
		for (int j = 0; j < n; j++) {
			suma[i][j] = a[i][j] + b[i][j];
			resta[i][j] = a[i][j] - b[i][j];
		}
}
