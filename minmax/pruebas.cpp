#include "minmax.h"

#include <array>
#include <climits>
#include <string>

#include "pruebas_de_siempre.h"

using namespace std::string_literals;

namespace {

struct caso_extremos {
	const char *nombre;
	std::array<int, 10> lista;
	int maximo, minimo, media;
	int num_elementos = 10;  // los primeros de lista; los demás no cuentan
};

class extremos : public testing::TestWithParam<caso_extremos> {};

TEST_P(extremos, maximo_minimo_y_media)
{
	const caso_extremos &c = GetParam();
	int maximo = 1, minimo = 1, media = 1;
	calcular_extremos(c.lista.data(), c.num_elementos, &maximo, &minimo, &media);
	EXPECT_EQ(maximo, c.maximo);
	EXPECT_EQ(minimo, c.minimo);
	EXPECT_EQ(media, c.media);
}

constexpr int M = INT_MAX;
constexpr int m = INT_MIN;

INSTANTIATE_TEST_SUITE_P(minmax, extremos, testing::Values(
	caso_extremos{"ejemplo", {4, -2, 7, 0, 7, 3, -5, 1, 9, 6}, 9, -5, 3},
	caso_extremos{"extremos_al_principio", {9, -5, 0, 1, 2, 3, 4, 5, 6, 7}, 9, -5, 3},
	caso_extremos{"extremos_al_final", {0, 1, 2, 3, 4, 5, 6, 7, -5, 9}, 9, -5, 3},
	caso_extremos{"minimo_primero_maximo_ultimo", {-8, 0, 0, 0, 0, 0, 0, 0, 0, 8}, 8, -8, 0},
	caso_extremos{"iguales", {7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, 7, 7, 7},
	caso_extremos{"suma_95", {10, 10, 10, 10, 10, 10, 10, 10, 10, 5}, 10, 5, 9},
	caso_extremos{"suma_menos_95", {-10, -10, -10, -10, -10, -10, -10, -10, -10, -5}, -5, -10, -9},
	caso_extremos{"suma_menos_19", {-19, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, -19, -1},
	caso_extremos{"suma_mayor_que_int", {M, M, M, M, M, M, M, M, M, M}, M, M, M},
	caso_extremos{"suma_menor_que_int", {m, m, m, m, m, m, m, m, m, m}, m, m, m},
	caso_extremos{"limites_mezclados", {M, m, M, m, M, m, M, m, M, 0}, M, m, 214748364},
	// Cualquier programa puede llamarla con su propia cuenta.
	caso_extremos{"un_elemento", {5, 100, -100, 0, 0, 0, 0, 0, 0, 0}, 5, 5, 5, 1},
	// Lo que sigue al elemento contado no cuenta, aunque sea menor o mayor.
	caso_extremos{"un_elemento_y_uno_menor_detras", {5, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 5, 5, 5, 1},
	caso_extremos{"un_elemento_negativo", {-5, 100, -100, 0, 0, 0, 0, 0, 0, 0}, -5, -5, -5, 1},
	caso_extremos{"tres_de_diez", {3, -4, 8, 100, -100, 0, 0, 0, 0, 0}, 8, -4, 2, 3},
	caso_extremos{"siete_con_extremos_fuera", {1, 2, 3, 4, 5, 6, 7, -100, 100, 0}, 7, 1, 4, 7}),
	nombre_del_caso<caso_extremos>);

// Textos del diálogo.
const std::string menu = "\na) Leer b) Calcular c) Mostrar q) Salir: ";
const std::string saliendo = "\n\nSaliendo\n\n";
const std::string incorrecta = "\n\nOpción incorrecta\n\n";
const std::string calculados = "\n\nSe han efectuado los cálculos\n\n";

// Lo que escribe la opción A: el encabezado y los diez avisos.
std::string pedir_lista()
{
	std::string s = "\nEscriba la lista:\n\n";
	for (int i = 0; i < 10; i++)
		s += "Elemento nº " + std::to_string(i) + ": ";
	return s;
}

std::string resultados(int minimo, int maximo, int media)
{
	return "\nEl valor mínimo es " + std::to_string(minimo) +
	    "\n\nEl valor máximo es " + std::to_string(maximo) +
	    "\n\nEl valor medio es  " + std::to_string(media) + "\n";
}

const std::string lista_ejemplo = "4\n-2\n7\n0\n7\n3\n-5\n1\n9\n6\n";
const std::string leida = menu + pedir_lista();  // tras elegir A
const std::string salida_de_ejemplo = leida + menu + calculados + menu + resultados(-5, 9, 3) + menu + saliendo;

const std::vector<caso> casos = con_las_entradas_sin_datos(menu + saliendo, {
	caso{"ejemplo", {}, entrada_del_ejemplo(), salida_de_ejemplo},
	caso{"mayusculas", {}, "A\n" + lista_ejemplo + "B\nC\nQ\n", salida_de_ejemplo},
	caso{"solo_cuenta_el_primer_caracter", {}, "abc\n" + lista_ejemplo + "bien\ncosa\nquit\n", salida_de_ejemplo},
	caso{"lista_en_una_linea", {}, "a\n4 -2 7 0 7 3 -5 1 9 6\nb\nc\nq\n", salida_de_ejemplo},
	// El máximo y la media también se escriben con su signo.
	caso{"todos_negativos", {}, "a\n-1 -2 -3 -4 -5 -6 -7 -8 -9 -10\nb\nc\nq\n",
	    leida + menu + calculados + menu + resultados(-10, -1, -5) + menu + saliendo},
	caso{"argumentos_ignorados", {"-h", "x"}, "a\n" + lista_ejemplo + "b\nc\nq\n", salida_de_ejemplo},
	caso{"elecciones_incorrectas", {}, " a\n\nd\nz\nZ\n5\n-\nñ\ná\n\xff\n\x00q\nq\n"s,
	    menu + incorrecta + menu + incorrecta + menu + incorrecta + menu + incorrecta +
	    menu + incorrecta + menu + incorrecta + menu + incorrecta + menu + incorrecta +
	    menu + incorrecta + menu + incorrecta + menu + incorrecta + menu + saliendo},
	caso{"q_sin_nueva_linea", {}, "q", menu + saliendo},
	caso{"ultima_linea_sin_nueva_linea", {}, "c", menu + resultados(0, 0, 0) + menu + saliendo},
	caso{"antes_de_leer", {}, "c\nb\nc\nq\n",
	    menu + resultados(0, 0, 0) + menu + calculados + menu + resultados(0, 0, 0) + menu + saliendo},
	// 63 bytes por lectura: c y 62 x, luego b y 62 y, luego el salto de línea solo.
	caso{"linea_larga", {}, "a\n" + lista_ejemplo + "c" + std::string(62, 'x') + "b" + std::string(62, 'y') + "\nc\nq\n",
	    leida + menu + resultados(0, 0, 0) + menu + calculados + menu + incorrecta +
	    menu + resultados(-5, 9, 3) + menu + saliendo},
	// La acción A lee primero lo que la línea del menú no cupo en la lectura.
	caso{"linea_larga_antes_de_la_lista", {}, "a" + std::string(62, ' ') + "4 -2 7 0 7 3 -5 1 9 6\nb\nc\nq\n", salida_de_ejemplo},
	// La b detiene la lectura; los elementos siguientes quedan como estaban
	// y el menú toma la b como elección.
	caso{"no_numero_en_la_lista", {}, "a\n1\n2\nb\nc\nq\n",
	    leida + menu + calculados + menu + resultados(0, 2, 0) + menu + saliendo},
	caso{"no_numero_conserva_la_lista_anterior", {}, "a\n" + lista_ejemplo + "a\n100\nx\nb\nc\nq\n",
	    leida + leida + menu + incorrecta + menu + calculados + menu + resultados(-5, 100, 12) + menu + saliendo},
	caso{"decimal_ocupa_dos_elementos", {}, "a\n12.5\n1\n1\n1\n1\n1\n1\n1\n1\nb\nc\nq\n",
	    leida + menu + calculados + menu + resultados(1, 12, 2) + menu + saliendo},
	caso{"leer_de_nuevo_tras_calcular", {}, "a\n" + lista_ejemplo + "b\na\n1 2 3 4 5 6 7 8 9 100\nc\nb\nc\nq\n",
	    leida + menu + calculados + leida + menu + resultados(-5, 9, 3) + menu + calculados +
	    menu + resultados(1, 100, 14) + menu + saliendo},
	caso{"fin_de_entrada_en_el_menu", {}, "", menu + saliendo},
	caso{"fin_de_entrada_en_la_lista", {}, "a\n1\n2\n", leida + menu + saliendo},
	caso{"fin_de_entrada_tras_calcular", {}, "a\n" + lista_ejemplo + "b\nc\n",
	    leida + menu + calculados + menu + resultados(-5, 9, 3) + menu + saliendo},
	caso{"fuera_del_rango_de_int", {}, "a\n3000000000\n-3000000000\n99999999999999999999999\n0\n0\n0\n0\n0\n0\n0\nb\nc\nq\n",
	    leida + menu + calculados + menu + resultados(INT_MIN, INT_MAX, 214748364) + menu + saliendo},
	caso{"suma_fuera_del_rango_de_int", {}, "a\n2147483647 2147483647 2147483647 2147483647 2147483647 "
	    "2147483647 2147483647 2147483647 2147483647 2147483646\nb\nc\nq\n",
	    leida + menu + calculados + menu + resultados(2147483646, INT_MAX, 2147483646) + menu + saliendo},
	// Tras el último número se descarta el blanco, o el retorno de carro de
	// un fin de línea de Windows, y el fin de línea es una elección vacía.
	caso{"blanco_tras_el_ultimo_numero", {}, "a\n4 -2 7 0 7 3 -5 1 9 6 \nb\nc\nq\n",
	    leida + menu + incorrecta + menu + calculados + menu + resultados(-5, 9, 3) + menu + saliendo},
	caso{"fines_de_linea_de_windows", {}, "a\r\n4\r\n-2\r\n7\r\n0\r\n7\r\n3\r\n-5\r\n1\r\n9\r\n6\r\nb\r\nc\r\nq\r\n",
	    leida + menu + incorrecta + menu + calculados + menu + resultados(-5, 9, 3) + menu + saliendo},
	// Con la salida perdida, el menú termina tras la vuelta en curso.
	caso{"salida_llena_con_entrada_sin_fin", {}, "c\n", "", 1, salida_perdida(),
	    {.salida_a = "/dev/full", .entrada_sin_fin = true}},
	caso{"salida_cerrada_con_entrada_sin_fin", {}, "c\n", "", 1, salida_perdida(),
	    {.entrada_sin_fin = true, .salida_cerrada = true}},
});

// Cada elemento de la lista, tecleado tras su aviso.
std::vector<paso> teclear_la_lista(const std::vector<std::string> &elementos)
{
	std::vector<paso> pasos;
	for (size_t i = 0; i < elementos.size(); i++)
		pasos.push_back({"Elemento nº " + std::to_string(i) + ": ", elementos[i] + "\n"});
	return pasos;
}

std::vector<paso> juntar(std::vector<std::vector<paso>> partes)
{
	std::vector<paso> todos;
	for (const auto &p : partes)
		todos.insert(todos.end(), p.begin(), p.end());
	return todos;
}

const std::vector<dialogo> dialogos = {
	dialogo{"ejemplo", {},
	    juntar({{{menu, "a\n"}}, teclear_la_lista({"4", "-2", "7", "0", "7", "3", "-5", "1", "9", "6"}),
	        {{menu, "b\n"}, {menu, "c\n"}, {menu, "q\n"}}}),
	    salida_de_ejemplo},
	dialogo{"ctrl_d_en_el_menu", {}, {{menu, ctrl_d}}, menu + saliendo},
	// Tras el fin de la entrada no se espera más: el resto de la lista y el
	// menú lo encuentran también.
	dialogo{"ctrl_d_en_la_lista", {},
	    {{menu, "x\n"}, {menu, "a\n"}, {"Elemento nº 0: ", "4\n"}, {"Elemento nº 1: ", ctrl_d}},
	    menu + incorrecta + leida + menu + saliendo}};

// Cada lectura de números, tras lo que se teclea para llegar a ella.
const std::vector<lectura> lecturas = {{"lista", "a\n"}};

// La sesión de depuración: gdb y lldb la recorren con la ejecución de
// ejemplo, rutina a rutina.
const sesion la_sesion = {"minmax",
	    con_el_menu({{"leer_lista", "minmax/main.cpp"}, {"a_entero", "comun/enteros.h"},
	        {"calcular_extremos", "minmax/main.cpp"}, {"mostrar_resultados", "minmax/main.cpp"}}),
	    {{"a_entero", "4"}, {"eleccion", "65"}, {"estado_final", "0"}},
	    {{"main", "argc = 1"}, {"main", "menu = \"\\na) Leer b) Calcular c) Mostrar q) Salir\""},
	     {"main", "lista = {4, -2, 7, 0, 7, 3, -5, 1, 9, 6}"}, {"main", "max = 9"},
	     {"main", "min = -5"}, {"main", "media = 3"},
	     {"ejecutar_menu", "menu = 0x"}, {"ejecutar_menu", "opcion = \"b\\n"}}};

const pruebas_de_siempre pruebas = {casos, dialogos, lecturas, la_sesion};
PRUEBAS_DE_SIEMPRE(minmax, pruebas);

}  // namespace
