/*
 * Checks the averaging program from the outside, comparing what it writes with texts built here.
 * One helper builds each expected text from the prompt and the result sentence, so the tables of
 * cases and dialogues state only the numbers. The tables, the number reads and the debugger
 * session are then bundled and handed to the shared test macro.
 */
#include <string>

#include "pruebas_de_siempre.h"

namespace {

// Must match main's prompt byte for byte, and stay above the tables, whose initialisers read it
// through media.
const std::string pedir = "Escriba tres números enteros: ";

// The prompt ends without a newline, so the result follows it on the same line.
std::string media(const std::string &resultado)
{
	return pedir + "La media de " + resultado + "\n";
}

// Out-of-range numbers are clamped before adding: 2147483647 - 2147483648 + 2147483647 =
// 2147483646, and a third of that is 715827882. In "7 x 9" the x stops the read, leaving 7, 0, 0
// and 7 / 3 = 2.
const std::vector<caso> casos = con_las_entradas_sin_datos(media("0, 0 y 0 es 0"), {
	caso{"ejemplo", {}, entrada_del_ejemplo(), media("1, 2 y 4 es 2")},
	caso{"trunca_hacia_cero", {}, "-1 -1 -2\n", media("-1, -1 y -2 es -1")},
	caso{"trunca_hacia_cero_menos_siete", {}, "-7 0 0\n", media("-7, 0 y 0 es -2")},
	caso{"menos_uno_da_cero", {}, "-1 0 0\n", media("-1, 0 y 0 es 0")},
	caso{"menos_dos_da_cero", {}, "-2 0 0\n", media("-2, 0 y 0 es 0")},
	caso{"sesenta_y_uno", {}, "10 20 31\n", media("10, 20 y 31 es 20")},
	caso{"tres_lineas", {}, "1\n2\n4\n", media("1, 2 y 4 es 2")},
	caso{"signo_mas", {}, "+5 +5 +5\n", media("5, 5 y 5 es 5")},
	caso{"argumentos_ignorados", {"9", "9", "9"}, "1 2 4\n", media("1, 2 y 4 es 2")},
	// No se lee nada tras el tercer número.
	caso{"resto_sin_leer", {}, "1 2 4 x y z\n", media("1, 2 y 4 es 2")},
	caso{"lectura_corta", {}, "7 x 9\n", media("7, 0 y 0 es 2")},
	caso{"numero_a_medias", {}, "5 6\n", media("5, 6 y 0 es 3")},
	caso{"fin_de_entrada", {}, "", media("0, 0 y 0 es 0")},
	caso{"suma_mayor_que_int", {}, "2147483647 2147483647 2147483647\n",
	    media("2147483647, 2147483647 y 2147483647 es 2147483647")},
	caso{"suma_menor_que_int", {}, "-2147483648 -2147483648 -2147483647\n",
	    media("-2147483648, -2147483648 y -2147483647 es -2147483647")},
	caso{"fuera_del_rango_de_int", {}, "3000000000 -3000000000 99999999999999999999999\n",
	    media("2147483647, -2147483648 y 2147483647 es 715827882")},
});

// Ctrl-D at the prompt leaves all three numbers at 0.
const std::vector<dialogo> dialogos = {
	dialogo{"ejemplo", {}, {{pedir, "1 2 4\n"}}, media("1, 2 y 4 es 2")},
	dialogo{"ctrl_d", {}, {{pedir, ctrl_d}}, media("0, 0 y 0 es 0")}};

// Cada lectura de números, tras lo que se teclea para llegar a ella.
const std::vector<lectura> lecturas = {{"tres_enteros", ""}};

// La sesión de depuración: gdb y lldb la recorren con la ejecución de
// ejemplo, rutina a rutina.
const sesion la_sesion = {"media3",
	    {{"main", "media3/main.cpp"}, {"a_entero", "comun/enteros.h"},
	     {"estado_final", "comun/salida.h"}},
	    {{"a_entero", "1"}},
	    {{"main", "leido1 = 1"}, {"main", "leido2 = 2"}, {"main", "leido3 = 4"},
	     {"main", "num1 = 1"}, {"main", "num2 = 2"}, {"main", "num3 = 4"},
	     {"main", "suma = 7"}, {"main", "media = 2"}}};

// Initialisation follows definition order, so this stays below the four objects it takes.
const pruebas_de_siempre pruebas = {casos, dialogos, lecturas, la_sesion};
PRUEBAS_DE_SIEMPRE(media3, pruebas);

}  // namespace
