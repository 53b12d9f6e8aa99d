#ifndef CUENTAS_MINMAX_H
#define CUENTAS_MINMAX_H

// Rutinas de la unidad main de minmax, con enlace de C para que un programa
// en C o C++ las enlace y un depurador las encuentre por su nombre.

#ifdef __cplusplus
extern "C" {
#endif

void leer_lista(int *lista, int num_elementos);
void calcular_extremos(const int *lista, int num_elementos, int *maximo,
    int *minimo, int *media);
void mostrar_resultados(int maximo, int minimo, int media);

#ifdef __cplusplus
}
#endif

#endif
