// El ejemplo de la página de manual de cada programa, como lo muestra man,
// es su ejecución de ejemplo en un terminal: una de las pruebas de su
// ejecución de ejemplo (tests/programas/e2e.h), que instancia
// PRUEBAS_DE_SIEMPRE.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "e2e.h"

namespace {

// El texto sin los blancos con que acaba cada línea, que no se ven.
std::string sin_blancos_finales(const std::string &texto)
{
	std::string t;
	for (char c : texto) {
		if (c == '\n')
			while (!t.empty() && t.back() == ' ')
				t.pop_back();
		t += c;
	}
	while (!t.empty() && t.back() == ' ')
		t.pop_back();
	return t;
}

// Si la pantalla es la salida con cada línea tecleada a continuación de uno
// de sus avisos (lo que acaba en un blanco), en orden, como la deja el eco
// del terminal. Prueba cada aviso posible para la siguiente línea y desecha
// lo que ya no empieza como la pantalla.
bool es_su_pantalla(const std::string &pantalla, const std::string &salida,
    const std::vector<std::string> &tecleado, size_t desde = 0, size_t k = 0,
    const std::string &hasta_aqui = "")
{
	if (k == tecleado.size())
		return sin_blancos_finales(hasta_aqui + salida.substr(desde)) == pantalla;
	for (size_t p = desde; p <= salida.size(); p++) {
		if (p == 0 || salida[p - 1] != ' ')
			continue;
		std::string visto = hasta_aqui + salida.substr(desde, p - desde) + tecleado[k] + "\n";
		if (pantalla.starts_with(sin_blancos_finales(visto)) &&
		    es_su_pantalla(pantalla, salida, tecleado, p, k + 1, visto))
			return true;
	}
	return false;
}

// Las líneas del ejemplo de la sección EJEMPLOS de la página, como las
// muestra man: la orden tras «$ », y cada línea de la pantalla sin el
// número que lleva a su izquierda. La sangría del cuerpo es la de groff
// (7 columnas hasta la 1.23, 5 desde la 1.24): se toma de la línea de la
// orden.
struct ejemplo_de_la_pagina {
	std::string orden;
	std::string pantalla;
};

ejemplo_de_la_pagina ejemplo_de(const std::string &pagina_mostrada)
{
	ejemplo_de_la_pagina e;
	std::string sangria;
	bool en_ejemplos = false;
	int numero = 0;
	for (const std::string &l : lineas(pagina_mostrada)) {
		const size_t blancos = std::min(l.find_first_not_of(' '), l.size());
		if (l == "EJEMPLOS") {
			en_ejemplos = true;
		} else if (!l.empty() && l[0] != ' ') {
			en_ejemplos = false;
		} else if (en_ejemplos && e.orden.empty() && l.compare(blancos, 2, "$ ") == 0) {
			sangria = l.substr(0, blancos);
			e.orden = l.substr(blancos + 2);
		} else if (en_ejemplos && !e.orden.empty() && l.starts_with(sangria)) {
			// « 1  texto», «12  texto», o el número solo si la línea está vacía.
			const std::string siguiente = std::to_string(numero + 1);
			std::string resto = l.substr(sangria.size());
			if (resto.starts_with(" ") && siguiente.size() == 1)
				resto.erase(0, 1);
			if (resto == siguiente || resto.starts_with(siguiente + "  ")) {
				numero++;
				e.pantalla += resto.substr(std::min(resto.size(), siguiente.size() + 2)) + "\n";
			}
		}
	}
	return e;
}

// Lo que escribe en la localización C quien no tiene más que ASCII: cada
// letra de las que escriben los programas, sin su acento.
std::string en_ascii(std::string texto)
{
	const std::pair<const char *, const char *> letras[] = {
		{"á", "a"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ú", "u"}, {"ñ", "n"}, {"º", "o"}};
	for (const auto &[letra, sin_acento] : letras)
		for (size_t i; (i = texto.find(letra)) != std::string::npos;)
			texto.replace(i, std::string(letra).size(), sin_acento);
	return texto;
}

}  // namespace

// El ejemplo de la página de manual, como lo muestra man en la localización
// C (sin acentos) y en C.UTF-8, sin ningún aviso de man ni de groff, es la
// ejecución de ejemplo en un terminal: su orden, la salida del programa y,
// tras cada aviso, el eco de lo tecleado.
TEST_P(ejemplo, es_el_de_su_pagina)
{
	ejecucion real = ejecutar(orden_del_programa(argumentos_del_ejemplo()), entrada_del_ejemplo());
	ASSERT_EQ(real.estado, 0);
	ASSERT_FALSE(real.salida.empty());
	std::string pagina = ejemplo_del_programa().substr(0, ejemplo_del_programa().rfind('/') + 1) +
	    nombre_del_programa() + ".1";
	std::string orden = nombre_del_programa();
	for (const std::string &a : argumentos_del_ejemplo())
		orden += " " + a;
	for (bool ascii : {true, false}) {
		SCOPED_TRACE(ascii ? "LC_ALL=C" : "LC_ALL=C.UTF-8");
		ejecucion r = ejecutar({"env", ascii ? "LC_ALL=C" : "LC_ALL=C.UTF-8", "MANWIDTH=80", "man",
		    "--warnings", "-l", pagina}, "", {.plazo_ms = plazo_de_las_herramientas_ms});
		ASSERT_EQ(r.estado, 0);
		EXPECT_EQ(r.errores, "");
		ejemplo_de_la_pagina e = ejemplo_de(r.salida);
		EXPECT_EQ(e.orden, orden);
		const std::string &salida = real.salida;
		EXPECT_TRUE(es_su_pantalla(e.pantalla, ascii ? en_ascii(salida) : salida,
		    lineas(entrada_del_ejemplo())))
		    << "la página muestra:\n" << e.pantalla;
	}
}
