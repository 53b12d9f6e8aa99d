#ifndef CUENTAS_SUMARESTA_H
#define CUENTAS_SUMARESTA_H

// Rutinas de matrices de sumaresta. Las matrices tienen filas de dos Reales;
// las cuentas de filas y columnas no deben pasar de 2.

void pedir_matriz(float m[][2], int num_filas, int num_columnas);
void escribir_matriz(const float m[][2], int num_filas, int num_columnas);
void calcular(const float a[][2], const float b[][2], float suma[][2],
    float resta[][2], int n);

#endif
