// Los objetos reubicables que se entregan y los programas construidos, vistos
// con las herramientas de binutils.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ordenes.h"

namespace {

// Las de binutils para la arquitectura de lo construido.
const std::string nm = NM;
const std::string readelf = READELF;

std::string ruta(const std::string &relativa)
{
	return std::string(DIR_CONSTRUCCION) + "/" + relativa;
}

// Para cada rutina definida en el objeto, los nombres de sus parámetros y de
// sus variables locales, incluidas las de bloques anidados. Una definición
// que sigue a su declaración no repite el nombre: lo toma de la declaración
// a la que apunta DW_AT_specification.
std::map<std::string, std::set<std::string>> nombres_de_depuracion(const std::string &objeto)
{
	std::map<std::string, std::set<std::string>> rutinas;
	std::map<std::string, std::string> nombre_en;  // desplazamiento -> nombre
	std::string rutina, etiqueta, desplazamiento;
	int nivel = 0;
	for (const std::string &l : lineas(salida_de(readelf + " --debug-dump=info " + objeto))) {
		if (l.starts_with(" <") && l.find(">: Abbrev Number:") != std::string::npos) {
			nivel = std::stoi(l.substr(2));
			desplazamiento = l.substr(l.find("><") + 2, l.find(">:") - l.find("><") - 2);
			size_t t = l.find("(DW_TAG_");
			etiqueta = t == std::string::npos ? "" : l.substr(t + 1, l.find(')', t) - t - 1);
			if (nivel <= 1)
				rutina.clear();
			continue;
		}
		std::string nombre;
		if (l.find("DW_AT_name") != std::string::npos) {
			nombre = l.substr(l.rfind(": ") + 2);
			nombre_en[desplazamiento] = nombre;
		} else if (size_t e = l.find("DW_AT_specification: <0x"); e != std::string::npos) {
			nombre = nombre_en[l.substr(e + 24, l.find('>', e) - e - 24)];
		} else {
			continue;
		}
		if (nivel == 1 && etiqueta == "DW_TAG_subprogram") {
			rutina = nombre;
			rutinas[rutina];
		} else if (!rutina.empty() && nivel > 1 &&
		    (etiqueta == "DW_TAG_formal_parameter" || etiqueta == "DW_TAG_variable")) {
			rutinas[rutina].insert(nombre);
		}
	}
	return rutinas;
}

// El cargador dinámico de los programas (/lib/ld-linux-aarch64.so.1...), que
// es parte de la biblioteca de C: en arm64 y armhf da el canario del
// protector de pila.
std::string cargador()
{
	std::string cabeceras = salida_de(readelf + " -l " + ruta("minmax/minmax"));
	size_t i = cabeceras.find("program interpreter: ");
	if (i == std::string::npos)
		return "";
	i += std::string("program interpreter: ").size();
	return cabeceras.substr(i, cabeceras.find(']', i) - i);
}

std::string nombre_de_fichero(const std::string &ruta)
{
	return ruta.substr(ruta.rfind('/') + 1);
}

// Lo que da la biblioteca de C, sin su parte matemática (la raíz cuadrada va
// en línea): lo que exportan ella y su cargador, lo que pone su parte
// estática en cada programa (el aviso del protector de pila en i386) y lo que
// ponen libgcc y libgcc_eh donde la máquina no lo hace en una instrucción (la
// división de 64 bits en i386 y armhf) o en las tablas de desenrollado de
// armhf.
std::set<std::string> simbolos_de_libc()
{
	std::set<std::string> s;
	std::string libc = LIBC;
	std::string ld = libc.substr(0, libc.rfind('/') + 1) + nombre_de_fichero(cargador());
	for (const std::string &compartida : {libc, ld})
		for (std::string l : lineas(salida_de(nm + " -D --defined-only --format=just-symbols " + compartida)))
			s.insert(l.substr(0, l.find('@')));
	for (const char *estatica : {LIBC_NONSHARED, LIBGCC, LIBGCC_EH})
		for (std::string l : lineas(salida_de(nm + " --defined-only --format=just-symbols " + estatica)))
			s.insert(l);
	return s;
}

struct objeto {
	const char *nombre;
	const char *ruta;
	// Cada rutina visible por su nombre sin decorar, con sus parámetros y locales.
	std::map<std::string, std::set<std::string>> rutinas;
	// Prefijos de símbolos sin definir que no vienen de la biblioteca de C,
	// además de los que pone el enlazador.
	std::vector<std::string> otros_permitidos;
};

void PrintTo(const objeto &o, std::ostream *os) { *os << o.nombre; }

class objetos : public testing::TestWithParam<objeto> {};

TEST_P(objetos, es_reubicable_con_lineas)
{
	std::string o = ruta(GetParam().ruta);
	EXPECT_NE(salida_de(readelf + " -h " + o).find("REL (Relocatable file)"), std::string::npos);
	EXPECT_NE(salida_de(readelf + " --debug-dump=decodedline " + o).find(".cpp"), std::string::npos);
}

TEST_P(objetos, define_sus_rutinas_sin_decorar)
{
	std::set<std::string> definidos;
	for (const std::string &l : lineas(salida_de(nm + " --defined-only --format=posix " + ruta(GetParam().ruta))))
		if (size_t t = l.find(" T "); t != std::string::npos)
			definidos.insert(l.substr(0, t));
	for (const auto &[rutina, nombres] : GetParam().rutinas)
		EXPECT_TRUE(definidos.count(rutina)) << rutina;
}

TEST_P(objetos, nombra_parametros_y_locales)
{
	auto rutinas = nombres_de_depuracion(ruta(GetParam().ruta));
	for (const auto &[rutina, nombres] : GetParam().rutinas) {
		ASSERT_TRUE(rutinas.count(rutina)) << rutina;
		for (const std::string &n : nombres)
			EXPECT_TRUE(rutinas[rutina].count(n)) << rutina << ": " << n;
	}
}

TEST_P(objetos, solo_refiere_a_la_biblioteca_de_c)
{
	std::set<std::string> libc = simbolos_de_libc();
	ASSERT_FALSE(libc.empty());
	std::string o = ruta(GetParam().ruta);
	for (const std::string &s : lineas(salida_de(nm + " -u --format=just-symbols " + o))) {
		// Las que pone el enlazador: la tabla de direcciones, y su base en ppc64el.
		bool otro = s == "_GLOBAL_OFFSET_TABLE_" || s == ".TOC.";
		for (const std::string &p : GetParam().otros_permitidos)
			otro = otro || s.starts_with(p);
		EXPECT_TRUE(otro || libc.count(s)) << s;
	}
}

INSTANTIATE_TEST_SUITE_P(entregados, objetos, testing::Values(
	objeto{"minmax_main", "minmax/main.o",
	    {{"main", {"argc", "argv", "menu", "lista", "max", "min", "media"}},
	     {"leer_lista", {"lista", "num_elementos", "i"}},
	     {"calcular_extremos", {"lista", "num_elementos", "maximo", "minimo", "media",
	         "max", "min", "ave", "i"}},
	     {"mostrar_resultados", {"maximo", "minimo", "media"}}},
	    {"ejecutar_menu"}},
	objeto{"auxliares", "vectores/auxliares.o",
	    {{"leer_vector", {"x"}},
	     {"escribir_vector", {"x", "i"}},
	     {"leer_matriz", {"m"}},
	     {"escribir_matriz", {"m"}},
	     {"prod_escalar", {"u", "v", "i", "res"}},
	     {"prod_vectorial", {"u", "v", "res"}},
	     {"modulo", {"v", "i", "res"}}},
	    {}}),
	[](const auto &info) { return std::string(info.param.nombre); });

// Un programa no carga más biblioteca compartida que la de C (y su cargador,
// donde se toma de él el canario del protector de pila).
class programas : public testing::TestWithParam<const char *> {};

TEST_P(programas, solo_necesita_la_biblioteca_de_c)
{
	std::string ld = "[" + nombre_de_fichero(cargador()) + "]";
	for (const std::string &l : lineas(salida_de(readelf + " -d " + ruta(GetParam()))))
		if (l.find("(NEEDED)") != std::string::npos) {
			EXPECT_TRUE(l.find("[libc.so.6]") != std::string::npos || l.find(ld) != std::string::npos) << l;
		}
}

// Endurecido como los paquetes de Debian.
TEST_P(programas, endurecido)
{
	std::string p = ruta(GetParam());
	EXPECT_NE(salida_de(readelf + " -h " + p).find("DYN (Position-Independent Executable file)"),
	    std::string::npos) << "no es independiente de la posición";

	std::string dinamica = salida_de(readelf + " -d " + p);
	EXPECT_NE(dinamica.find("BIND_NOW"), std::string::npos) << "sin enlace inmediato";
	EXPECT_NE(dinamica.find("PIE"), std::string::npos);

	bool relro = false, pila = false;
	for (const std::string &l : lineas(salida_de(readelf + " -lW " + p))) {
		relro = relro || l.find("GNU_RELRO") != std::string::npos;
		if (l.find("GNU_STACK") != std::string::npos) {
			pila = true;
			EXPECT_EQ(l.find("RWE"), std::string::npos) << "pila ejecutable";
		}
	}
	EXPECT_TRUE(relro) << "sin RELRO";
	EXPECT_TRUE(pila) << "sin segmento GNU_STACK, la pila sería ejecutable";

	// Cada unidad propia dice con qué opciones se compiló.
	int unidades = 0;
	for (const std::string &l : lineas(salida_de(readelf + " --debug-dump=info " + p)))
		if (l.find("DW_AT_producer") != std::string::npos && l.find("GNU C") != std::string::npos) {
			unidades++;
			EXPECT_NE(l.find("-fstack-protector-strong"), std::string::npos) << l;
		}
	EXPECT_GT(unidades, 0);

	if (FORTIFICADO) {
		std::string importados = salida_de(nm + " -D --undefined-only " + p);
		EXPECT_NE(importados.find("_chk@"), std::string::npos) << "sin _FORTIFY_SOURCE";
		EXPECT_EQ(importados.find(" printf@"), std::string::npos) << "printf sin comprobar";
	}
}

INSTANTIATE_TEST_SUITE_P(construidos, programas, testing::Values(
	"minmax/minmax", "sumaresta/sumaresta", "vectores/vectores", "matvec/matvec",
	"volumen/volumen", "media3/media3"),
	[](const auto &info) { return std::string(info.param).substr(0, std::string(info.param).find('/')); });

}  // namespace
