#include <cstdlib>
#include <string>
#include <unistd.h>

#include "pruebas_de_siempre.h"

namespace {

const std::string uso = "\n\nUtilización: volumen largo ancho alto\n\n";

// Lo que escribe una ejecución con tres argumentos, con los números ya escritos.
std::string volumen(const std::string &medidas, const std::string &resultado)
{
	return "\n\nEl volumen de un prisma (" + medidas + ") metros es " + resultado +
	    "m3\n\n\nTerminación normal del programa\n\n";
}

const std::vector<caso> casos = {
	caso{"ejemplo", argumentos_del_ejemplo(), "", volumen("2.00 x 3.00 x 4.50", " 27.00")},
	caso{"sin_argumentos", {}, "", uso, 1},
	caso{"un_argumento", {"2"}, "", uso, 1},
	caso{"dos_argumentos", {"2", "3"}, "", uso, 1},
	caso{"cuatro_argumentos", {"2", "3", "4", "5"}, "", uso, 1},
	caso{"no_lee_la_entrada", {"2", "3"}, "2 3 4\n", uso, 1},
	caso{"no_numero_vale_cero", {"abc", "2", "3"}, "", volumen("0.00 x 2.00 x 3.00", "  0.00")},
	caso{"vacio_vale_cero", {"", "2", "3"}, "", volumen("0.00 x 2.00 x 3.00", "  0.00")},
	caso{"la_coma_termina_el_numero", {"2,5", "2", "2"}, "", volumen("2.00 x 2.00 x 2.00", "  8.00")},
	caso{"se_ignora_lo_que_sigue", {"7m", "1", "1"}, "", volumen("7.00 x 1.00 x 1.00", "  7.00")},
	caso{"negativo", {"-2", "3", "4"}, "", volumen("-2.00 x 3.00 x 4.00", "-24.00")},
	caso{"volumen_de_siete_columnas", {"10", "10", "10"}, "", volumen("10.00 x 10.00 x 10.00", "1000.00")},
	// Cada producto es un Real: el resultado queda justo por encima de 0.045.
	caso{"precision_simple", {"0.05", "0.3", "3"}, "", volumen("0.05 x 0.30 x 3.00", "  0.05")},
	caso{"hexadecimal_y_exponente", {"0x10", "0x1p-2", "1e1"}, "", volumen("16.00 x 0.25 x 10.00", " 40.00")},
	caso{"infinito_y_nan", {"inf", "-Infinity", "nan"}, "", volumen("inf x -inf x nan", "   nan")},
	caso{"infinito_por_cero", {"inf", "0", "1"}, "", volumen("inf x 0.00 x 1.00", "  -nan")},
	caso{"mayor_que_un_real", {"1e39", "1", "-1"}, "", volumen("inf x 1.00 x -1.00", "  -inf")},
	// 1e30·1e30 ya no es un Real: infinito, aunque el último factor lo
	// devolvería a su rango.
	caso{"producto_intermedio_infinito", {"1e30", "1e30", "1e-30"}, "",
	    volumen("1000000015047466219876688855040.00 x 1000000015047466219876688855040.00 x 0.00",
	        "   inf")},
	caso{"menor_que_un_real", {"1e-50", "1", "1"}, "", volumen("0.00 x 1.00 x 1.00", "  0.00")},
	caso{"blancos_delante", {" 2", "\t3", "\n 4"}, "", volumen("2.00 x 3.00 x 4.00", " 24.00")},
	// volumen no lee la entrada estándar: que no se pueda leer no le importa.
	caso{"entrada_es_un_directorio", {"2", "3", "4.5"}, "", volumen("2.00 x 3.00 x 4.50", " 27.00"),
	    0, "", {.entrada_de = "/"}},
};

// El texto de uso nombra siempre volumen, se llame como se llame el programa.
TEST(volumen, uso_con_otro_nombre)
{
	std::string dir = carpeta_temporal("volumen");
	ASSERT_NE(dir, "");
	std::string enlace = dir + "/otro_nombre";
	ASSERT_EQ(symlink(programa().c_str(), enlace.c_str()), 0);
	ejecucion r = ejecutar(orden_del_programa({"1", "2"}, enlace), "");
	unlink(enlace.c_str());
	rmdir(dir.c_str());
	EXPECT_EQ(r.salida, uso);
	EXPECT_EQ(r.estado, 1);
}

const std::vector<dialogo> dialogos = {
	dialogo{"ejemplo", argumentos_del_ejemplo(), {}, volumen("2.00 x 3.00 x 4.50", " 27.00")},
	dialogo{"sin_argumentos", {}, {}, uso, 1}};

// La sesión de depuración: gdb y lldb la recorren con la ejecución de
// ejemplo, rutina a rutina.
const sesion la_sesion = {"volumen",
	    {{"main", "volumen/main.cpp"}, {"estado_final", "comun/salida.h"}},
	    {{"estado_final", "0"}},
	    {{"main", "argc = 4"}, {"main", "largo = 2"}, {"main", "ancho = 3"}, {"main", "alto = 4.5"},
	     {"main", "volumen = 27"}}};

// volumen toma sus números de la línea de órdenes: no lee su entrada
// estándar, y no tiene entrada que cortar ni lecturas.
const pruebas_de_siempre pruebas = {
	.casos = casos, .en_terminal = dialogos, .lecturas = {}, .la_sesion = la_sesion, .sin_entrada = true};
PRUEBAS_DE_SIEMPRE(volumen, pruebas);

}  // namespace
