#ifndef CUENTAS_AUXLIARES_H
#define CUENTAS_AUXLIARES_H

// Rutinas de vectores de tres Reales, con enlace de C para que las llamen
// igual programas en C y en C++. Ninguna guarda estado ni reserva memoria.

#ifdef __cplusplus
extern "C" {
#endif

void leer_vector(float *x);
void escribir_vector(const float *x);
// No hacen nada: ni leen ni escriben, y m queda como estaba.
void leer_matriz(float m[][3]);
void escribir_matriz(float m[][3]);
float prod_escalar(const float *u, const float *v);
// res no debe compartir memoria con u ni con v.
void prod_vectorial(const float *u, const float *v, float *res);
float modulo(const float *v);

#ifdef __cplusplus
}
#endif

#endif
