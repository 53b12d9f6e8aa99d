// gdb y lldb sobre los objetos entregados y los programas construidos, como los usa
// quien los depura: cada rutina con su código y sus líneas, un punto de
// parada en su propio fichero, cada argumento y cada variable con su valor
// mientras se avanza línea a línea, lo que devuelve al salir, y los
// datos de main a la vista desde cualquier rutina.
//
// Con CUENTAS_CONSTRUCCION se mira otra carpeta de compilación (la de las
// medidas, por ejemplo) en lugar de esta; debe estar dentro del proyecto, como
// las de los presets.

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "procesos.h"

namespace {

std::string construccion()
{
	const char *otra = std::getenv("CUENTAS_CONSTRUCCION");
	return otra ? std::filesystem::absolute(otra).string() : DIR_CONSTRUCCION;
}

// Los programas que declara la compilación: solo se depura lo que ella
// construye, nunca lo que dejó otra anterior en la misma carpeta. La lista
// va en el ejecutable, así que otra lista lo vuelve a compilar y CTest
// vuelve a leer sus pruebas.
bool declarado(const std::string &programa)
{
	std::istringstream s(PROGRAMAS);
	for (std::string p; s >> p;)
		if (p == programa)
			return true;
	return false;
}

// Los elementos de la tabla cuyo programa declara la compilación.
template <class T>
std::vector<T> de_los_declarados(const std::vector<T> &tabla, std::string (*programa)(const T &))
{
	std::vector<T> v;
	for (const T &e : tabla)
		if (declarado(programa(e)))
			v.push_back(e);
	return v;
}

std::vector<std::string> orden_de_gdb(const std::vector<std::string> &argumentos)
{
	std::vector<std::string> orden = {GDB, "-nx", "-batch", "-iex", "set debuginfod enabled off"};
	orden.insert(orden.end(), argumentos.begin(), argumentos.end());
	return orden;
}

// lldb con esos argumentos: el de Debian 12 necesita que se le diga dónde está
// su Python.
std::vector<std::string> orden_de_lldb(const std::vector<std::string> &argumentos)
{
	std::vector<std::string> orden = {"env", std::string("PYTHONPATH=") + LLDB_PYTHONPATH, LLDB,
	    "-b", "-x"};
	orden.insert(orden.end(), argumentos.begin(), argumentos.end());
	return orden;
}

// El depurador se ejecuta desde la carpeta del proyecto, como en el README,
// o desde la que se diga, y escribe sus errores con su salida.
ajustes ajustes_del_depurador(const char *desde = DIR_FUENTES)
{
	ajustes como{.plazo_ms = plazo_de_las_herramientas_ms};
	como.carpeta = desde;
	como.errores_con_la_salida = true;
	return como;
}

// gdb con esos argumentos.
std::string gdb(const std::vector<std::string> &argumentos, const std::string &desde = DIR_FUENTES)
{
	return salida_de(orden_de_gdb(argumentos), ajustes_del_depurador(desde.c_str()));
}

// Entre comillas para gdb, que parte en palabras lo que le dan algunas
// órdenes (directory, set substitute-path).
std::string entre_comillas(const std::string &ruta)
{
	return "\"" + ruta + "\"";
}

// Los registros nombran las fuentes desde la carpeta del proyecto.
bool es_la_fuente(const std::string &ruta, const std::string &fuente)
{
	return ruta == fuente || ruta.ends_with("/" + fuente);
}

struct objeto {
	const char *ruta;  // en la carpeta de compilación
	const char *fuente;
	std::vector<std::string> rutinas;
};

void PrintTo(const objeto &o, std::ostream *os) { *os << o.ruta; }

class objetos : public testing::TestWithParam<objeto> {};

// Cada rutina tiene código propio, con su línea, en el fichero de su unidad.
TEST_P(objetos, info_functions_lista_cada_rutina_con_su_linea)
{
	const objeto &o = GetParam();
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
	for (const std::string &r : o.rutinas)
		EXPECT_TRUE(std::regex_search(del_fichero,
		    std::regex("(^|\n)[0-9]+:\t[^\n]*\\b" + r + "\\(")))
		    << r << " no está en " << o.fuente << ":\n" << del_fichero;
}

// lldb también: cada rutina con su línea, en el fichero de su unidad.
TEST_P(objetos, lldb_ve_cada_rutina_con_su_linea)
{
	if (std::string(LLDB).empty())
		GTEST_SKIP() << "sin lldb";
	const objeto &o = GetParam();
	std::string salida = salida_de(orden_de_lldb({"-o", "image lookup -r -F .",
	    construccion() + "/" + o.ruta}), ajustes_del_depurador());
	std::string fichero = std::filesystem::path(o.fuente).filename().string();
	for (const std::string &r : o.rutinas)
		EXPECT_TRUE(std::regex_search(salida, std::regex("`(::)?" + r + "(\\([^\n]*\\))? at " +
		    fichero + ":[0-9]+")))
		    << r << " no está en " << fichero << ":\n" << salida;
}

const std::vector<objeto> los_objetos = {
	objeto{"minmax/main.o", "minmax/main.cpp",
	    {"main", "leer_lista", "calcular_extremos", "mostrar_resultados"}},
	objeto{"vectores/auxliares.o", "vectores/auxliares.cpp",
	    {"leer_vector", "escribir_vector", "leer_matriz", "escribir_matriz",
	     "prod_escalar", "prod_vectorial", "modulo"}},
};

std::string programa_del_objeto(const objeto &o)
{
	const std::string r = o.ruta;
	return r.substr(0, r.find('/'));
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(objetos);
INSTANTIATE_TEST_SUITE_P(entregados, objetos,
	testing::ValuesIn(de_los_declarados(los_objetos, programa_del_objeto)),
	[](const auto &info) {
		std::string r = info.param.ruta;
		return r.substr(0, r.find('/')) + "_" + r.substr(r.find('/') + 1, r.find('.') - r.find('/') - 1);
	});

struct rutina {
	const char *nombre;
	const char *fuente;
	bool llamada = true;  // la ejecución de ejemplo la llama
};

// Una sesión de gdb con la ejecución de ejemplo de un programa, la de los
// ficheros ejemplo.* de su carpeta.
struct sesion {
	const char *programa;
	std::vector<rutina> rutinas;
	// Lo que devuelve cada una de estas rutinas la primera vez que sale.
	std::vector<std::pair<std::string, std::string>> resultados;
	// Principios de los datos (@dato) que se ven en el marco de
	// main, o en el del bucle de menú, en alguna parada.
	std::vector<std::pair<std::string, std::string>> datos_de_fuera;
};

void PrintTo(const sesion &s, std::ostream *os) { *os << s.programa; }

// La orden que recorre la sesión con el depurador dado, gdb o lldb.
struct orden_de_sesion {
	std::vector<std::string> orden;
	std::string carpeta;  // donde se ejecuta
};

orden_de_sesion orden_de_la_sesion(const sesion &s, const std::string &depurador)
{
	const std::string ejemplo = std::string(DIR_FUENTES) + "/" + s.programa + "/ejemplo";
	std::string entrada = ejemplo + ".entrada";
	if (!std::filesystem::exists(entrada))
		entrada = "/dev/null";
	std::string orden = "recorrer " + entre_comillas(entrada);
	for (const rutina &r : s.rutinas)
		orden += std::string(" ") + r.nombre;
	orden += " --";
	std::ifstream argumentos(ejemplo + ".argumentos");
	for (std::string a; std::getline(argumentos, a);)
		orden += " " + a;
	const std::string programa = construccion() + "/" + s.programa + "/" + s.programa;
	if (depurador == "gdb")
		return {orden_de_gdb({"-x", DEPURAR_PY, "-ex", orden, programa}), DIR_FUENTES};
	// lldb, como gdb, encuentra las fuentes desde la carpeta del proyecto
	// (véase el README); si los registros las buscan en CUENTAS_FUENTES, que
	// puede no estar instalada, se le dice que están en el proyecto.
	std::vector<std::string> lldb;
	if (!std::string(CUENTAS_FUENTES).empty())
		lldb = {"-o", "settings set target.source-map " + entre_comillas(CUENTAS_FUENTES) + " " +
		    entre_comillas(DIR_FUENTES)};
	lldb.insert(lldb.end(), {"-o", "command script import " + entre_comillas(DEPURAR_LLDB_PY),
	    "-o", orden, programa});
	return {orden_de_lldb(lldb), DIR_FUENTES};
}

std::string contenido(const std::string &fichero)
{
	std::ifstream f(fichero, std::ios::binary);
	return std::string((std::istreambuf_iterator<char>(f)), {});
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
using sesion_con = std::tuple<sesion, std::string>;  // y su depurador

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
		const orden_de_sesion orden = orden_de_la_sesion(s, depurador);
		ejecucion r = ejecutar(orden.orden, "", ajustes_del_depurador(orden.carpeta.c_str()));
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

class sesiones : public testing::TestWithParam<sesion_con> {};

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

// Sin rutas absolutas en los registros, gdb encuentra las fuentes ejecutado
// desde la carpeta del proyecto, sea cual sea la de compilación. Si se
// compiló para instalar las fuentes en CUENTAS_FUENTES, los registros las
// buscan allí, se ejecute gdb donde se ejecute.
TEST(fuentes, gdb_las_encuentra_desde_el_proyecto)
{
	if (!declarado("minmax"))
		GTEST_SKIP() << "la compilación no declara minmax";
	const std::vector<std::string> listar = {"-ex", "list calcular_extremos",
	    construccion() + "/minmax/minmax"};
	const std::string linea = "calcular_extremos(const int *lista";
	auto con = [&](const std::string &inicial) {
		std::vector<std::string> orden = {"-iex", inicial};
		orden.insert(orden.end(), listar.begin(), listar.end());
		return orden;
	};
	if (std::string(CUENTAS_FUENTES).empty()) {
		EXPECT_NE(gdb(listar, DIR_FUENTES).find(linea), std::string::npos);
		// Desde cualquier otra carpeta, con la orden del README, y aunque sea
		// la de otra copia del proyecto: las del proyecto van primero.
		std::string otra = carpeta_temporal("otra_copia");
		ASSERT_NE(otra, "");
		std::filesystem::create_directory(otra + "/minmax");
		std::ofstream(otra + "/minmax/main.cpp") << "// otra copia\n";
		for (const std::string &desde : {std::string("/"), otra})
			EXPECT_NE(gdb(con("directory " + entre_comillas(DIR_FUENTES)), desde).find(linea),
			    std::string::npos) << desde;
		std::filesystem::remove_all(otra);
	} else {
		EXPECT_NE(gdb(con("set substitute-path " + entre_comillas(CUENTAS_FUENTES) + " " +
		    entre_comillas(DIR_FUENTES)), "/").find(linea), std::string::npos);
	}
}

// lldb también, desde la carpeta del proyecto, y desde cualquier otra con
// la receta del README: la carpeta de compilación que nombran los registros,
// «.», es la del proyecto. Si los registros buscan las fuentes en
// CUENTAS_FUENTES, que puede no estar instalada, se le dice que están en el
// proyecto.
TEST(fuentes, lldb_las_encuentra_desde_cualquier_carpeta)
{
	if (std::string(LLDB).empty())
		GTEST_SKIP() << "sin lldb";
	if (!declarado("minmax"))
		GTEST_SKIP() << "la compilación no declara minmax";
	const std::string fuentes = CUENTAS_FUENTES;
	const std::string mapa = "'" + (fuentes.empty() ? std::string(".") : fuentes) + "' '$1'";
	const std::string listar = " -o \"source list -n calcular_extremos -c 3\" \"$2/minmax/minmax\"";
	const std::string receta = "exec env PYTHONPATH=\"$3\" \"$0\" -b -x"
	    " -o \"settings set target.source-map " + mapa + "\"" + listar;
	const std::string linea = "calcular_extremos(const int *lista";
	EXPECT_NE(salida_de({"sh", "-c", receta, LLDB, DIR_FUENTES, construccion(), LLDB_PYTHONPATH},
	    ajustes_del_depurador("/")).find(linea), std::string::npos);
	if (std::string(CUENTAS_FUENTES).empty()) {
		const std::string sin_mapa = "exec env PYTHONPATH=\"$3\" \"$0\" -b -x" + listar;
		EXPECT_NE(salida_de({"sh", "-c", sin_mapa, LLDB, DIR_FUENTES, construccion(), LLDB_PYTHONPATH},
		    ajustes_del_depurador()).find(linea), std::string::npos) << "desde el proyecto";
	}
}

const std::vector<rutina> del_menu = {
	{"eleccion", "menu/menu.cpp"},
	{"buscar", "menu/menu.cpp"},
	{"estado_final", "comun/salida.h"},
};

std::vector<rutina> con_el_menu(std::vector<rutina> propias)
{
	propias.insert(propias.end(), del_menu.begin(), del_menu.end());
	return propias;
}

// Una sesión por programa.
const std::vector<sesion> las_sesiones = {
	sesion{"minmax",
	    con_el_menu({{"leer_lista", "minmax/main.cpp"}, {"a_entero", "comun/enteros.h"},
	        {"calcular_extremos", "minmax/main.cpp"}, {"mostrar_resultados", "minmax/main.cpp"}}),
	    {{"a_entero", "4"}, {"eleccion", "65"}, {"estado_final", "0"}},
	    {{"main", "argc = 1"}, {"main", "menu = \"\\na) Leer b) Calcular c) Mostrar q) Salir\""},
	     {"main", "lista = {4, -2, 7, 0, 7, 3, -5, 1, 9, 6}"}, {"main", "max = 9"},
	     {"main", "min = -5"}, {"main", "media = 3"},
	     {"ejecutar_menu", "menu = 0x"}, {"ejecutar_menu", "opcion = \"b\\n"}}},
	sesion{"sumaresta",
	    con_el_menu({{"pedir_matriz", "sumaresta/main.cpp"}, {"escribir_matriz", "sumaresta/main.cpp"},
	        {"calcular", "sumaresta/main.cpp"}}),
	    {{"eleccion", "65"}},
	    {{"main", "matriz_a = {{1, 2}, {3, 4}}"}, {"main", "matriz_b = {{0.5, -2}, {10, 1.25}}"},
	     {"main", "suma = {{1.5, 0}, {13, 5.25}}"}, {"main", "resta = {{0.5, 4}, {-7, 2.75}}"},
	     {"ejecutar_menu", "opcion = \"d\\n"}}},
	sesion{"vectores",
	    {{"main", "vectores/main.cpp"}, {"leer_vector", "vectores/auxliares.cpp"},
	     {"escribir_vector", "vectores/auxliares.cpp"},
	     {"leer_matriz", "vectores/auxliares.cpp", false},
	     {"escribir_matriz", "vectores/auxliares.cpp", false},
	     {"prod_escalar", "vectores/auxliares.cpp"}, {"prod_vectorial", "vectores/auxliares.cpp"},
	     {"modulo", "vectores/auxliares.cpp"}, {"estado_final", "comun/salida.h"}},
	    {{"modulo", "3.7416575"}, {"prod_escalar", "32"}},
	    {{"main", "a = {1, 2, 3}"}, {"main", "b = {4, 5, 6}"}, {"main", "axb = {-3, 6, -3}"},
	     {"main", "mod_a = 3.7416575"}, {"main", "escalar = 32"}}},
	sesion{"matvec",
	    {{"main", "matvec/main.cpp"}, {"leer_matriz", "matvec/auxiliares.cpp"},
	     {"escribir_matriz", "matvec/auxiliares.cpp"}, {"leer_vector", "matvec/auxiliares.cpp"},
	     {"escribir_vector", "matvec/auxiliares.cpp"}, {"calcular", "matvec/auxiliares.cpp"},
	     {"estado_final", "comun/salida.h"}},
	    {{"estado_final", "0"}},
	    {{"main", "A = {{2, -1, 0}, {0.5, 3, 1}, {10, 0, -2.25}}"}, {"main", "v = {1, 2, -4}"},
	     {"main", "res = {0, 2.5, 19}"}}},
	sesion{"volumen",
	    {{"main", "volumen/main.cpp"}, {"estado_final", "comun/salida.h"}},
	    {{"estado_final", "0"}},
	    {{"main", "argc = 4"}, {"main", "largo = 2"}, {"main", "ancho = 3"}, {"main", "alto = 4.5"},
	     {"main", "volumen = 27"}}},
	sesion{"media3",
	    {{"main", "media3/main.cpp"}, {"a_entero", "comun/enteros.h"},
	     {"estado_final", "comun/salida.h"}},
	    {{"a_entero", "1"}},
	    {{"main", "leidos = {1, 2, 4}"}, {"main", "num1 = 1"}, {"main", "num2 = 2"},
	     {"main", "num3 = 4"}, {"main", "suma = 7"}, {"main", "media = 2"}}},
};

// gdb y, donde lo hay, lldb.
std::vector<std::string> depuradores()
{
	std::vector<std::string> d = {"gdb"};
	if (!std::string(LLDB).empty())
		d.push_back("lldb");
	return d;
}

std::string programa_de_la_sesion(const sesion &s)
{
	return s.programa;
}

INSTANTIATE_TEST_SUITE_P(ejemplos, sesiones,
	testing::Combine(testing::ValuesIn(de_los_declarados(las_sesiones, programa_de_la_sesion)),
	    testing::ValuesIn(depuradores())),
	[](const auto &info) {
		return std::string(std::get<0>(info.param).programa) + "_" + std::get<1>(info.param);
	});

// Un programa nuevo no se queda sin su sesión.
TEST(sesiones_de, cada_programa_construido)
{
	std::ifstream programas(construccion() + "/programas");
	ASSERT_TRUE(programas.is_open());
	for (std::string p; std::getline(programas, p);)
		EXPECT_TRUE(std::any_of(las_sesiones.begin(), las_sesiones.end(),
		    [&](const sesion &s) { return s.programa == p; }))
		    << p << " no tiene su sesión de gdb en la tabla de tests/depurador_test.cpp";
}

}  // namespace
