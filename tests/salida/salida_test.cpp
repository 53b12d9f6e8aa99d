// La comprobación de las salidas con que terminan todos los programas, sobre
// flujos cuyas escrituras fallan cuando lo dice la prueba.

#include "salida.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace {

// Un flujo cuya primera escritura falla y las siguientes salen bien, como un
// disco que se llenó y luego tuvo sitio.
struct escrituras {
	int llamadas = 0;
};

ssize_t escribir(void *cookie, const char *, size_t n)
{
	return static_cast<escrituras *>(cookie)->llamadas++ == 0 ? -1 : static_cast<ssize_t>(n);
}

TEST(estado_final, una_escritura_perdida_aunque_el_ultimo_vaciado_salga_bien)
{
	escrituras e;
	FILE *salida = fopencookie(&e, "w", {nullptr, escribir, nullptr, nullptr});
	ASSERT_NE(salida, nullptr);
	char *errores = nullptr;
	size_t tam = 0;
	FILE *registro = open_memstream(&errores, &tam);
	ASSERT_NE(registro, nullptr);

	FILE *stdout_antes = stdout;
	FILE *stderr_antes = stderr;
	stdout = salida;
	stderr = registro;
	std::fputs("perdido", stdout);
	int primero = std::fflush(stdout);
	std::fputs("escrito", stdout);
	int estado = estado_final("prueba", 0);
	stdout = stdout_antes;
	stderr = stderr_antes;

	EXPECT_NE(primero, 0);
	EXPECT_EQ(std::fflush(salida), 0) << "el último vaciado debía salir bien";
	EXPECT_GE(e.llamadas, 2);
	std::fclose(salida);
	std::fclose(registro);
	EXPECT_EQ(estado, 1);
	EXPECT_EQ(std::string(errores, tam), "prueba: no se pudo escribir la salida estándar\n");
	std::free(errores);
}

}  // namespace
