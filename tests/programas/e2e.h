#ifndef E2E_H
#define E2E_H

// Pruebas de extremo a extremo: se ejecuta el programa construido con unos
// argumentos y una entrada por tubería, y se comparan byte a byte su salida
// estándar y su estado de salida.

#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "procesos.h"

struct caso {
	const char *nombre;
	std::vector<std::string> argumentos;
	std::string entrada;
	std::string salida;
	int estado = 0;
	std::string errores = "";
	ajustes como = {};
};

// La línea que escribe el programa bajo prueba en la salida de errores cuando
// no pudo escribir su salida o leer su entrada.
std::string salida_perdida();
std::string entrada_fallida();

// La ruta del programa bajo prueba de este ejecutable de pruebas, y la de su
// ejecución de ejemplo sin la extensión (.../minmax/ejemplo): las da el
// fichero que genera la configuración para cada programa.
std::string programa();
std::string ejemplo_del_programa();
// Su nombre, el de su ejecutable.
std::string nombre_del_programa();

// La ejecución de ejemplo del programa, de los ficheros ejemplo.* de su
// carpeta: la entrada estándar, los argumentos (uno por línea) y la salida.
// Lo que no tenga fichero queda vacío.
std::string entrada_del_ejemplo();
// La ruta de ese fichero de entrada, o /dev/null si no lo tiene.
std::string ruta_de_la_entrada_del_ejemplo();
std::vector<std::string> argumentos_del_ejemplo();
std::string salida_del_ejemplo();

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

// Cada lectura de números de un programa, por lo que se teclea antes de
// llegar a ella.
struct lectura {
	const char *nombre;
	std::string antes;
};

// Con poca memoria (ulimit -v), la biblioteca de C no puede leer en una
// lectura un número de veinte millones de cifras: el programa termina con 1
// y lo dice, como con cualquier lectura fallida. Las lecturas en que eso se
// prueba: ninguna bajo el emulador o un envoltorio, que necesitan más
// memoria que el límite, ni con AddressSanitizer, que reserva más.
class numero_sin_memoria : public testing::TestWithParam<lectura> {};
std::vector<lectura> donde_cabe_el_limite(std::vector<lectura> lecturas);

// Sin memoria para los búferes de la biblioteca de C (toda petición de
// 1 KiB o más falla), la entrada que acaba en una lectura es solo su fin:
// el programa escribe lo mismo que con memoria y termina con 0, sin nada en
// la salida de errores. Ninguna con AddressSanitizer, que da su propio
// malloc.
class buferes_sin_memoria : public testing::TestWithParam<lectura> {};
std::vector<lectura> donde_se_puede_quitar_la_memoria(std::vector<lectura> lecturas);

// gtest muestra el caso por su nombre, no por sus bytes.
inline void PrintTo(const caso &c, std::ostream *os) { *os << c.nombre; }

class extremo_a_extremo : public testing::TestWithParam<caso> {};

// Las pruebas de la ejecución de ejemplo del programa, con su página; las
// instancia una vez el fichero de pruebas del programa.
class ejemplo : public testing::TestWithParam<int> {};

// Un programa que dice no leer su entrada estándar (sin_entrada = true en
// sus pruebas de siempre) la deja sin leer: su ejecución de ejemplo, con
// bytes en la tubería de su entrada, los deja allí.
class sin_entrada : public testing::TestWithParam<int> {};

// Los casos con la entrada cortada en cada byte: los de una tabla cuya
// entrada viene por la tubería y tiene bytes.
class con_la_entrada_cortada : public testing::TestWithParam<caso> {};
std::vector<caso> con_bytes_por_la_tuberia(std::span<const caso> casos);

// Los casos con la salida a /dev/full: los de una tabla que no la pierden ya.
class con_la_salida_llena : public testing::TestWithParam<caso> {};
std::vector<caso> con_su_salida(std::span<const caso> casos);

// La tabla con tres filas más, cuya entrada no tiene datos: un directorio o
// una tubería vacía sin bloqueo, que no se pueden leer (el programa escribe
// sin_entrada, lo que escribe con la entrada vacía, y termina con 1 tras
// decirlo), y /dev/null, que es el fin de la entrada.
std::vector<caso> con_las_entradas_sin_datos(const std::string &sin_entrada, std::vector<caso> casos);

// Nombre legible para gtest de cualquier caso de una tabla que lo tenga.
template <class T>
std::string nombre_del_caso(const testing::TestParamInfo<T> &info)
{
	return info.param.nombre;
}

#endif
