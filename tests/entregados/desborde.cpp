// Lee una línea de hasta 63 bytes en un búfer de 4, como lo haría una unidad
// con un tamaño equivocado. Compilado con las opciones de las unidades, el
// protector de pila debe parar el programa antes de que la rutina vuelva.

#include <cstdio>

static void leer(int tam)
{
	char linea[4];
	std::fgets(linea, tam, stdin);
}

int main(int argc, [[maybe_unused]] char *argv[])
{
	leer(64 * argc);
	return 0;
}
