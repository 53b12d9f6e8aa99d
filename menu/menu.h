#ifndef CUENTAS_MENU_H
#define CUENTAS_MENU_H

// El bucle de los programas con menú, con enlace de C para que un programa
// en C o C++ lo enlace y un depurador lo encuentre por su nombre.

#ifdef __cplusplus
extern "C" {
#endif

// Una entrada de la tabla de opciones: la letra, en mayúscula, y la acción,
// a la que el bucle pasa datos, los de main que la acción usa. La tabla
// termina con una entrada de letra 0.
struct opcion_menu {
	char letra;
	void (*accion)(void *datos);
	void *datos;
};

void ejecutar_menu(const char *menu, const struct opcion_menu *opciones);

#ifdef __cplusplus
}
#endif

#endif
