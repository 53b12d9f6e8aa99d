#include "auxliares.h"

#include <array>
#include <limits>
#include <string>

#include "pruebas_de_siempre.h"
#include "reales.h"

namespace {

using vector = std::array<float, 3>;

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// Dos vectores y lo que deben dar las tres rutinas de cálculo, bit a bit.
struct caso_productos {
	const char *nombre;
	vector u, v;
	float escalar;
	vector vectorial;
	float modulo_u;
};

class productos : public testing::TestWithParam<caso_productos> {};

TEST_P(productos, en_precision_simple)
{
	const caso_productos &c = GetParam();
	float res[4] = {9, 9, 9, 9};  // res[3] vigila que no se escriba de más
	prod_vectorial(c.u.data(), c.v.data(), res);
	EXPECT_TRUE(mismo_real(prod_escalar(c.u.data(), c.v.data()), c.escalar));
	for (int i = 0; i < 3; i++)
		EXPECT_TRUE(mismo_real(res[i], c.vectorial[i])) << "componente " << i;
	EXPECT_EQ(res[3], 9) << "escribió tras el resultado";
	EXPECT_TRUE(mismo_real(modulo(c.u.data()), c.modulo_u));
}

INSTANTIATE_TEST_SUITE_P(auxliares, productos, testing::Values(
	caso_productos{"ejemplo", {1, 2, 3}, {4, 5, 6}, 32, {-3, 6, -3}, 3.7416575f},
	caso_productos{"base", {1, 0, 0}, {0, 1, 0}, 0, {0, 0, 1}, 1},
	caso_productos{"tres_cuatro_cinco", {3, 4, 0}, {1, 1, 1}, 7, {4, -3, -1}, 5},
	caso_productos{"unos", {1, 1, 1}, {-1, 0, 1}, 0, {1, -2, 1}, 1.7320508f},
	// Los productos son -0, pero la suma parte de +0.
	caso_productos{"ceros_negativos", {0, 0, 0}, {-1, -1, -1}, 0, {0, 0, 0}, 0},
	// 0·(−1) − 1·0 es −0.
	caso_productos{"cero_negativo_en_el_vectorial", {0, 0, 0}, {1, 1, -1}, 0, {-0.0f, 0, 0}, 0},
	// 4097·4097 = 2^24 + 8193 es un Real solo redondeado a 2^24 + 8192, que
	// es 16785408·1: sin redondear cada producto, la tercera componente da 1
	// (y con un producto fundido en una FMA, también).
	caso_productos{"cada_producto_redondeado", {4097, 1, 0}, {16785408, 4097, 0}, 68769824768.0f,
	    {0, 0, 0}, 4097},
	// 1e20 al cuadrado se sale de los Reales.
	caso_productos{"desbordamiento", {1e20f, 0, 0}, {1e20f, 1, 0}, inf, {0, 0, 1e20f}, inf},
	caso_productos{"nan", {nan, 0, 0}, {1, 0, 0}, nan, {0, nan, nan}, nan},
	// Una componente infinita: infinitos el producto escalar y el módulo.
	caso_productos{"componente_infinita", {1, 2, inf}, {4, 5, 6}, inf, {-inf, inf, -3}, inf}),
	nombre_del_caso<caso_productos>);

TEST(auxliares, el_producto_escalar_suma_en_orden)
{
	// 2^24 + 1 se redondea a 2^24 antes de restar 2^24.
	vector u = {16777216, 1, -16777216}, v = {1, 1, 1};
	EXPECT_EQ(prod_escalar(u.data(), v.data()), 0);
}

TEST(auxliares, las_rutinas_de_matrices_no_hacen_nada)
{
	float m[2][3] = {{1, 2, 3}, {4, 5, 6}};
	leer_matriz(m);
	escribir_matriz(m);
	EXPECT_EQ(m[0][0], 1);
	EXPECT_EQ(m[1][2], 6);
}

const std::string pedir = "\n\nEscriba las componentes del vector: ";
const std::string avisos = "Vector a - " + pedir + "Vector b - " + pedir;

// El informe, con las celdas y los números ya escritos.
std::string informe(const std::string &a, const std::string &b, const std::string &escalar,
    const std::string &axb, const std::string &coseno, const std::string &seno)
{
	return avisos + "\n\nvector a: (" + a + ")\n\nvector b: (" + b + ")\n\n\n" +
	    "Producto escalar: " + escalar + "\n\n" +
	    "Producto vectorial axb: (" + axb + ")\n\n\n" +
	    "Coseno del ángulo que forman: " + coseno + "\n" +
	    "Seno del ángulo que forman:   " + seno + "\n" +
	    "\n\nTerminación normal del programa.\n\n";
}

const std::string salida_de_ejemplo = informe("  1.00   2.00   3.00 ", "  4.00   5.00   6.00 ", " 32.00",
    " -3.00   6.00  -3.00 ", "  0.97", "  0.22");
const std::string ceros = "  0.00   0.00   0.00 ";

const std::vector<caso> casos = con_las_entradas_sin_datos(
    informe(ceros, ceros, "  0.00", ceros, "  -nan", "  -nan"), {
	caso{"ejemplo", {}, entrada_del_ejemplo(), salida_de_ejemplo},
	caso{"un_numero_por_linea", {}, "1\n2\n3\n4\n5\n6\n", salida_de_ejemplo},
	caso{"los_dos_en_una_linea", {}, "1 2 3 4 5 6\n", salida_de_ejemplo},
	caso{"argumentos_ignorados", {"a", "b", "c"}, entrada_del_ejemplo(), salida_de_ejemplo},
	caso{"paralelos", {}, "1 2 3\n2 4 6\n",
	    informe("  1.00   2.00   3.00 ", "  2.00   4.00   6.00 ", " 28.00", ceros, "  1.00", "  0.00")},
	caso{"paralelos_coseno_mayor_que_uno", {}, "3 3 3\n1 1 1\n",
	    informe("  3.00   3.00   3.00 ", "  1.00   1.00   1.00 ", "  9.00", ceros, "  1.00", "  0.00")},
	caso{"opuestos", {}, "1 2 3\n-2 -4 -6\n",
	    informe("  1.00   2.00   3.00 ", " -2.00  -4.00  -6.00 ", "-28.00", ceros, " -1.00", "  0.00")},
	caso{"perpendiculares", {}, "1 1 1\n-1 0 1\n",
	    informe("  1.00   1.00   1.00 ", " -1.00   0.00   1.00 ", "  0.00", "  1.00  -2.00   1.00 ",
	        "  0.00", "  1.00")},
	// 0/0: la biblioteca de C escribe el nan que produce la división.
	caso{"vector_cero", {}, "0 0 0\n1 1 -1\n",
	    informe(ceros, "  1.00   1.00  -1.00 ", "  0.00", " -0.00   0.00   0.00 ", "  -nan", "  -nan")},
	caso{"segundo_vector_cero", {}, "1 1 -1\n0 0 0\n",
	    informe("  1.00   1.00  -1.00 ", ceros, "  0.00", "  0.00  -0.00   0.00 ", "  -nan", "  -nan")},
	caso{"escalar_de_ceros_negativos", {}, "0 0 0\n-1 -1 -1\n",
	    informe(ceros, " -1.00  -1.00  -1.00 ", "  0.00", ceros, "  -nan", "  -nan")},
	// El producto escalar es infinito, y el coseno y el seno, inf/inf. Un
	// sumando de más antes del primero lo dejaría en nan.
	caso{"componente_infinita", {}, "1 2 inf\n4 5 6\n",
	    informe("  1.00   2.00    inf ", "  4.00   5.00   6.00 ", "   inf", "  -inf    inf  -3.00 ",
	        "  -nan", "  -nan")},
	caso{"cada_producto_redondeado", {}, "4097 1 0\n16785408 4097 0\n",
	    informe("4097.00   1.00   0.00 ", "16785408.00 4097.00   0.00 ", "68769824768.00", ceros,
	        "  1.00", "  0.00")},
	caso{"celda_ancha", {}, "200 0 0\n0 0 3\n",
	    informe("200.00   0.00   0.00 ", "  0.00   0.00   3.00 ", "  0.00", "  0.00 -600.00   0.00 ",
	        "  0.00", "  1.00")},
	// El módulo de a es infinito: el coseno da 0 y el seno, infinito entre infinito.
	caso{"infinitos", {}, "1e20 0 0\n1 1 0\n",
	    informe("100000002004087734272.00   0.00   0.00 ", "  1.00   1.00   0.00 ",
	        "100000002004087734272.00", "  0.00   0.00 100000002004087734272.00 ", "  0.00", "  -nan")},
	// La coma termina el número y se queda sin leer: la segunda lectura se
	// detiene en ella y b conserva sus ceros.
	// Lo que sigue a la tercera componente se descarta: la coma, no el 4.
	caso{"coma_tras_el_primer_vector", {}, "1 2 3,4 5 6\n", salida_de_ejemplo},
	caso{"coma_decimal", {}, "1,5 2 3\n4 5 6\n",
	    informe("  1.00   0.00   0.00 ", ceros, "  0.00", ceros, "  -nan", "  -nan")},
	caso{"no_numero_a_mitad", {}, "1 2 k\n4 5 6\n",
	    informe("  1.00   2.00   0.00 ", ceros, "  0.00", ceros, "  -nan", "  -nan")},
	caso{"fin_de_entrada_tras_el_primero", {}, "1 2 3\n",
	    informe("  1.00   2.00   3.00 ", ceros, "  0.00", ceros, "  -nan", "  -nan")},
	caso{"fin_de_entrada_al_primer_aviso", {}, "",
	    informe(ceros, ceros, "  0.00", ceros, "  -nan", "  -nan")},
});

const std::vector<dialogo> dialogos = {
	dialogo{"ejemplo", {}, {{pedir, "1 2 3\n"}, {pedir, "4 5 6\n"}}, salida_de_ejemplo},
	dialogo{"ctrl_d_en_el_segundo_vector", {}, {{pedir, "1 2 3\n"}, {pedir, ctrl_d}},
	    informe("  1.00   2.00   3.00 ", ceros, "  0.00", ceros, "  -nan", "  -nan")}};

// Cada lectura de números, tras lo que se teclea para llegar a ella.
const std::vector<lectura> lecturas = {{"primer_vector", ""}, {"segundo_vector", "1 2 3\n"}};

// La sesión de depuración: gdb y lldb la recorren con la ejecución de
// ejemplo, rutina a rutina.
const sesion la_sesion = {"vectores",
	    {{"main", "vectores/main.cpp"}, {"leer_vector", "vectores/auxliares.cpp"},
	     {"escribir_vector", "vectores/auxliares.cpp"},
	     {"leer_matriz", "vectores/auxliares.cpp", false},
	     {"escribir_matriz", "vectores/auxliares.cpp", false},
	     {"prod_escalar", "vectores/auxliares.cpp"}, {"prod_vectorial", "vectores/auxliares.cpp"},
	     {"modulo", "vectores/auxliares.cpp"}, {"estado_final", "comun/salida.h"}},
	    {{"modulo", "3.7416575"}, {"prod_escalar", "32"}},
	    {{"main", "a = {1, 2, 3}"}, {"main", "b = {4, 5, 6}"}, {"main", "axb = {-3, 6, -3}"},
	     {"main", "mod_a = 3.7416575"}, {"main", "escalar = 32"}}};

const pruebas_de_siempre pruebas = {casos, dialogos, lecturas, la_sesion};
PRUEBAS_DE_SIEMPRE(vectores, pruebas);

}  // namespace
