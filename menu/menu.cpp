// El bucle de los programas con menú: pide una línea, toma su primer
// carácter como elección y la atiende hasta que la elección es Q, hasta el
// fin de la entrada o hasta que la salida estándar falla.

#include "menu.h"

#include <cctype>
#include <cstdio>

// Solo cambian 'a' a 'z'. Un byte de 128 a 255 llega negativo y no se pasa a
// toupper, que no lo admite; se queda como está y no coincide con ninguna letra.
static int eleccion(const char *opcion)
{
	int c = static_cast<signed char>(opcion[0]);
	return c < 0 ? c : std::toupper(c);
}

static const opcion_menu *buscar(const opcion_menu *opciones, int letra)
{
	for (const opcion_menu *o = opciones; o->letra != 0; o++)
		if (o->letra == letra)
			return o;
	return nullptr;
}

void ejecutar_menu(const char *menu, const opcion_menu *opciones)
{
	char opcion[64];

	// Con la salida estándar en error ya nadie lee las respuestas: el bucle
	// termina tras la vuelta en curso y main lo avisa.
	while (!std::ferror(stdout)) {
		std::printf("%s: ", menu);
		// El fin de la entrada, o un error de lectura, termina como Q.
		int letra = std::fgets(opcion, sizeof opcion, stdin) ? eleccion(opcion) : 'Q';
		if (letra == 'Q') {
			std::puts("\n\nSaliendo\n");
			return;
		}
		if (const opcion_menu *o = buscar(opciones, letra))
			o->accion(o->datos);
		else
			std::puts("\n\nOpción incorrecta\n");
	}
}
