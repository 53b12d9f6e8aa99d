#include "pruebas_de_siempre.h"

std::vector<caso> con_la_entrada_que_lee(const pruebas_de_siempre &p)
{
	return p.sin_entrada ? std::vector<caso>{} : con_bytes_por_la_tuberia(p.casos);
}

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
