#ifndef MENU_H
#define MENU_H

#include <span>

// Una acción del menú: una referencia a un invocable de main, que guarda sus
// datos. No copia el invocable ni reserva memoria; por eso no acepta
// temporales, que morirían antes que la tabla.
class accion_menu {
public:
	template <class F>
	accion_menu(F &f)
	    : datos(&f), llamar([](void *d) { (*static_cast<F *>(d))(); })
	{
	}
	void operator()() const { llamar(datos); }

private:
	void *datos;
	void (*llamar)(void *);
};

struct opcion_menu {
	char letra;  // en mayúscula
	accion_menu accion;
};

void ejecutar_menu(const char *menu, std::span<const opcion_menu> opciones);

#endif
