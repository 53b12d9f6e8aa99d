// gdb y lldb sobre los objetos entregados y sobre dónde encuentran las
// fuentes de los programas, como los usa quien los depura: cada rutina de un
// objeto con su código y su línea en el fichero de su unidad, y las fuentes
// desde el proyecto y desde cualquier otra carpeta. Las sesiones de cada
// programa las declaran sus pruebas (tests/sesiones.h).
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

// Sin rutas absolutas en los registros, gdb encuentra las fuentes ejecutado
// desde la carpeta del proyecto, sea cual sea la de compilación. Si se
// compiló para instalar las fuentes en CUENTAS_FUENTES, los registros las
// buscan allí, se ejecute gdb donde se ejecute.
TEST(fuentes, gdb_las_encuentra_desde_el_proyecto)
{
	const std::vector<std::string> listar = {"-ex", "list calcular_extremos",
	    construccion() + "/minmax/minmax"};
	const std::string linea = "calcular_extremos(const int *lista";
	auto con = [&](const std::string &inicial) {
		std::vector<std::string> orden = {"-iex", inicial};
		orden.insert(orden.end(), listar.begin(), listar.end());
		return orden;
	};
	if (fuentes_instaladas_en().empty()) {
		EXPECT_NE(gdb(listar, carpeta_del_proyecto()).find(linea), std::string::npos);
		// Desde cualquier otra carpeta, con la orden del README, y aunque sea
		// la de otra copia del proyecto: las del proyecto van primero.
		std::string otra = carpeta_temporal("otra_copia");
		ASSERT_NE(otra, "");
		std::filesystem::create_directory(otra + "/minmax");
		std::ofstream(otra + "/minmax/main.cpp") << "// otra copia\n";
		for (const std::string &desde : {std::string("/"), otra})
			EXPECT_NE(gdb(con("directory " + entre_comillas(carpeta_del_proyecto())), desde).find(linea),
			    std::string::npos) << desde;
		std::filesystem::remove_all(otra);
	} else {
		EXPECT_NE(gdb(con("set substitute-path " + entre_comillas(fuentes_instaladas_en()) + " " +
		    entre_comillas(carpeta_del_proyecto())), "/").find(linea), std::string::npos);
	}
}

// lldb también, desde la carpeta del proyecto, y desde cualquier otra con
// la receta del README: la carpeta de compilación que nombran los registros,
// «.», es la del proyecto. Si los registros buscan las fuentes en
// CUENTAS_FUENTES, que puede no estar instalada, se le dice que están en el
// proyecto.
TEST(fuentes, lldb_las_encuentra_desde_cualquier_carpeta)
{
	if (!hay_lldb())
		GTEST_SKIP() << "sin lldb";
	const std::string fuentes = fuentes_instaladas_en();
	const std::string mapa = "'" + (fuentes.empty() ? std::string(".") : fuentes) + "' '$1'";
	const std::string listar = " -o \"source list -n calcular_extremos -c 3\" \"$2/minmax/minmax\"";
	const std::string receta = "exec env PYTHONPATH=\"$3\" \"$0\" -b -x"
	    " -o \"settings set target.source-map " + mapa + "\"" + listar;
	const std::string linea = "calcular_extremos(const int *lista";
	EXPECT_NE(salida_de({"sh", "-c", receta, LLDB, carpeta_del_proyecto(), construccion(), LLDB_PYTHONPATH},
	    ajustes_del_depurador("/")).find(linea), std::string::npos);
	if (fuentes_instaladas_en().empty()) {
		const std::string sin_mapa = "exec env PYTHONPATH=\"$3\" \"$0\" -b -x" + listar;
		EXPECT_NE(salida_de({"sh", "-c", sin_mapa, LLDB, carpeta_del_proyecto(), construccion(), LLDB_PYTHONPATH},
		    ajustes_del_depurador()).find(linea), std::string::npos) << "desde el proyecto";
	}
}

}  // namespace
