#include "auxiliares.h"

#include <array>
#include <string>

#include "pruebas_de_siempre.h"
#include "reales.h"

namespace {

// Una fila de la matriz, el vector y la componente que debe dar, bit a bit.
struct caso_fila {
	const char *nombre;
	std::array<float, 3> fila, v;
	float res;
};

class calcular_fila : public testing::TestWithParam<caso_fila> {};

// La fila va en cada una de las tres filas de la matriz, con otras filas en
// las demás, para ver que cada componente sale de su fila.
TEST_P(calcular_fila, en_orden_de_columnas_y_precision_simple)
{
	const caso_fila &c = GetParam();
	for (int k = 0; k < 3; k++) {
		float A[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
		for (int j = 0; j < 3; j++)
			A[k][j] = c.fila[j];
		float res[4] = {9, 9, 9, 9};  // res[3] vigila que no se escriba de más
		calcular(A, c.v.data(), res);
		EXPECT_EQ(res[3], 9) << "escribió tras el resultado";
		for (int i = 0; i < 3; i++) {
			float esperado = i == k ? c.res
			    : ((0 + A[i][0] * c.v[0]) + A[i][1] * c.v[1]) + A[i][2] * c.v[2];
			EXPECT_TRUE(mismo_real(res[i], esperado)) << "fila " << k << ", componente " << i;
		}
	}
}

INSTANTIATE_TEST_SUITE_P(auxiliares, calcular_fila, testing::Values(
	caso_fila{"ejemplo", {10, 0, -2.25f}, {1, 2, -4}, 19},
	caso_fila{"dos_a_la_24_mas_uno_dos_veces", {16777216, 1, 1}, {1, 1, 1}, 16777216},
	caso_fila{"el_uno_se_pierde", {16777216, 1, -16777216}, {1, 1, 1}, 0},
	caso_fila{"ceros_negativos", {-1, -1, -1}, {0, 0, 0}, 0},
	// −16785408 + 4097·4097: sin redondear el producto, 1; redondeado a
	// 16785408, 0.
	caso_fila{"cada_producto_redondeado", {-16785408, 4097, 0}, {1, 4097, 0}, 0},
	caso_fila{"producto_redondeado_antes_de_sumar", {1 + 0x1p-12f, 1, 0}, {1 + 0x1p-12f, -1, 0},
	    0x1p-11f}),
	nombre_del_caso<caso_fila>);

const std::string encabezado = "\n\nProducto de una matriz por un vector.\n\n"
    "Escriba los coeficientes de la matriz:\n\n";
const std::string pedir_matriz = "A[0][0] = ? A[0][1] = ? A[0][2] = ? A[1][0] = ? A[1][1] = ? "
    "A[1][2] = ? A[2][0] = ? A[2][1] = ? A[2][2] = ? ";
const std::string pedir_vector = "v[0] = ? v[1] = ? v[2] = ? ";

// Todo lo que escribe una ejecución, con las filas ya escritas.
std::string ejecucion_completa(const std::string &matriz, const std::string &vector,
    const std::string &producto)
{
	return encabezado + pedir_matriz + "\n\nLa matriz considerada es:\n\n" + matriz +
	    "\n\nEscriba el vector:\n\n" + pedir_vector + "\n\nEl vector considerado es: \n\n" + vector +
	    "\n\nEl producto de la matriz por el vector es:\n\n" + producto +
	    "\n\nTerminación normal del programa.\n\n";
}

const std::string matriz_ejemplo =
    "|   2.00  -1.00   0.00 |\n|   0.50   3.00   1.00 |\n|  10.00   0.00  -2.25 |\n";
const std::string vector_ejemplo = "|   1.00 |\n|   2.00 |\n|  -4.00 |\n";
const std::string salida_de_ejemplo = ejecucion_completa(matriz_ejemplo, vector_ejemplo,
    "|   0.00 |\n|   2.50 |\n|  19.00 |\n");
const std::string matriz_cero =
    "|   0.00   0.00   0.00 |\n|   0.00   0.00   0.00 |\n|   0.00   0.00   0.00 |\n";
const std::string vector_cero = "|   0.00 |\n|   0.00 |\n|   0.00 |\n";

const std::vector<caso> casos = con_las_entradas_sin_datos(
    ejecucion_completa(matriz_cero, vector_cero, vector_cero), {
	caso{"ejemplo", {}, entrada_del_ejemplo(), salida_de_ejemplo},
	caso{"una_fila_por_linea", {}, "2 -1 0\n0.5 3 1\n10 0 -2.25\n1 2 -4\n", salida_de_ejemplo},
	caso{"argumentos_ignorados", {"x"}, "2 -1 0\n0.5 3 1\n10 0 -2.25\n1 2 -4\n", salida_de_ejemplo},
	caso{"coma_tras_una_componente", {}, "1 0 0 0 1 0 0 0 1\n7,8 9\n",
	    ejecucion_completa("|   1.00   0.00   0.00 |\n|   0.00   1.00   0.00 |\n|   0.00   0.00   1.00 |\n",
	        "|   7.00 |\n|   8.00 |\n|   9.00 |\n", "|   7.00 |\n|   8.00 |\n|   9.00 |\n")},
	caso{"coma_separa_dos_elementos", {}, "2,5\n0\n0\n0\n0\n0\n0\n0\n1\n1\n1\n",
	    ejecucion_completa("|   2.00   5.00   0.00 |\n|   0.00   0.00   0.00 |\n|   0.00   0.00   0.00 |\n",
	        "|   1.00 |\n|   1.00 |\n|   1.00 |\n", "|   7.00 |\n|   0.00 |\n|   0.00 |\n")},
	caso{"redondeo_y_campos_anchos", {}, "0.045 1000000.01 1000\n-1 -1 -1\n16777216 1 -16777216\n0 0 0\n",
	    ejecucion_completa("|   0.05 1000000.00 1000.00 |\n|  -1.00  -1.00  -1.00 |\n"
	        "| 16777216.00   1.00 -16777216.00 |\n", vector_cero, vector_cero)},
	caso{"suma_en_orden", {}, "16777216 1 1\n16777216 1 -16777216\n0 0 0\n1 1 1\n",
	    ejecucion_completa("| 16777216.00   1.00   1.00 |\n| 16777216.00   1.00 -16777216.00 |\n"
	        "|   0.00   0.00   0.00 |\n", "|   1.00 |\n|   1.00 |\n|   1.00 |\n",
	        "| 16777216.00 |\n|   0.00 |\n|   0.00 |\n")},
	// La segunda fila se anula solo si 4097·4097 se redondea antes de sumarlo.
	caso{"cada_producto_redondeado", {}, "0 0 0\n-16785408 4097 0\n0 0 0\n1 4097 0\n",
	    ejecucion_completa("|   0.00   0.00   0.00 |\n| -16785408.00 4097.00   0.00 |\n"
	        "|   0.00   0.00   0.00 |\n", "|   1.00 |\n| 4097.00 |\n|   0.00 |\n", vector_cero)},
	// La x detiene todas las lecturas siguientes, también las del vector.
	caso{"no_numero_a_mitad", {}, "1\n2\nx\n4\n",
	    ejecucion_completa("|   1.00   2.00   0.00 |\n|   0.00   0.00   0.00 |\n|   0.00   0.00   0.00 |\n",
	        vector_cero, vector_cero)},
	caso{"numero_al_final_de_la_entrada", {}, "1 0 0 0 1 0 0 0 1 7 8 9",
	    ejecucion_completa("|   1.00   0.00   0.00 |\n|   0.00   1.00   0.00 |\n|   0.00   0.00   1.00 |\n",
	        "|   7.00 |\n|   8.00 |\n|   9.00 |\n", "|   7.00 |\n|   8.00 |\n|   9.00 |\n")},
	caso{"fin_de_entrada_al_primer_aviso", {}, "", ejecucion_completa(matriz_cero, vector_cero, vector_cero)},
});

// Cada elemento de la matriz y luego del vector, tecleado tras su aviso.
std::vector<paso> teclear(const std::vector<std::string> &matriz, const std::vector<std::string> &vector)
{
	std::vector<paso> pasos;
	for (size_t k = 0; k < matriz.size(); k++)
		pasos.push_back({"A[" + std::to_string(k / 3) + "][" + std::to_string(k % 3) + "] = ? ",
		    matriz[k] + "\n"});
	for (size_t i = 0; i < vector.size(); i++)
		pasos.push_back({"v[" + std::to_string(i) + "] = ? ", vector[i] + "\n"});
	return pasos;
}

const std::vector<dialogo> dialogos = {
	dialogo{"ejemplo", {},
	    teclear({"2", "-1", "0", "0.5", "3", "1", "10", "0", "-2.25"}, {"1", "2", "-4"}), salida_de_ejemplo},
	dialogo{"ctrl_d_al_primer_aviso", {}, {{"A[0][0] = ? ", ctrl_d}},
	    ejecucion_completa(matriz_cero, vector_cero, vector_cero)}};

// Cada lectura de números, tras lo que se teclea para llegar a ella.
const std::vector<lectura> lecturas = {{"matriz", ""}, {"vector", "1 2 3 4 5 6 7 8 9\n"}};

// La sesión de depuración: gdb y lldb la recorren con la ejecución de
// ejemplo, rutina a rutina.
const sesion la_sesion = {"matvec",
	    {{"main", "matvec/main.cpp"}, {"leer_matriz", "matvec/auxiliares.cpp"},
	     {"escribir_matriz", "matvec/auxiliares.cpp"}, {"leer_vector", "matvec/auxiliares.cpp"},
	     {"escribir_vector", "matvec/auxiliares.cpp"}, {"calcular", "matvec/auxiliares.cpp"},
	     {"estado_final", "comun/salida.h"}},
	    {{"estado_final", "0"}},
	    {{"main", "A = {{2, -1, 0}, {0.5, 3, 1}, {10, 0, -2.25}}"}, {"main", "v = {1, 2, -4}"},
	     {"main", "res = {0, 2.5, 19}"}}};

const pruebas_de_siempre pruebas = {casos, dialogos, lecturas, la_sesion};
PRUEBAS_DE_SIEMPRE(matvec, pruebas);

}  // namespace
