#ifndef ENTREGADOS_H
#define ENTREGADOS_H

// Los objetos reubicables que se entregan, cada uno con sus rutinas visibles
// por su nombre sin decorar y los parámetros y locales de cada una: la
// única lista, la que miran binutils (objetos_test.cpp) y los depuradores
// (depurador_test.cpp).

#include <map>
#include <set>
#include <string>
#include <vector>

struct entregado {
	const char *nombre;
	const char *ruta;  // en la carpeta de compilación
	const char *fuente;
	std::map<std::string, std::set<std::string>> rutinas;
	// Las bibliotecas del proyecto que definen lo demás a que se refiere.
	std::vector<std::string> se_enlaza_con;
};

inline void PrintTo(const entregado &e, std::ostream *os) { *os << e.nombre; }

inline std::vector<entregado> entregados()
{
	return {
		entregado{"minmax_main", "minmax/main.o", "minmax/main.cpp",
		    {{"main", {"argc", "argv", "menu", "lista", "max", "min", "media"}},
		     {"leer_lista", {"lista", "num_elementos", "i"}},
		     {"calcular_extremos", {"lista", "num_elementos", "maximo", "minimo", "media",
		         "max", "min", "ave", "i"}},
		     {"mostrar_resultados", {"maximo", "minimo", "media"}}},
		    {"menu/libmenu.a"}},
		entregado{"auxliares", "vectores/auxliares.o", "vectores/auxliares.cpp",
		    {{"leer_vector", {"x"}},
		     {"escribir_vector", {"x", "i"}},
		     {"leer_matriz", {"m"}},
		     {"escribir_matriz", {"m"}},
		     {"prod_escalar", {"u", "v", "i", "res"}},
		     {"prod_vectorial", {"u", "v", "res"}},
		     {"modulo", {"v", "i", "res"}}},
		    {}},
	};
}

#endif
