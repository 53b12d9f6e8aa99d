#include "sumaresta.h"

#include <cstdio>

#include "avisos.h"
#include "menu.h"
#include "salida.h"

// Lee dos matrices reales de 2×2 y, desde un menú, calcula su suma y su
// diferencia elemento a elemento y muestra cada resultado con sus operandos.
int main([[maybe_unused]] int argc, [[maybe_unused]] char *argv[])
{
	char menu[] = "\na) Leer b) Sumar y Restar c) Ver suma d) Ver resta q) Salir";
	float matriz_a[2][2] = {};
	float matriz_b[2][2] = {};
	float suma[2][2] = {};
	float resta[2][2] = {};

	auto leer = [&] {
		std::puts("\nEscriba la matriz A:\n");
		pedir_matriz(matriz_a, 2, 2);
		std::puts("\nEscriba la matriz B:\n");
		pedir_matriz(matriz_b, 2, 2);
	};
	auto sumar_y_restar = [&] {
		calcular(matriz_a, matriz_b, suma, resta, 2);
		std::puts("\n\nSe han efectuado los cálculos\n");
	};
	auto ver = [&](const char *titulo, const char *signo, const float resultado[][2]) {
		std::puts(titulo);
		escribir_matriz(matriz_a, 2, 2);
		std::puts(signo);
		escribir_matriz(matriz_b, 2, 2);
		std::puts("\n=\n");
		escribir_matriz(resultado, 2, 2);
	};
	auto ver_suma = [&] { ver("\n\nLa suma de estas matrices es:\n", "\n+\n", suma); };
	auto ver_resta = [&] { ver("\n\nLa resta de estas matrices es:\n", "\n-\n", resta); };
	const opcion_menu opciones[] = {
		{'A', leer},
		{'B', sumar_y_restar},
		{'C', ver_suma},
		{'D', ver_resta},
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
			std::scanf("%f%*c", &m[i][j]);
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
