#include "sesiones.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

#include "e2e.h"

std::string nombre_de_la_sesion(const testing::TestParamInfo<sesion_con> &info)
{
	return std::string(std::get<0>(info.param).programa) + "_" + std::get<1>(info.param);
}

static const std::vector<rutina> del_menu = {
	{"eleccion", "menu/menu.cpp"},
	{"buscar", "menu/menu.cpp"},
	{"estado_final", "comun/salida.h"},
};

std::vector<rutina> con_el_menu(std::vector<rutina> propias)
{
	propias.insert(propias.end(), del_menu.begin(), del_menu.end());
	return propias;
}

#ifdef CUENTAS_SIN_SESIONES

// Aquí no se depura: las sesiones que declaran las pruebas no se recorren.
testing::internal::ParamGenerator<sesion_con> con_cada_depurador(const sesion &)
{
	return testing::ValuesIn(std::vector<sesion_con>{});
}

#else

#include "depuradores.h"

testing::internal::ParamGenerator<sesion_con> con_cada_depurador(const sesion &s)
{
	std::vector<sesion_con> v;
	for (const std::string &d : depuradores())
		v.emplace_back(s, d);
	return testing::ValuesIn(v);
}

namespace {

// La orden que recorre la sesión con el depurador dado, gdb o lldb, desde la
// carpeta del proyecto, con la ejecución de ejemplo del programa.
std::vector<std::string> orden_de_la_sesion(const sesion &s, const std::string &depurador)
{
	std::string orden = "recorrer " + entre_comillas(ruta_de_la_entrada_del_ejemplo());
	for (const rutina &r : s.rutinas)
		orden += std::string(" ") + r.nombre;
	orden += " --";
	for (const std::string &a : argumentos_del_ejemplo())
		orden += " " + a;
	const std::string programa = construccion() + "/" + s.programa + "/" + s.programa;
	if (depurador == "gdb")
		return orden_de_gdb({"-x", DEPURAR_PY, "-ex", orden, programa});
	// Si los registros buscan las fuentes en CUENTAS_FUENTES, que puede no
	// estar instalada, se le dice a lldb que están en el proyecto.
	std::vector<std::string> lldb;
	if (!fuentes_instaladas_en().empty())
		lldb = {"-o", "settings set target.source-map " + entre_comillas(fuentes_instaladas_en()) + " " +
		    entre_comillas(carpeta_del_proyecto())};
	lldb.insert(lldb.end(), {"-o", "command script import " + entre_comillas(DEPURAR_LLDB_PY),
	    "-o", orden, programa});
	return orden_de_lldb(lldb);
}

// La marca del final de una sesión cuyo programa terminó con 0.
bool salio_bien(const std::string &salida)
{
	return salida.find("\n@termino 0\n") != std::string::npos;
}

// Lo que sigue a «MARCA » en cada línea de la sesión que empieza así.
std::vector<std::string> tras(const std::string &salida, const std::string &marca)
{
	std::vector<std::string> v;
	for (const std::string &l : lineas(salida))
		if (l.starts_with(marca + " "))
			v.push_back(l.substr(marca.size() + 1));
	return v;
}

// La sesión una sola vez por programa y depurador en cada pasada de las
// pruebas, aunque ctest pase cada una en su proceso: en la carpeta de
// CUENTAS_RECORRIDOS, que ctest vacía al empezar cada pasada, el primero que
// toma el cerrojo la recorre y, si salió bien, la deja allí (en un fichero
// nuevo que luego toma el nombre del guardado, así que nadie lee uno a
// medias); los demás la leen. Sin esa carpeta, una vez por proceso. Nada
// pasa de una pasada a otra, ni una sesión que falló.

const std::string &recorrido(const sesion_con &con)
{
	const auto &[s, depurador] = con;
	const std::string nombre = std::string(s.programa) + "." + depurador;
	static std::map<std::string, std::string> hechos;
	auto [hecho, nuevo] = hechos.try_emplace(nombre);
	if (!nuevo)
		return hecho->second;

	const char *recorridos = std::getenv("CUENTAS_RECORRIDOS");
	std::filesystem::path guardado;
	int cerrojo = -1;
	if (recorridos) {
		std::filesystem::create_directories(recorridos);
		guardado = std::filesystem::path(recorridos) / (nombre + ".txt");
		cerrojo = open((guardado.string() + ".cerrojo").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
		if (cerrojo >= 0)
			flock(cerrojo, LOCK_EX);
	}
	if (recorridos && std::filesystem::exists(guardado)) {
		hecho->second = contenido(guardado);
	} else {
		ejecucion r = ejecutar(orden_de_la_sesion(s, depurador), "", ajustes_del_depurador());
		EXPECT_FALSE(r.agotado) << depurador << " no terminó en el plazo";
		EXPECT_EQ(r.estado, 0) << r.salida;
		hecho->second = r.salida;
		const std::string temporal = guardado.string() + ".nuevo";
		if (recorridos && !r.agotado && r.estado == 0 && salio_bien(r.salida) &&
		    std::ofstream(temporal, std::ios::binary) << r.salida << std::flush)
			std::filesystem::rename(temporal, guardado);
	}
	if (cerrojo >= 0)
		close(cerrojo);
	return hecho->second;
}

}  // namespace

TEST_P(sesiones, cada_punto_de_parada_en_el_fichero_de_su_rutina)
{
	const sesion &s = std::get<0>(GetParam());
	const std::string &salida = recorrido(GetParam());
	// «RUTINA FICHERO:LÍNEA» de cada @puesto y cada @parada.
	auto en_su_fuente = [](const std::string &sitio, const rutina &r) {
		const std::string ruta = sitio.substr(sitio.find(' ') + 1);
		return sitio.starts_with(std::string(r.nombre) + " ") &&
		    es_la_fuente(ruta.substr(0, ruta.rfind(':')), r.fuente);
	};
	for (const rutina &r : s.rutinas) {
		const std::string de_r = std::string(r.nombre) + " ";
		int puestos = 0;
		int paradas = 0;
		for (const std::string &p : tras(salida, "@puesto"))
			if (p.starts_with(de_r)) {
				puestos++;
				EXPECT_TRUE(en_su_fuente(p, r)) << "@puesto " << p;
			}
		for (const std::string &p : tras(salida, "@parada"))
			if (p.starts_with(de_r)) {
				paradas++;
				EXPECT_TRUE(en_su_fuente(p, r)) << "@parada " << p;
			}
		EXPECT_GT(puestos, 0) << r.nombre << " no tiene punto de parada";
		if (r.llamada) {
			EXPECT_GT(paradas, 0) << r.nombre << " no se paró";
		}
	}
}

TEST_P(sesiones, ningun_valor_optimizado_y_cada_linea_con_su_fuente)
{
	const std::string &salida = recorrido(GetParam());
	EXPECT_EQ(salida.find("@sin_fuente"), std::string::npos) << salida;
	EXPECT_EQ(salida.find("<sin valor>"), std::string::npos) << salida;
	EXPECT_EQ(salida.find("@salio"), std::string::npos) << salida;
	EXPECT_EQ(salida.find("Python Exception"), std::string::npos) << salida;
	EXPECT_EQ(salida.find("Traceback"), std::string::npos) << salida;
	EXPECT_TRUE(salio_bien(salida)) << salida;
}

// bt desde una rutina muestra, con su nombre, cada marco hasta main: a lo
// sumo uno entre ella y el bucle de menú (la acción que la llama) o main.
TEST_P(sesiones, bt_desde_cada_rutina_llega_a_main_sin_intermediarios)
{
	const std::regex nombre("[a-z_][a-z_0-9]*");
	int pilas = 0;
	for (const std::string &l : lineas(recorrido(GetParam()))) {
		if (!l.starts_with("@pila "))
			continue;
		pilas++;
		std::vector<std::string> marcos;
		std::istringstream s(l.substr(6));
		for (std::string m; s >> m;) {
			EXPECT_TRUE(std::regex_match(m, nombre)) << m << " en " << l;
			marcos.push_back(m);
		}
		ASSERT_FALSE(marcos.empty());
		EXPECT_EQ(marcos.back(), "main") << l;
		auto hasta = std::find_if(marcos.begin(), marcos.end(),
		    [](const std::string &m) { return m == "ejecutar_menu" || m == "main"; });
		EXPECT_LE(hasta - marcos.begin(), 2) << l;
	}
	EXPECT_GT(pilas, 0);
}

// Lo que devuelve la primera vez que sale cada rutina.
TEST_P(sesiones, al_salir_se_ve_el_resultado)
{
	const std::vector<std::string> vueltas = tras(recorrido(GetParam()), "@vuelve");
	for (const auto &[r, valor] : std::get<0>(GetParam()).resultados) {
		const std::string de_r = r + " ";  // clang 14 no captura r en una lambda
		auto v = std::find_if(vueltas.begin(), vueltas.end(),
		    [&](const std::string &l) { return l.starts_with(de_r); });
		ASSERT_NE(v, vueltas.end()) << r;
		EXPECT_EQ(v->substr(r.size() + 1), valor) << r;
	}
}

TEST_P(sesiones, los_datos_de_main_y_del_menu_se_ven_desde_cada_rutina)
{
	std::vector<std::pair<std::string, std::string>> vistos;
	std::string marco;
	for (const std::string &l : lineas(recorrido(GetParam()))) {
		if (l.starts_with("@marco "))
			marco = l.substr(7);
		else if (l.starts_with("@dato ") && !marco.empty())
			vistos.emplace_back(marco, l.substr(6));
		else
			marco.clear();
	}
	for (const auto &dato : std::get<0>(GetParam()).datos_de_fuera)
		EXPECT_TRUE(std::any_of(vistos.begin(), vistos.end(), [&](const auto &v) {
			return v.first == dato.first && v.second.starts_with(dato.second);
		})) << dato.first << ": " << dato.second;
}

#endif
