#include <cstdio>
#include <cstdlib>

#include "salida.h"

// Escribe el volumen de un prisma rectangular a partir de su largo, su ancho
// y su alto en metros, dados en la línea de órdenes.
int main(int argc, char *argv[])
{
	if (argc - 1 != 3) {
		std::puts("\n\nUtilización: volumen largo ancho alto\n");
		return estado_final("volumen", 1);
	}

	// Lo que no es un número vale 0 y lo que sigue al número se ignora.
	float largo = std::strtof(argv[1], nullptr);
	float ancho = std::strtof(argv[2], nullptr);
	float alto = std::strtof(argv[3], nullptr);
	float volumen = largo * ancho * alto;

	std::printf("\n\nEl volumen de un prisma (%.2f x %.2f x %.2f) metros es %6.2fm3\n",
	    largo, ancho, alto, volumen);
	std::puts("\n\nTerminación normal del programa\n");
	return estado_final("volumen", 0);
}
