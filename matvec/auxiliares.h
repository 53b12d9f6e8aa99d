#ifndef CUENTAS_AUXILIARES_H
#define CUENTAS_AUXILIARES_H

// Rutinas de matvec sobre una matriz de 3×3 y vectores de tres Reales.

void leer_matriz(float A[][3]);
void escribir_matriz(const float A[][3]);
void leer_vector(float *v);
void escribir_vector(const float *v);
// res no debe compartir memoria con A ni con v.
void calcular(const float A[][3], const float *v, float *res);

#endif
