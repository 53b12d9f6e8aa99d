// Los objetos reubicables que se entregan y los programas construidos, vistos
// con las herramientas de binutils de su arquitectura (sus símbolos, con nm
// -P) y con gdb (sus nombres y líneas), campo a campo.

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "entregados.h"
#include "procesos.h"

namespace {

std::string ruta(const std::string &relativa)
{
	return std::string(DIR_CONSTRUCCION) + "/" + relativa;
}

std::vector<std::string> campos(const std::string &linea)
{
	std::vector<std::string> c;
	std::istringstream s(linea);
	for (std::string campo; s >> campo;)
		c.push_back(campo);
	return c;
}

// Los símbolos que da nm -P con esas opciones, cada uno con su tipo, sin la
// versión (printf@GLIBC_2.2.5) y sin las líneas que nombran cada miembro de
// una biblioteca estática.
std::multimap<std::string, char> simbolos(std::vector<std::string> opciones, const std::string &fichero)
{
	opciones.insert(opciones.begin(), {NM, "-P"});
	opciones.push_back(fichero);
	std::multimap<std::string, char> s;
	for (const std::string &l : lineas(salida_de(opciones))) {
		std::vector<std::string> c = campos(l);
		if (c.size() >= 2 && c[1].size() == 1)
			s.emplace(c[0].substr(0, c[0].find('@')), c[1][0]);
	}
	return s;
}

// El valor del campo de readelf que sigue a su nombre («Type:», «(NEEDED)»...)
// en cada línea que lo tenga.
std::vector<std::string> valores(const std::vector<std::string> &opciones, const std::string &fichero,
    const std::string &nombre)
{
	std::vector<std::string> orden = {READELF};
	orden.insert(orden.end(), opciones.begin(), opciones.end());
	orden.push_back(fichero);
	std::vector<std::string> v;
	for (const std::string &l : lineas(salida_de(orden))) {
		std::vector<std::string> c = campos(l);
		for (size_t i = 0; i + 1 < c.size(); i++)
			if (c[i] == nombre) {
				std::string resto;
				for (size_t j = i + 1; j < c.size(); j++)
					resto += (j > i + 1 ? " " : "") + c[j];
				v.push_back(resto);
			}
	}
	return v;
}

// Lo que gdb sabe de cada rutina del fichero, sin ejecutarlo: su fuente, su
// compilador con sus opciones, y los nombres de sus parámetros y locales.
struct rutina_vista {
	std::string fuente;
	std::string productor;
	std::set<std::string> nombres;
};

// La ruta de una fuente desde la carpeta en que dicen estar los registros
// (la de CUENTAS_FUENTES, o la del proyecto).
std::string desde_las_fuentes(const std::string &fuente)
{
	const std::string carpeta = std::string(FUENTES_NOMBRADAS) + "/";
	return fuente.starts_with(carpeta) ? fuente.substr(carpeta.size()) : fuente;
}

std::map<std::string, rutina_vista> vistas_por_gdb(const std::string &fichero,
    const std::vector<std::string> &rutinas)
{
	std::string orden = "nombres";
	for (const std::string &r : rutinas)
		orden += " " + r;
	std::map<std::string, rutina_vista> vistas;
	rutina_vista *actual = nullptr;
	for (const std::string &l : lineas(salida_de(en_c_utf8({GDB, "-nx", "-batch", "-iex",
	    "set debuginfod enabled off", "-x", NOMBRES_PY, "-ex", orden, fichero})))) {
		std::vector<std::string> c = campos(l);
		if (l.starts_with("@rutina ")) {
			// La ruta del fichero puede llevar blancos.
			const size_t rutina = l.find(' '), fichero = l.find(' ', rutina + 1), linea = l.rfind(' ');
			actual = &vistas[l.substr(rutina + 1, fichero - rutina - 1)];
			actual->fuente = desde_las_fuentes(l.substr(fichero + 1, linea - fichero - 1));
		} else if (actual && c.size() >= 1 && c[0] == "@productor") {
			actual->productor = l;
		} else if (actual && c.size() == 2 && c[0] == "@nombre") {
			actual->nombres.insert(c[1]);
		}
	}
	return vistas;
}

// El cargador dinámico de los programas (/lib/ld-linux-aarch64.so.1...), que
// es parte de la biblioteca de C: en arm64 y armhf da el canario del
// protector de pila.
std::string cargador()
{
	for (const std::string &v : valores({"-l"}, ruta("minmax/minmax"), "interpreter:"))
		return v.substr(0, v.find(']'));
	return "";
}

std::string nombre_de_fichero(const std::string &ruta)
{
	return ruta.substr(ruta.rfind('/') + 1);
}

// El fichero del cargador, junto a la biblioteca de C (libc) o en la ruta que
// dicen los programas desde la raíz de esa arquitectura (/lib64/ld.so.1 en
// mips64el, con libc en lib/).
std::string el_cargador(const std::string &libc)
{
	const std::string carpeta = libc.substr(0, libc.rfind('/'));
	for (const std::string &f : {carpeta + "/" + nombre_de_fichero(cargador()),
	    carpeta + "/.." + cargador(), cargador()})
		if (std::filesystem::exists(f))
			return f;
	return "";
}

// Lo que da la biblioteca de C: lo que exportan ella y su cargador, su parte
// matemática solo donde la raíz cuadrada no es una instrucción (LIBM, armel;
// en las demás va en línea), lo que pone su parte
// estática en cada programa (el aviso del protector de pila en i386) y lo que
// ponen libgcc y libgcc_eh donde la máquina no lo hace en una instrucción (la
// división de 64 bits en i386 y armhf) o en las tablas de desenrollado de
// armhf.
std::set<std::string> simbolos_de_libc()
{
	std::set<std::string> s;
	std::string libc = LIBC;
	std::string ld = el_cargador(libc);
	std::vector<std::string> compartidas = {libc, ld};
	if (!std::string(LIBM).empty())
		compartidas.push_back(LIBM);
	for (const std::string &compartida : compartidas)
		for (const auto &[nombre, tipo] : simbolos({"-D", "--defined-only"}, compartida))
			s.insert(nombre);
	for (const char *estatica : {LIBC_NONSHARED, LIBGCC, LIBGCC_EH})
		for (const auto &[nombre, tipo] : simbolos({"--defined-only"}, estatica))
			s.insert(nombre);
	return s;
}

// Las fuentes del proyecto que nombran los registros de depuración del
// fichero, como las lista gdb desde la raíz: la carpeta en que dicen estar
// (la de CUENTAS_FUENTES, o la del proyecto) y la ruta desde ella, que es lo
// que se devuelve. Las de la biblioteca de C y del compilador no son del
// proyecto.
std::set<std::string> fuentes_nombradas(const std::string &fichero)
{
	const std::string carpeta = FUENTES_NOMBRADAS;
	ajustes desde_la_raiz{.plazo_ms = plazo_de_las_herramientas_ms};
	desde_la_raiz.carpeta = "/";
	std::set<std::string> nombradas;
	// gdb las separa con «, », y la carpeta puede llevar blancos y comas
	// («Año 2027, curso»): cada una es lo que sigue a la carpeta hasta la
	// siguiente «, », porque las rutas del proyecto no llevan ninguna.
	const std::string en_la_carpeta = carpeta + "/";
	for (const std::string &l : lineas(salida_de(en_c_utf8({GDB, "-nx", "-batch", "-iex",
	    "set debuginfod enabled off", "-ex", "info sources", fichero}), desde_la_raiz))) {
		// La línea del fichero cuyas fuentes siguen.
		if (l.ends_with(":"))
			continue;
		for (size_t i = l.find(en_la_carpeta), fin; i != std::string::npos;
		    i = l.find(en_la_carpeta, fin)) {
			const size_t desde = l.find_first_not_of('/', i + en_la_carpeta.size());
			fin = std::min(l.find(", ", desde), l.size());
			if (i == 0 || l.compare(i - 2, 2, ", ") == 0)
				nombradas.insert(l.substr(desde, fin - desde));
		}
	}
	return nombradas;
}

// Las fuentes que se instalan con CUENTAS_FUENTES, las que lista la
// configuración en build/fuentes.
std::set<std::string> fuentes_instaladas()
{
	std::ifstream f(ruta("fuentes"));
	std::set<std::string> s;
	for (std::string l; std::getline(f, l);)
		s.insert(l);
	return s;
}

// Cada fuente que nombran los registros de depuración del fichero se instala
// con las demás, y la suya propia está entre ellas.
void se_instala_cada_fuente_nombrada(const std::string &fichero, const std::string &suya)
{
	std::set<std::string> nombradas = fuentes_nombradas(fichero);
	EXPECT_TRUE(nombradas.contains(suya)) << fichero << " no nombra " << suya;
	std::set<std::string> instaladas = fuentes_instaladas();
	for (const std::string &f : nombradas)
		EXPECT_TRUE(instaladas.contains(f)) << fichero << " nombra " << f << ", que no se instala";
}

class objetos : public testing::TestWithParam<entregado> {};

TEST_P(objetos, es_reubicable)
{
	EXPECT_EQ(valores({"-h"}, ruta(GetParam().ruta), "Type:"),
	    std::vector<std::string>{"REL (Relocatable file)"});
}

TEST_P(objetos, cada_fuente_que_nombra_se_instala)
{
	se_instala_cada_fuente_nombrada(ruta(GetParam().ruta), GetParam().fuente);
}

// A la vista de quien lo enlaza (globales o débiles), sus rutinas, sin
// decorar, y nada más: otra rutina suya podría chocar con una del programa
// que lo enlaza.
TEST_P(objetos, define_sus_rutinas_y_nada_mas)
{
	std::multimap<std::string, char> esperados;
	for (const auto &[rutina, nombres] : GetParam().rutinas)
		esperados.emplace(rutina, 'T');
	std::multimap<std::string, char> definidos =
	    simbolos({"--defined-only", "--extern-only"}, ruta(GetParam().ruta));
	// En i386 el compilador pone en cada objeto con código independiente de
	// la posición sus rutinas __x86.get_pc_thunk.*: ocultas, en un grupo
	// COMDAT que el enlazador junta, y con un nombre reservado que no choca
	// con ninguno de un programa.
	std::erase_if(definidos, [](const auto &s) { return s.first.starts_with("__x86.get_pc_thunk."); });
	EXPECT_EQ(definidos, esperados);
}

TEST_P(objetos, nombra_parametros_y_locales_con_su_fuente)
{
	const entregado &o = GetParam();
	std::vector<std::string> nombres;
	for (const auto &[rutina, locales] : o.rutinas)
		nombres.push_back(rutina);
	auto vistas = vistas_por_gdb(ruta(o.ruta), nombres);
	for (const auto &[rutina, locales] : o.rutinas) {
		ASSERT_TRUE(vistas.count(rutina)) << rutina;
		EXPECT_EQ(vistas[rutina].fuente, o.fuente) << rutina;
		for (const std::string &n : locales)
			EXPECT_TRUE(vistas[rutina].nombres.count(n)) << rutina << ": " << n;
	}
}

TEST_P(objetos, solo_refiere_a_la_biblioteca_de_c_y_a_lo_suyo)
{
	std::set<std::string> conocidos = simbolos_de_libc();
	ASSERT_FALSE(conocidos.empty());
	for (const std::string &b : GetParam().se_enlaza_con)
		for (const auto &[nombre, tipo] : simbolos({"--defined-only", "--extern-only"}, ruta(b)))
			conocidos.insert(nombre);
	// Las que pone el enlazador: la tabla de direcciones, su base en ppc64el
	// y el puntero global de mipsel y mips64el.
	conocidos.insert({"_GLOBAL_OFFSET_TABLE_", ".TOC.", "_gp_disp"});
	for (const auto &[nombre, tipo] : simbolos({"-u"}, ruta(GetParam().ruta)))
		EXPECT_TRUE(conocidos.count(nombre)) << nombre;
}

INSTANTIATE_TEST_SUITE_P(entregados, objetos, testing::ValuesIn(entregados()),
	[](const auto &info) { return std::string(info.param.nombre); });

// Lo que define el preprocesador con las opciones de la orden real que
// compila el objeto de una unidad (su ruta desde la carpeta de compilación),
// la que da ninja: lo que sigue a -MD es su dependencia, su salida y su
// fuente.
std::string macros_de_la_orden(const std::string &objeto)
{
	std::vector<std::string> ordenes = lineas(salida_de({NINJA, "-C", DIR_CONSTRUCCION, "-t",
	    "commands", objeto}));
	if (ordenes.empty() || ordenes.back().find(" -MD ") == std::string::npos)
		return "";
	std::string orden = ordenes.back().substr(0, ordenes.back().find(" -MD "));
	ajustes en_la_compilacion{.plazo_ms = plazo_de_las_herramientas_ms};
	en_la_compilacion.carpeta = DIR_CONSTRUCCION;
	return salida_de({"sh", "-c", orden + " -E -dM -x c++ /dev/null"}, en_la_compilacion);
}

// Las unidades de los programas y el bucle de menú se compilan sin
// _FORTIFY_SOURCE, aunque lo pongan las opciones de quien construye
// (CPPFLAGS en un paquete de Debian): su orden lo quita detrás. Y con el
// protector de pila fuerte, que GCC y clang dicen con __SSP_STRONG__.
TEST(unidades, sin_fortify_source_en_su_orden)
{
	if (std::string(GENERADOR) != "Ninja")
		GTEST_SKIP() << "la orden se lee de ninja";
	// ninja nombra cada objeto desde la carpeta de compilación.
	const std::string carpeta = std::string(DIR_CONSTRUCCION) + "/";
	int vistas = 0;
	for (std::string objeto : lineas(contenido(OBJETOS_DE_UNIDADES))) {
		if (objeto.starts_with(carpeta))
			objeto.erase(0, carpeta.size());
		vistas++;
		std::string macros = macros_de_la_orden(objeto);
		EXPECT_NE(macros.find("#define __cplusplus"), std::string::npos) << objeto << " sin su orden";
		EXPECT_EQ(macros.find("#define _FORTIFY_SOURCE"), std::string::npos) << objeto;
		EXPECT_NE(macros.find("#define __SSP_STRONG__ "), std::string::npos) << objeto;
	}
	EXPECT_GT(vistas, 0);
}

class programas : public testing::TestWithParam<std::string> {};

// Un programa no carga más biblioteca compartida que la de C (y su cargador,
// donde se toma de él el canario del protector de pila, y su parte
// matemática donde la raíz cuadrada es una llamada).
TEST_P(programas, solo_necesita_la_biblioteca_de_c)
{
	std::string ld = "[" + nombre_de_fichero(cargador()) + "]";
	std::vector<std::string> necesita = valores({"-d"}, ruta(GetParam()), "(NEEDED)");
	EXPECT_NE(std::count(necesita.begin(), necesita.end(), "Shared library: [libc.so.6]"), 0)
	    << "sin la biblioteca de C en NEEDED";
	// La parte matemática, donde la raíz cuadrada es una llamada a sqrt.
	std::string libm = std::string(LIBM).empty() ? "" : "Shared library: [libm.so.6]";
	for (const std::string &v : necesita)
		EXPECT_TRUE(v == "Shared library: [libc.so.6]" || v == "Shared library: " + ld || v == libm)
		    << v;
}

TEST_P(programas, cada_fuente_que_nombra_se_instala)
{
	const std::string &p = GetParam();
	se_instala_cada_fuente_nombrada(ruta(p), p.substr(0, p.find('/')) + "/main.cpp");
}

// Endurecido como los paquetes de Debian, salvo _FORTIFY_SOURCE, que sin
// optimizar no comprueba nada: independiente de la posición, RELRO completo
// con enlace inmediato, pila no ejecutable y cada unidad con el protector de
// pila (que tests/entregados/desborde.cpp ve actuar).
TEST_P(programas, endurecido)
{
	std::string p = ruta(GetParam());
	EXPECT_EQ(valores({"-h"}, p, "Type:"),
	    std::vector<std::string>{"DYN (Position-Independent Executable file)"});
	EXPECT_EQ(valores({"-d"}, p, "(FLAGS)"), std::vector<std::string>{"BIND_NOW"});
	EXPECT_EQ(valores({"-d"}, p, "(FLAGS_1)"), std::vector<std::string>{"Flags: NOW PIE"});

	std::vector<std::string> relro, pila;
	for (const std::string &l : lineas(salida_de({READELF, "-lW", p}))) {
		std::vector<std::string> c = campos(l);
		// Tipo, desplazamiento, dos direcciones, dos tamaños, permisos y alineación.
		if (c.size() >= 8 && c[0] == "GNU_RELRO")
			relro.push_back(c[6]);
		if (c.size() >= 8 && c[0] == "GNU_STACK")
			pila.push_back(c[6]);
	}
	EXPECT_EQ(relro.size(), 1u) << "sin RELRO";
	EXPECT_EQ(pila, std::vector<std::string>{"RW"}) << "sin segmento GNU_STACK, o pila ejecutable";

	// main y, si lo enlaza, el bucle de menú, donde el productor de sus
	// registros lleva las opciones (GCC); clang no las escribe, y el
	// protector se ve entonces en la orden de cada unidad (la prueba
	// unidades.sin_fortify_source_en_su_orden).
	auto vistas = vistas_por_gdb(p, {"main", "ejecutar_menu"});
	ASSERT_TRUE(vistas.count("main"));
	for (const auto &[r, vista] : vistas) {
		std::vector<std::string> opciones = campos(vista.productor);
		if (std::none_of(opciones.begin(), opciones.end(),
		    [](const std::string &o) { return o.starts_with("-"); }))
			continue;
		EXPECT_TRUE(std::count(opciones.begin(), opciones.end(), "-fstack-protector-strong"))
		    << r << ": " << vista.productor;
	}
}

// Lo que el protector de pila da a una unidad compilada como las de los
// programas: un desborde la para al volver, con SIGABRT y su aviso.
TEST(protector_de_pila, para_un_desborde_en_una_unidad)
{
	ejecucion r = ejecutar(emulada({DESBORDE}), std::string(62, 'x') + "\n");
	EXPECT_EQ(r.estado, 128 + SIGABRT);
	EXPECT_NE(r.errores.find("stack smashing detected"), std::string::npos) << r.errores;
}

std::vector<std::string> construidos()
{
	std::vector<std::string> p;
	std::istringstream s(PROGRAMAS);
	for (std::string nombre; s >> nombre;)
		p.push_back(nombre + "/" + nombre);
	return p;
}

INSTANTIATE_TEST_SUITE_P(construidos, programas, testing::ValuesIn(construidos()),
	[](const auto &info) { return info.param.substr(0, info.param.find('/')); });

}  // namespace
