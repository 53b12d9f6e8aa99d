#ifndef PROCESOS_H
#define PROCESOS_H

// Cómo lanzan las pruebas cualquier proceso, sea el programa bajo prueba,
// gdb o una herramienta de binutils: con su lista de argumentos, sin
// pasar por un intérprete de órdenes, y sin dejarlo vivo ni sin recoger
// pase lo que pase.

#include <string>
#include <vector>
#include <sys/types.h>

// Cómo se dan al proceso su entrada y su salida estándar; por omisión, dos
// tuberías: la entrada se escribe entera y se cierra, y la salida se lee toda.
struct ajustes {
	const char *salida_a = nullptr;  // la salida estándar va a este fichero
	const char *entrada_de = nullptr;  // la entrada estándar viene de este fichero
	bool entrada_sin_fin = false;  // la entrada se repite hasta que el proceso termina
	// La entrada es una tubería vacía y sin bloqueo que nadie cierra: leer
	// falla con EAGAIN.
	bool entrada_no_bloqueante = false;
	// Nadie lee la salida estándar y el proceso ignora SIGPIPE: escribir
	// falla con EPIPE. Con sigpipe, la señal tiene su acción por omisión y
	// termina el proceso, como tras un `| head` que ya acabó.
	bool salida_cerrada = false;
	bool sigpipe = false;
	bool errores_con_la_salida = false;  // como 2>&1
	const char *carpeta = nullptr;  // se ejecuta en ella, no en la actual
	int plazo_ms = 20000;
};

struct ejecucion {
	std::string salida;
	std::string errores;
	int estado;  // el que da esperar()
	bool agotado;  // no terminó en el plazo, no paraba de escribir o falló la espera, y se mató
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

// Espera a que termine el proceso lanzado y da su estado: el de exit, 128 +
// la señal que lo terminó, o -1 si no se pudo esperar.
int esperar(pid_t pid);

// Milisegundos de un reloj monótono, para los plazos.
long long ahora_ms();

// La orden para que corra en la arquitectura de lo construido: en una
// compilación cruzada, bajo su emulador.
std::vector<std::string> emulada(const std::vector<std::string> &orden);

// La orden en la localización C.UTF-8, que tiene toda Debian: gdb y lldb,
// con su Python, leen entonces rutas con letras con acento y escriben en
// inglés, sea cual sea la localización de quien pasa las pruebas.
std::vector<std::string> en_c_utf8(std::vector<std::string> orden);

// El plazo de una herramienta (gdb, nm, readelf, man...), que puede tardar
// más que un programa con la máquina cargada.
inline constexpr int plazo_de_las_herramientas_ms = 100000;

// Lo que escribe la orden en su salida estándar (y en la de errores, con
// errores_con_la_salida); falla la prueba si no termina con 0 en el plazo
// de los ajustes.
std::string salida_de(const std::vector<std::string> &orden,
    const ajustes &como = {.plazo_ms = plazo_de_las_herramientas_ms});

std::vector<std::string> lineas(const std::string &texto);

// Todo lo que hay en el fichero, byte a byte; "" si no se puede leer.
std::string contenido(const std::string &fichero);

// Una carpeta nueva y vacía en la carpeta temporal (la de TMPDIR, o /tmp),
// con el nombre dado y un final al azar; "" si no se pudo crear.
std::string carpeta_temporal(const std::string &nombre);

#endif
