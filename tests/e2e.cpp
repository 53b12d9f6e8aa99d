#include "e2e.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

std::string programa()
{
	return PROGRAMA;
}

namespace {

std::string nombre_del_programa()
{
	return programa().substr(programa().rfind('/') + 1);
}

std::string contenido(const std::string &fichero)
{
	std::ifstream f(fichero, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

std::string entrada_del_ejemplo()
{
	return contenido(EJEMPLO ".entrada");
}

std::vector<std::string> argumentos_del_ejemplo()
{
	return lineas(contenido(EJEMPLO ".argumentos"));
}

std::string salida_del_ejemplo()
{
	return contenido(EJEMPLO ".salida");
}

std::string salida_perdida()
{
	return nombre_del_programa() + ": no se pudo escribir la salida estándar\n";
}

std::string entrada_fallida()
{
	return nombre_del_programa() + ": no se pudo leer la entrada estándar\n";
}

std::vector<std::string> orden_del_programa(const std::vector<std::string> &argumentos,
    const std::string &fichero)
{
	std::vector<std::string> orden;
	if (const char *envoltorio = std::getenv("CUENTAS_ENVOLTORIO")) {
		std::istringstream palabras(envoltorio);
		for (std::string p; palabras >> p;)
			orden.push_back(p);
	}
	std::vector<std::string> programa = emulada({fichero});
	orden.insert(orden.end(), programa.begin(), programa.end());
	orden.insert(orden.end(), argumentos.begin(), argumentos.end());
	return orden;
}

std::string nan_sin_signo(std::string salida)
{
	for (size_t i = 0; (i = salida.find("-nan", i)) != std::string::npos; i += 4)
		salida[i] = ' ';
	return salida;
}

TEST_P(extremo_a_extremo, salida_y_estado)
{
	const caso &c = GetParam();
	ejecucion r = ejecutar(orden_del_programa(c.argumentos), c.entrada, c.como);
	EXPECT_FALSE(r.agotado) << "no terminó en el plazo";
	EXPECT_EQ(nan_sin_signo(r.salida), nan_sin_signo(c.salida));
	EXPECT_EQ(r.estado, c.estado);
	EXPECT_EQ(r.errores, c.errores);
}

// La ejecución de ejemplo, la de la página de manual y la del paquete
// instalado, da la salida de su fichero.
class ejemplo : public testing::TestWithParam<int> {};

TEST_P(ejemplo, da_la_salida_de_su_fichero)
{
	std::string salida = salida_del_ejemplo();
	ASSERT_FALSE(salida.empty());
	ejecucion r = ejecutar(orden_del_programa(argumentos_del_ejemplo()), entrada_del_ejemplo());
	EXPECT_EQ(r.salida, salida);
	EXPECT_EQ(r.estado, 0);
	EXPECT_EQ(r.errores, "");
}

// Con el nombre del programa delante, como sus demás pruebas (el nombre se
// expande antes de llegar a la macro de gtest, que lo pega tal cual).
#define INSTANCIAR_PARA(nombre) INSTANTIATE_TEST_SUITE_P(nombre, ejemplo, testing::Values(0))
INSTANCIAR_PARA(NOMBRE);

// Cortada la entrada en cualquier byte, el programa termina enseguida y como
// siempre: ningún diálogo espera ni da vueltas tras el fin de la entrada.
TEST_P(extremo_a_extremo, termina_con_cualquier_fin_de_entrada)
{
	const caso &c = GetParam();
	ajustes como = c.como;
	como.plazo_ms = 5000;
	for (size_t n = 0; n < c.entrada.size(); n++) {
		ejecucion r = ejecutar(orden_del_programa(c.argumentos), c.entrada.substr(0, n), como);
		ASSERT_FALSE(r.agotado) << "no terminó con los " << n << " primeros bytes";
		EXPECT_EQ(r.estado, c.estado) << "con los " << n << " primeros bytes";
		EXPECT_EQ(r.errores, c.errores) << "con los " << n << " primeros bytes";
	}
}

std::vector<caso> con_su_salida(std::span<const caso> casos)
{
	std::vector<caso> con_salida;
	for (const caso &c : casos)
		if (!c.como.salida_a && !c.como.salida_cerrada)
			con_salida.push_back(c);
	return con_salida;
}

// Si la salida no se puede escribir, el programa termina con 1 y lo dice en
// la salida de errores, antes que un fallo de la entrada si también lo hubo.
TEST_P(con_la_salida_llena, salida_perdida_no_es_exito)
{
	const caso &c = GetParam();
	ajustes como = c.como;
	como.salida_a = "/dev/full";
	ejecucion r = ejecutar(orden_del_programa(c.argumentos), c.entrada, como);
	EXPECT_FALSE(r.agotado);
	EXPECT_EQ(r.estado, 1);
	EXPECT_EQ(r.errores, salida_perdida() + c.errores);
}
