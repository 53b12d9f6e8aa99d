#ifndef TERMINAL_H
#define TERMINAL_H

// Pruebas en un terminal: el programa construido corre en un pseudoterminal
// y se le teclea cada respuesta solo cuando su aviso ya está en la pantalla,
// como lo haría una persona. Un aviso que no se ve antes de que el programa
// espere hace fallar la prueba. La pantalla debe ser, byte a byte, la salida
// del programa con el eco de lo tecleado intercalado (y cada "\n" llega como
// "\r\n").

#include <string>
#include <vector>

#include <gtest/gtest.h>

// Ctrl-D al principio de una línea: el fin de la entrada en un terminal.
inline const std::string ctrl_d = "\x04";

struct paso {
	std::string aviso;  // lo último que escribe el programa antes de esperar
	std::string respuesta;  // lo que se teclea entonces
};

struct dialogo {
	const char *nombre;
	std::vector<std::string> argumentos;
	std::vector<paso> pasos;
	// Todo lo que escribe el programa, como en las pruebas de extremo a
	// extremo; los avisos de los pasos aparecen en ella por orden.
	std::string salida;
	int estado = 0;
};

inline void PrintTo(const dialogo &d, std::ostream *os) { *os << d.nombre; }

class en_terminal : public testing::TestWithParam<dialogo> {};

#endif
