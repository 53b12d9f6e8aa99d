#ifndef ORDENES_H
#define ORDENES_H

// Órdenes del sistema que miran lo construido: binutils, gdb.

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Lo que escribe la orden, dada a sh, en su salida estándar; falla la prueba
// si no termina con 0.
inline std::string salida_de(const std::string &orden)
{
	std::string salida;
	FILE *f = popen(orden.c_str(), "r");
	if (f == nullptr)
		return salida;
	char bloque[4096];
	size_t n;
	while ((n = fread(bloque, 1, sizeof bloque, f)) > 0)
		salida.append(bloque, n);
	EXPECT_EQ(pclose(f), 0) << orden;
	return salida;
}

inline std::vector<std::string> lineas(const std::string &texto)
{
	std::vector<std::string> v;
	std::istringstream s(texto);
	for (std::string l; std::getline(s, l);)
		v.push_back(l);
	return v;
}

#endif
