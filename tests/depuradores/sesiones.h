#ifndef SESIONES_H
#define SESIONES_H

// La sesión de depuración de un programa, que declaran sus pruebas
// (<programa>/pruebas.cpp): gdb y, donde está, lldb lo recorren con su
// ejecución de ejemplo, línea a línea por cada una de sus rutinas
// (tests/depuradores/recorrido.py), y cada punto de parada está en el fichero de su
// rutina, cada argumento y cada variable tiene su valor, se ve lo que
// devuelve cada rutina y, desde cualquiera, los datos de main.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

struct rutina {
	const char *nombre;
	const char *fuente;
	bool llamada = true;  // la ejecución de ejemplo la llama
};

struct sesion {
	const char *programa;
	std::vector<rutina> rutinas;
	// Lo que devuelve cada una de estas rutinas la primera vez que sale,
	// escrito como lo escribe la sesión, igual con gdb que con lldb (formato,
	// en recorrido.py): un entero con sus cifras, y un bool también (true
	// es 1 y false, 0); un carácter con su código y su letra (65 'A'); un
	// Real con las cifras más cortas que lo distinguen (3.7416575, 27); un
	// puntero en hexadecimal, y un vector entre llaves ({1, 2, 4}).
	std::vector<std::pair<std::string, std::string>> resultados;
	// Principios de los datos (@dato) que se ven en el marco de
	// main, o en el del bucle de menú, en alguna parada, escritos igual
	// («num1 = 1», «volumen = 27»).
	std::vector<std::pair<std::string, std::string>> datos_de_fuera;
};

inline void PrintTo(const sesion &s, std::ostream *os) { *os << s.programa; }

// La sesión y su depurador, gdb o lldb.
using sesion_con = std::tuple<sesion, std::string>;

class sesiones : public testing::TestWithParam<sesion_con> {};

// La sesión con cada depurador que hay; con ninguno donde no se depura
// (una compilación cruzada o instrumentada).
testing::internal::ParamGenerator<sesion_con> con_cada_depurador(const sesion &s);
std::string nombre_de_la_sesion(const testing::TestParamInfo<sesion_con> &info);

// Las rutinas del bucle de menú (y de comun/), además de las propias.
std::vector<rutina> con_el_menu(std::vector<rutina> propias);

#endif
