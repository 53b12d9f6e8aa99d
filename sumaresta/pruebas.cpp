#include "sumaresta.h"

#include <limits>
#include <string>

#include "pruebas_de_siempre.h"
#include "reales.h"

namespace {

// Un elemento de cada operando y lo que deben dar la suma y la resta, bit a bit.
struct caso_calcular {
	const char *nombre;
	float a, b, suma, resta;
};

class calcular_elemento : public testing::TestWithParam<caso_calcular> {};

// El elemento bajo prueba va en cada una de las cuatro posiciones, con
// valores distintos en las demás, para ver que cada posición sale de la suya.
TEST_P(calcular_elemento, suma_y_resta_en_precision_simple)
{
	const caso_calcular &c = GetParam();
	for (int k = 0; k < 4; k++) {
		float a[2][2] = {{1, 2}, {3, 4}};
		float b[2][2] = {{10, 20}, {30, 40}};
		// La fila de más vigila que no se escriba tras el resultado.
		float suma[3][2] = {{}, {}, {9, 9}};
		float resta[3][2] = {{}, {}, {9, 9}};
		a[k / 2][k % 2] = c.a;
		b[k / 2][k % 2] = c.b;
		calcular(a, b, suma, resta, 2);
		EXPECT_TRUE(suma[2][0] == 9 && suma[2][1] == 9 && resta[2][0] == 9 && resta[2][1] == 9)
		    << "escribió tras el resultado";
		for (int i = 0; i < 4; i++) {
			float s = i == k ? c.suma : a[i / 2][i % 2] + b[i / 2][i % 2];
			float r = i == k ? c.resta : a[i / 2][i % 2] - b[i / 2][i % 2];
			EXPECT_TRUE(mismo_real(suma[i / 2][i % 2], s)) << "posición " << k << ", elemento " << i;
			EXPECT_TRUE(mismo_real(resta[i / 2][i % 2], r)) << "posición " << k << ", elemento " << i;
		}
	}
}

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(sumaresta, calcular_elemento, testing::Values(
	caso_calcular{"enteros", 1, 0.5f, 1.5f, 0.5f},
	caso_calcular{"primero_menos_segundo", 3, 10, 13, -7},
	caso_calcular{"dos_a_la_24_mas_uno", 16777216, 1, 16777216, 16777215},
	caso_calcular{"cero_negativo", -0.0f, 0.0f, 0.0f, -0.0f},
	caso_calcular{"infinitos", inf, inf, inf, -nan}),
	nombre_del_caso<caso_calcular>);

TEST(calcular, solo_visita_n_filas_y_columnas)
{
	float a[2][2] = {{1, 2}, {3, 4}};
	float b[2][2] = {{1, 1}, {1, 1}};
	float suma[2][2] = {{9, 9}, {9, 9}};
	float resta[2][2] = {{9, 9}, {9, 9}};
	calcular(a, b, suma, resta, 1);
	EXPECT_EQ(suma[0][0], 2);
	EXPECT_EQ(resta[0][0], 0);
	EXPECT_EQ(suma[0][1], 9);
	EXPECT_EQ(resta[1][1], 9);
}

const std::string menu = "\na) Leer b) Sumar y Restar c) Ver suma d) Ver resta q) Salir: ";
const std::string saliendo = "\n\nSaliendo\n\n";
const std::string incorrecta = "\n\nOpción incorrecta\n\n";
const std::string calculados = "\n\nSe han efectuado los cálculos\n\n";
const std::string pedir = "matriz[0][0] = ? matriz[0][1] = ? matriz[1][0] = ? matriz[1][1] = ? ";
const std::string leidas = menu + "\nEscriba la matriz A:\n\n" + pedir + "\nEscriba la matriz B:\n\n" + pedir;

// Lo que escriben las opciones C y D, con las filas ya escritas de cada matriz.
std::string ver(const char *titulo, const char *signo, const std::string &a,
    const std::string &b, const std::string &resultado)
{
	return menu + "\n\n" + titulo + "\n\n" + a + "\n" + signo + "\n\n" + b + "\n=\n\n" + resultado;
}

std::string ver_suma(const std::string &a, const std::string &b, const std::string &suma)
{
	return ver("La suma de estas matrices es:", "+", a, b, suma);
}

std::string ver_resta(const std::string &a, const std::string &b, const std::string &resta)
{
	return ver("La resta de estas matrices es:", "-", a, b, resta);
}

const std::string a_ejemplo = "|   1.00  2.00 |\n|   3.00  4.00 |\n";
const std::string b_ejemplo = "|   0.50 -2.00 |\n|  10.00  1.25 |\n";
const std::string ceros = "|   0.00  0.00 |\n|   0.00  0.00 |\n";
const std::string entrada_ejemplo = "a\n1\n2\n3\n4\n0.5\n-2\n10\n1.25\n";
const std::string salida_de_ejemplo = leidas + menu + calculados +
    ver_suma(a_ejemplo, b_ejemplo, "|   1.50  0.00 |\n|  13.00  5.25 |\n") +
    ver_resta(a_ejemplo, b_ejemplo, "|   0.50  4.00 |\n|  -7.00  2.75 |\n") +
    menu + saliendo;

const std::vector<caso> casos = con_las_entradas_sin_datos(menu + saliendo, {
	caso{"ejemplo", {}, entrada_del_ejemplo(), salida_de_ejemplo},
	caso{"mayusculas_y_argumentos", {"1", "2"}, "A\n1 2\n3 4\n0.5 -2\n10 1.25\nB\nC\nQ\n",
	    leidas + menu + calculados +
	    ver_suma(a_ejemplo, b_ejemplo, "|   1.50  0.00 |\n|  13.00  5.25 |\n") + menu + saliendo},
	caso{"elementos_anchos", {}, "a\n10\n100\n-10\n-10\n100\n5\n1\n-999.5\nc\nq\n",
	    leidas + ver_suma("|  10.00100.00 |\n| -10.00-10.00 |\n",
	        "| 100.00  5.00 |\n|   1.00-999.50 |\n", ceros) + menu + saliendo},
	caso{"precision_simple", {}, "a\n0.005\n16777216\n0\n0\n0\n1\n0\n0\nb\nc\nd\nq\n",
	    leidas + menu + calculados +
	    ver_suma("|   0.0016777216.00 |\n|   0.00  0.00 |\n", "|   0.00  1.00 |\n|   0.00  0.00 |\n",
	        "|   0.0016777216.00 |\n|   0.00  0.00 |\n") +
	    ver_resta("|   0.0016777216.00 |\n|   0.00  0.00 |\n", "|   0.00  1.00 |\n|   0.00  0.00 |\n",
	        "|   0.0016777215.00 |\n|   0.00  0.00 |\n") + menu + saliendo},
	caso{"coma_separa_dos_elementos", {}, "a\n2,5\n3\n4\n1\n1\n1\n1\nc\nq\n",
	    leidas + ver_suma("|   2.00  5.00 |\n|   3.00  4.00 |\n", "|   1.00  1.00 |\n|   1.00  1.00 |\n", ceros) +
	    menu + saliendo},
	// Un signo solo se consume sin dar número: ese elemento no cambia y la
	// lectura sigue, corrida.
	caso{"signo_solo", {}, "a\n- 1 2 3\n5 6 7 8\nc\nq\n",
	    leidas + ver_suma("|   0.00  1.00 |\n|   2.00  3.00 |\n", "|   5.00  6.00 |\n|   7.00  8.00 |\n", ceros) +
	    menu + saliendo},
	// La x detiene todas las lecturas de la opción A y el menú la toma como elección.
	caso{"no_numero_al_primer_aviso", {}, entrada_ejemplo + "b\na\nx\nc\nq\n",
	    leidas + menu + calculados + leidas + menu + incorrecta +
	    ver_suma(a_ejemplo, b_ejemplo, "|   1.50  0.00 |\n|  13.00  5.25 |\n") + menu + saliendo},
	caso{"no_numero_a_mitad", {}, "a\n1\n2\nb\nc\nq\n",
	    leidas + menu + calculados +
	    ver_suma("|   1.00  2.00 |\n|   0.00  0.00 |\n", ceros, "|   1.00  2.00 |\n|   0.00  0.00 |\n") +
	    menu + saliendo},
	caso{"leer_de_nuevo_sin_calcular", {}, entrada_ejemplo + "b\na\n1\n1\n1\n1\n1\n1\n1\n1\nc\nb\nc\nq\n",
	    leidas + menu + calculados + leidas +
	    ver_suma("|   1.00  1.00 |\n|   1.00  1.00 |\n", "|   1.00  1.00 |\n|   1.00  1.00 |\n",
	        "|   1.50  0.00 |\n|  13.00  5.25 |\n") +
	    menu + calculados +
	    ver_suma("|   1.00  1.00 |\n|   1.00  1.00 |\n", "|   1.00  1.00 |\n|   1.00  1.00 |\n",
	        "|   2.00  2.00 |\n|   2.00  2.00 |\n") + menu + saliendo},
	caso{"antes_de_leer", {}, "d\nq\n", ver_resta(ceros, ceros, ceros) + menu + saliendo},
	caso{"letras_sin_entrada", {}, "e\np\nR\nz\nq\n",
	    menu + incorrecta + menu + incorrecta + menu + incorrecta + menu + incorrecta + menu + saliendo},
	caso{"fin_de_entrada_al_primer_aviso", {}, "a\n", leidas + menu + saliendo},
	caso{"fin_de_entrada_en_el_menu", {}, "", menu + saliendo},
	// Tras el último número de B se descarta el blanco, o el retorno de carro
	// de un fin de línea de Windows, y el fin de línea es una elección vacía.
	caso{"blanco_tras_el_ultimo_numero", {}, "a\n1 2 3 4\n0.5 -2 10 1.25 \nq\n",
	    leidas + menu + incorrecta + menu + saliendo},
	caso{"fines_de_linea_de_windows", {}, "a\r\n1\r\n2\r\n3\r\n4\r\n0.5\r\n-2\r\n10\r\n1.25\r\nq\r\n",
	    leidas + menu + incorrecta + menu + saliendo},
	caso{"salida_llena_con_entrada_sin_fin", {}, "d\n", "", 1, salida_perdida(),
	    {.salida_a = "/dev/full", .entrada_sin_fin = true}},
	caso{"salida_cerrada_con_entrada_sin_fin", {}, "d\n", "", 1, salida_perdida(),
	    {.entrada_sin_fin = true, .salida_cerrada = true}},
});

// Cada elemento de las dos matrices, tecleado tras su aviso.
std::vector<paso> teclear_las_matrices(const std::vector<std::string> &elementos)
{
	std::vector<paso> pasos{{menu, "a\n"}};
	for (size_t k = 0; k < elementos.size(); k++)
		pasos.push_back({"matriz[" + std::to_string(k / 2 % 2) + "][" + std::to_string(k % 2) + "] = ? ",
		    elementos[k] + "\n"});
	for (const char *eleccion : {"b\n", "c\n", "d\n", "q\n"})
		pasos.push_back({menu, eleccion});
	return pasos;
}

const std::vector<dialogo> dialogos = {
	dialogo{"ejemplo", {}, teclear_las_matrices({"1", "2", "3", "4", "0.5", "-2", "10", "1.25"}), salida_de_ejemplo},
	dialogo{"ctrl_d_en_el_menu", {}, {{menu, ctrl_d}}, menu + saliendo}};

// Cada lectura de números, tras lo que se teclea para llegar a ella.
const std::vector<lectura> lecturas = {
	{"primera_matriz", "a\n"}, {"segunda_matriz", "a\n1\n2\n3\n4\n"}};

// La sesión de depuración: gdb y lldb la recorren con la ejecución de
// ejemplo, rutina a rutina.
const sesion la_sesion = {"sumaresta",
	    con_el_menu({{"pedir_matriz", "sumaresta/main.cpp"}, {"escribir_matriz", "sumaresta/main.cpp"},
	        {"calcular", "sumaresta/main.cpp"}}),
	    {{"eleccion", "65"}},
	    {{"main", "matriz_a = {{1, 2}, {3, 4}}"}, {"main", "matriz_b = {{0.5, -2}, {10, 1.25}}"},
	     {"main", "suma = {{1.5, 0}, {13, 5.25}}"}, {"main", "resta = {{0.5, 4}, {-7, 2.75}}"},
	     {"ejecutar_menu", "opcion = \"d\\n"}}};

const pruebas_de_siempre pruebas = {casos, dialogos, lecturas, la_sesion};
PRUEBAS_DE_SIEMPRE(sumaresta, pruebas);

}  // namespace
