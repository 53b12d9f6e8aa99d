#ifndef E2E_H
#define E2E_H

// Pruebas de extremo a extremo: se ejecuta el programa construido con unos
// argumentos y una entrada por tubería, y se comparan byte a byte su salida
// estándar y su estado de salida.

#include <span>
#include <string>
#include <vector>
#include <sys/types.h>

#include <gtest/gtest.h>

// Cómo se dan al programa su entrada y su salida estándar; por omisión, dos
// tuberías: la entrada se escribe entera y se cierra, y la salida se lee toda.
struct ajustes {
	const char *salida_a = nullptr;  // la salida estándar va a este fichero
	const char *entrada_de = nullptr;  // la entrada estándar viene de este fichero
	bool entrada_sin_fin = false;  // la entrada se repite hasta que el programa termina
	// La entrada es una tubería vacía y sin bloqueo que nadie cierra: leer
	// falla con EAGAIN.
	bool entrada_no_bloqueante = false;
	// Nadie lee la salida estándar y el programa ignora SIGPIPE: escribir
	// falla con EPIPE.
	bool salida_cerrada = false;
	int plazo_ms = 20000;
};

struct caso {
	const char *nombre;
	std::vector<std::string> argumentos;
	std::string entrada;
	std::string salida;
	int estado = 0;
	std::string errores = "";
	ajustes como = {};
};

struct ejecucion {
	std::string salida;
	std::string errores;
	int estado;  // el de exit, o 128 + la señal que lo terminó
	bool agotado;  // no terminó en el plazo, o no paraba de escribir, y se mató
};

// Ejecuta orden[0] con los demás elementos como argumentos y lo mata si no
// termina en el plazo.
ejecucion ejecutar(const std::vector<std::string> &orden, const std::string &entrada,
    const ajustes &como = {});

// Lanza orden (orden[0] se busca en el PATH si no es una ruta) con su
// entrada y sus salidas en los descriptores dados, o en los ficheros que
// digan los ajustes, y SIGPIPE con su acción por omisión salvo que los
// ajustes pidan ignorarla.
pid_t lanzar(const std::vector<std::string> &orden, int entrada, int salida, int errores,
    const ajustes &como = {});

// Milisegundos de un reloj monótono, para los plazos.
long long ahora_ms();

// La línea que escribe el programa bajo prueba en la salida de errores cuando
// no pudo escribir su salida o leer su entrada.
std::string salida_perdida();
std::string entrada_fallida();

// La ruta del programa bajo prueba de este ejecutable de pruebas.
std::string programa();

// La orden que ejecuta el programa (o el fichero dado, que lo es con otro
// nombre) con estos argumentos: en una compilación cruzada, bajo el emulador
// de su arquitectura, y dentro de la orden que dé la variable
// CUENTAS_ENVOLTORIO, si la hay (por ejemplo valgrind).
std::vector<std::string> orden_del_programa(const std::vector<std::string> &argumentos,
    const std::string &fichero = programa());

// La salida con cada NaN sin signo. El NaN que da una operación inválida
// lleva el signo puesto en unas máquinas (amd64, i386) y no en otras (arm64,
// s390x...), y la biblioteca de C lo escribe tal cual, «-nan» o «nan»: las
// salidas se comparan con todo NaN como NaN. En un campo alineado a la
// derecha, « nan» es justo lo que se escribe sin signo.
std::string nan_sin_signo(std::string salida);

// gtest muestra el caso por su nombre, no por sus bytes.
inline void PrintTo(const caso &c, std::ostream *os) { *os << c.nombre; }

class extremo_a_extremo : public testing::TestWithParam<caso> {};

// Los casos con la salida a /dev/full: los de una tabla que no la pierden ya.
class con_la_salida_llena : public testing::TestWithParam<caso> {};
std::vector<caso> con_su_salida(std::span<const caso> casos);

// Nombre legible para gtest de cualquier caso de una tabla que lo tenga.
template <class T>
std::string nombre_del_caso(const testing::TestParamInfo<T> &info)
{
	return info.param.nombre;
}

#endif
