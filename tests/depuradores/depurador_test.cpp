// gdb y lldb sobre los objetos entregados y sobre dónde encuentran las
// fuentes de los programas, como los usa quien los depura: cada rutina de un
// objeto con su código y su línea en el fichero de su unidad, y las fuentes
// desde cualquier carpeta. Las sesiones de cada
// programa las declaran sus pruebas (tests/depuradores/sesiones.h).
//
// Con CUENTAS_CONSTRUCCION se mira otra carpeta de compilación (la de las
// medidas, por ejemplo) en lugar de esta; debe estar dentro del proyecto, como
// las de los presets.

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "depuradores.h"
#include "entregados.h"

namespace {

class objetos : public testing::TestWithParam<entregado> {};

// Cada rutina tiene código propio, con su línea, en el fichero de su unidad.
TEST_P(objetos, info_functions_lista_cada_rutina_con_su_linea)
{
	const entregado &o = GetParam();
	std::string del_fichero;
	bool dentro = false;
	for (const std::string &l : lineas(gdb({"-ex", "info functions", construccion() + "/" + o.ruta}))) {
		// Solo las rutinas de la unidad, nada de las plantillas de la
		// biblioteca estándar.
		EXPECT_EQ(l.find("std::"), std::string::npos) << l;
		if (l.starts_with("File "))
			dentro = l.ends_with(":") && es_la_fuente(l.substr(5, l.size() - 6), o.fuente);
		else if (dentro)
			del_fichero += l + "\n";
	}
	for (const auto &[r, nombres] : o.rutinas)
		EXPECT_TRUE(std::regex_search(del_fichero,
		    std::regex("(^|\n)[0-9]+:\t[^\n]*\\b" + r + "\\(")))
		    << r << " no está en " << o.fuente << ":\n" << del_fichero;
}

// lldb también: cada rutina con su línea, en el fichero de su unidad.
TEST_P(objetos, lldb_ve_cada_rutina_con_su_linea)
{
	if (!hay_lldb())
		GTEST_SKIP() << "sin lldb";
	const entregado &o = GetParam();
	std::string salida = salida_de(orden_de_lldb({"-o", "image lookup -r -F .",
	    construccion() + "/" + o.ruta}), ajustes_del_depurador());
	std::string fichero = std::filesystem::path(o.fuente).filename().string();
	for (const auto &[r, nombres] : o.rutinas)
		EXPECT_TRUE(std::regex_search(salida, std::regex("`(::)?" + r + "(\\([^\n]*\\))? at " +
		    fichero + ":[0-9]+")))
		    << r << " no está en " << fichero << ":\n" << salida;
}

INSTANTIATE_TEST_SUITE_P(entregados, objetos, testing::ValuesIn(entregados()),
	[](const auto &info) { return std::string(info.param.nombre); });

// Las carpetas desde las que se depura: la del proyecto, la de
// compilación, la raíz y otra copia del proyecto, con otro minmax/main.cpp,
// cuyas líneas no se deben mostrar.
class desde_cualquier_carpeta : public testing::Test {
protected:
	void SetUp() override
	{
		otra = carpeta_temporal("otra_copia");
		ASSERT_NE(otra, "");
		std::filesystem::create_directory(otra + "/minmax");
		std::ofstream(otra + "/minmax/main.cpp") << "// otra copia\n";
		carpetas = {carpeta_del_proyecto(), construccion(), "/", otra};
	}
	void TearDown() override { std::filesystem::remove_all(otra); }

	std::string otra;
	std::vector<std::string> carpetas;
	const std::string programa = construccion() + "/minmax/minmax";
	const std::string linea = "calcular_extremos(const int *lista";
};

// Los registros nombran cada fuente con su ruta absoluta, y gdb la
// encuentra se ejecute donde se ejecute, sin que se le diga nada. Si se
// compiló para instalar las fuentes en CUENTAS_FUENTES, que puede no estar
// instalada, los registros las buscan allí: se le dice que están en el
// proyecto.
TEST_F(desde_cualquier_carpeta, gdb_encuentra_las_fuentes)
{
	std::vector<std::string> orden;
	if (!fuentes_instaladas_en().empty())
		orden = {"-iex", "set substitute-path " + entre_comillas(fuentes_instaladas_en()) + " " +
		    entre_comillas(carpeta_del_proyecto())};
	orden.insert(orden.end(), {"-ex", "list calcular_extremos", programa});
	for (const std::string &desde : carpetas)
		EXPECT_NE(gdb(orden, desde).find(linea), std::string::npos) << "desde " << desde;
}

// lldb también.
TEST_F(desde_cualquier_carpeta, lldb_encuentra_las_fuentes)
{
	if (!hay_lldb())
		GTEST_SKIP() << "sin lldb";
	std::vector<std::string> orden;
	if (!fuentes_instaladas_en().empty())
		orden = {"-o", "settings set target.source-map " + entre_comillas(fuentes_instaladas_en()) + " " +
		    entre_comillas(carpeta_del_proyecto())};
	orden.insert(orden.end(), {"-o", "source list -n calcular_extremos -c 3", programa});
	for (const std::string &desde : carpetas)
		EXPECT_NE(salida_de(orden_de_lldb(orden), ajustes_del_depurador(desde.c_str())).find(linea),
		    std::string::npos) << "desde " << desde;
}

}  // namespace
