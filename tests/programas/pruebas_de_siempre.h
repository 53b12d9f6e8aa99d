#ifndef PRUEBAS_DE_SIEMPRE_H
#define PRUEBAS_DE_SIEMPRE_H

// Las pruebas que tiene todo programa, declaradas de una vez en su
// <programa>/pruebas.cpp desde sus tablas:
//
//     const pruebas_de_siempre pruebas = {casos, dialogos, lecturas, la_sesion};
//     PRUEBAS_DE_SIEMPRE(minmax, pruebas);
//
// su ejecución de ejemplo, sus casos de extremo a extremo, cada uno con la
// entrada cortada en cada byte y con la salida llena, sus diálogos en el
// terminal, cada lectura sin memoria y su sesión de depuración. Un programa
// que no lee su entrada estándar lo dice (sin_entrada = true) y no tiene
// entrada que cortar ni lecturas; <programa>/sin_entrada.deja_su_entrada_sin_leer
// comprueba que es así. La prueba <programa>.declara_sus_pruebas_de_siempre
// falla si alguna tabla queda vacía, o si la sesión es de otro programa, y
// sin la declaración falla programas.pruebas_de_siempre.<programa>.

#include <vector>

#include "e2e.h"
#include "sesiones.h"
#include "terminal.h"

struct pruebas_de_siempre {
	std::vector<caso> casos;
	std::vector<dialogo> en_terminal;
	std::vector<lectura> lecturas;
	sesion la_sesion;
	bool sin_entrada = false;
};

// Los casos cuya entrada se corta en cada byte: ninguno si el programa no
// lee su entrada.
std::vector<caso> con_la_entrada_que_lee(const pruebas_de_siempre &p);

// La ejecución de ejemplo de un programa que dice no leer su entrada, una
// vez; ninguna si la lee.
std::vector<int> si_no_lee_su_entrada(const pruebas_de_siempre &p);

void comprobar_las_pruebas_de_siempre(const pruebas_de_siempre &p);

#define PRUEBAS_DE_SIEMPRE(programa, p)                                                              \
	INSTANTIATE_TEST_SUITE_P(programa, ejemplo, testing::Values(0));                                \
	INSTANTIATE_TEST_SUITE_P(programa, extremo_a_extremo, testing::ValuesIn(p.casos),               \
	    nombre_del_caso<caso>);                                                                      \
	INSTANTIATE_TEST_SUITE_P(programa, con_la_entrada_cortada,                                      \
	    testing::ValuesIn(con_la_entrada_que_lee(p)), nombre_del_caso<caso>);                       \
	INSTANTIATE_TEST_SUITE_P(programa, sin_entrada, testing::ValuesIn(si_no_lee_su_entrada(p)));        \
	INSTANTIATE_TEST_SUITE_P(programa, con_la_salida_llena, testing::ValuesIn(con_su_salida(p.casos)), \
	    nombre_del_caso<caso>);                                                                      \
	INSTANTIATE_TEST_SUITE_P(programa, en_terminal, testing::ValuesIn(p.en_terminal),               \
	    nombre_del_caso<dialogo>);                                                                   \
	INSTANTIATE_TEST_SUITE_P(programa, numero_sin_memoria,                                          \
	    testing::ValuesIn(donde_cabe_el_limite(p.lecturas)), nombre_del_caso<lectura>);             \
	INSTANTIATE_TEST_SUITE_P(programa, buferes_sin_memoria,                                         \
	    testing::ValuesIn(donde_se_puede_quitar_la_memoria(p.lecturas)), nombre_del_caso<lectura>); \
	INSTANTIATE_TEST_SUITE_P(programa, sesiones, con_cada_depurador(p.la_sesion),                   \
	    nombre_de_la_sesion);                                                                        \
	TEST(programa, declara_sus_pruebas_de_siempre) { comprobar_las_pruebas_de_siempre(p); }

#endif
