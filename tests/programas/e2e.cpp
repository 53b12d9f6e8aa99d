#include "e2e.h"
#include "pruebas_de_siempre.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

std::string nombre_del_programa()
{
	return programa().substr(programa().rfind('/') + 1);
}

std::string ruta_de_la_entrada_del_ejemplo()
{
	const std::string entrada = ejemplo_del_programa() + ".entrada";
	return std::filesystem::exists(entrada) ? entrada : "/dev/null";
}

std::string entrada_del_ejemplo()
{
	return contenido(ejemplo_del_programa() + ".entrada");
}

std::vector<std::string> argumentos_del_ejemplo()
{
	return lineas(contenido(ejemplo_del_programa() + ".argumentos"));
}

std::string salida_del_ejemplo()
{
	return contenido(ejemplo_del_programa() + ".salida");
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
TEST_P(ejemplo, da_la_salida_de_su_fichero)
{
	std::string salida = salida_del_ejemplo();
	ASSERT_FALSE(salida.empty());
	ejecucion r = ejecutar(orden_del_programa(argumentos_del_ejemplo()), entrada_del_ejemplo());
	EXPECT_EQ(r.salida, salida);
	EXPECT_EQ(r.estado, 0);
	EXPECT_EQ(r.errores, "");
}

// Quien lee la salida por una tubería y la cierra antes de tiempo (`minmax |
// head`): SIGPIPE, con su acción por omisión, termina el programa sin aviso,
// y la shell da 141 (128 + SIGPIPE).
TEST_P(ejemplo, sigpipe_lo_termina_si_nadie_lee_la_salida)
{
	ejecucion r = ejecutar(orden_del_programa(argumentos_del_ejemplo()), entrada_del_ejemplo(),
	    {.salida_cerrada = true, .sigpipe = true});
	EXPECT_FALSE(r.agotado);
	EXPECT_EQ(r.estado, 128 + SIGPIPE);
	EXPECT_EQ(r.errores, "");
}

// Lo que el programa no lee sigue en la tubería cuando termina: la shell que
// lo lanza lo copia después a la salida, tras lo que escribió él.
TEST_P(sin_entrada, deja_su_entrada_sin_leer)
{
	const std::string bytes = "1 2 3\n4 5 6\n";
	std::vector<std::string> orden = {"sh", "-c", "\"$@\"; estado=$?; cat; exit $estado", "sh"};
	for (const std::string &a : orden_del_programa(argumentos_del_ejemplo()))
		orden.push_back(a);
	ejecucion r = ejecutar(orden, bytes);
	EXPECT_FALSE(r.agotado);
	EXPECT_EQ(r.salida, salida_del_ejemplo() + bytes)
	    << nombre_del_programa() << " dice que no lee su entrada estándar "
	    << "(sin_entrada = true en sus pruebas de siempre), y la lee";
	EXPECT_EQ(r.estado, 0);
}

// Cortada la entrada en cualquier byte, el programa termina enseguida y como
// siempre: ningún diálogo espera ni da vueltas tras el fin de la entrada.
TEST_P(con_la_entrada_cortada, termina_con_cualquier_fin_de_entrada)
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

std::vector<caso> con_las_entradas_sin_datos(const std::string &sin_entrada, std::vector<caso> casos)
{
	casos.push_back({"entrada_es_un_directorio", {}, "", sin_entrada, 1, entrada_fallida(),
	    {.entrada_de = "/"}});
	casos.push_back({"entrada_vacia_sin_bloqueo", {}, "", sin_entrada, 1, entrada_fallida(),
	    {.entrada_no_bloqueante = true}});
	casos.push_back({"entrada_de_dev_null", {}, "", sin_entrada, 0, "", {.entrada_de = "/dev/null"}});
	return casos;
}

std::vector<caso> con_bytes_por_la_tuberia(std::span<const caso> casos)
{
	std::vector<caso> con_bytes;
	for (const caso &c : casos)
		if (!c.entrada.empty() && !c.como.entrada_de)
			con_bytes.push_back(c);
	return con_bytes;
}

// Un programa que no lee su entrada no tiene bytes que cortar (lo
// comprueba <programa>.declara_sus_pruebas_de_siempre).
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(con_la_entrada_cortada);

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

#if defined(__SANITIZE_ADDRESS__)
constexpr bool con_address_sanitizer = true;
#elif defined(__has_feature)
constexpr bool con_address_sanitizer = __has_feature(address_sanitizer);
#else
constexpr bool con_address_sanitizer = false;
#endif

std::vector<lectura> donde_cabe_el_limite(std::vector<lectura> lecturas)
{
	if (con_address_sanitizer || !emulada({}).empty() || std::getenv("CUENTAS_ENVOLTORIO"))
		lecturas.clear();
	return lecturas;
}

std::vector<lectura> donde_se_puede_quitar_la_memoria(std::vector<lectura> lecturas)
{
	if (con_address_sanitizer)
		lecturas.clear();
	return lecturas;
}

// Sin lecturas (un programa que no lee su entrada), o donde no caben, no hay
// casos.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(numero_sin_memoria);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(buferes_sin_memoria);

TEST_P(numero_sin_memoria, es_un_fallo_de_la_entrada)
{
	std::vector<std::string> orden = {"sh", "-c", "ulimit -v 30000 && exec \"$@\"", "sh"};
	for (const std::string &a : orden_del_programa({}))
		orden.push_back(a);
	ejecucion r = ejecutar(orden, GetParam().antes + std::string(20000000, '1') + "\n");
	EXPECT_FALSE(r.agotado);
	EXPECT_EQ(r.estado, 1);
	EXPECT_EQ(r.errores, entrada_fallida());
}

TEST_P(buferes_sin_memoria, el_fin_de_la_entrada_no_es_un_fallo)
{
	const std::string &entrada = GetParam().antes;
	ejecucion con_memoria = ejecutar(orden_del_programa({}), entrada);
	ASSERT_EQ(con_memoria.estado, 0);
	// LD_PRELOAD parte sus rutas en los blancos y en los dos puntos: con una
	// carpeta de compilación que los lleva, la biblioteca va por un enlace
	// desde una carpeta temporal.
	std::string biblioteca = SIN_MALLOC;
	std::string temporal;
	if (biblioteca.find_first_of(" :") != std::string::npos) {
		temporal = carpeta_temporal("sin_malloc");
		ASSERT_NE(temporal, "");
		std::filesystem::create_symlink(biblioteca, temporal + "/libsin_malloc.so");
		biblioteca = temporal + "/libsin_malloc.so";
	}
	std::vector<std::string> orden = {"env", "LD_PRELOAD=" + biblioteca};
	for (const std::string &a : orden_del_programa({}))
		orden.push_back(a);
	ejecucion r = ejecutar(orden, entrada);
	if (!temporal.empty())
		std::filesystem::remove_all(temporal);
	EXPECT_FALSE(r.agotado);
	EXPECT_EQ(r.salida, con_memoria.salida);
	EXPECT_EQ(r.estado, 0);
	EXPECT_EQ(r.errores, "");
}

std::vector<caso> con_la_entrada_que_lee(const pruebas_de_siempre &p)
{
	return p.sin_entrada ? std::vector<caso>{} : con_bytes_por_la_tuberia(p.casos);
}

std::vector<int> si_no_lee_su_entrada(const pruebas_de_siempre &p)
{
	return p.sin_entrada ? std::vector<int>{0} : std::vector<int>{};
}

// Las suites que instancia PRUEBAS_DE_SIEMPRE: las de un programa que lee
// su entrada no tienen sin_entrada, y las de uno sin la declaración, ninguna;
// eso lo dice, por su nombre, programas.pruebas_de_siempre.<programa>.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(sin_entrada);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ejemplo);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(extremo_a_extremo);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(con_la_salida_llena);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(en_terminal);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(sesiones);

// Cada tabla da pruebas: una que queda vacía dejaría su parte del programa
// sin probar sin que nada lo dijera. Las que se vacían por la compilación
// (las sesiones donde no se depura, las lecturas bajo el emulador) se miran
// antes de vaciarse.
void comprobar_las_pruebas_de_siempre(const pruebas_de_siempre &p)
{
	EXPECT_FALSE(p.casos.empty()) << "sin casos de extremo a extremo";
	EXPECT_FALSE(con_su_salida(p.casos).empty()) << "ningún caso que escriba en su salida (con_la_salida_llena)";
	EXPECT_FALSE(p.en_terminal.empty()) << "sin diálogos en el terminal (en_terminal)";
	EXPECT_FALSE(p.la_sesion.rutinas.empty()) << "su sesión de depuración no recorre ninguna rutina";
	EXPECT_EQ(std::string(p.la_sesion.programa ? p.la_sesion.programa : ""), nombre_del_programa())
	    << "la sesión de depuración es de otro programa";
	if (p.sin_entrada) {
		EXPECT_TRUE(p.lecturas.empty()) << "dice que no lee su entrada, y tiene lecturas";
	} else {
		EXPECT_FALSE(con_la_entrada_que_lee(p).empty())
		    << "ningún caso con entrada que cortar (con_la_entrada_cortada); si no lee su entrada, sin_entrada = true";
		EXPECT_FALSE(p.lecturas.empty())
		    << "sin lecturas (numero_sin_memoria, buferes_sin_memoria); si no lee su entrada, sin_entrada = true";
	}
}
