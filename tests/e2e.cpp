#include "e2e.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

namespace {

// Más salida que esta es un programa que no para de escribir.
constexpr size_t salida_maxima = 16 << 20;

void tuberia(int extremos[2])
{
	if (pipe2(extremos, O_CLOEXEC) != 0)
		throw std::runtime_error(std::strerror(errno));
}

}  // namespace

pid_t lanzar(const std::vector<std::string> &orden, int entrada, int salida, int errores,
    const ajustes &como)
{
	posix_spawn_file_actions_t acciones;
	posix_spawn_file_actions_init(&acciones);
	if (como.entrada_de)
		posix_spawn_file_actions_addopen(&acciones, 0, como.entrada_de, O_RDONLY, 0);
	else
		posix_spawn_file_actions_adddup2(&acciones, entrada, 0);
	if (como.salida_a)
		posix_spawn_file_actions_addopen(&acciones, 1, como.salida_a, O_WRONLY, 0);
	else
		posix_spawn_file_actions_adddup2(&acciones, salida, 1);
	posix_spawn_file_actions_adddup2(&acciones, errores, 2);

	// El hijo recibe SIGPIPE con su acción por omisión, no la de este
	// proceso, salvo que deba ignorarla como este.
	posix_spawnattr_t atributos;
	posix_spawnattr_init(&atributos);
	sigset_t por_omision;
	sigemptyset(&por_omision);
	if (!como.salida_cerrada)
		sigaddset(&por_omision, SIGPIPE);
	posix_spawnattr_setsigdefault(&atributos, &por_omision);
	posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGDEF);

	std::vector<char *> argv;
	for (const std::string &a : orden)
		argv.push_back(const_cast<char *>(a.c_str()));
	argv.push_back(nullptr);

	pid_t pid;
	int error = posix_spawnp(&pid, argv[0], &acciones, &atributos, argv.data(), environ);
	posix_spawn_file_actions_destroy(&acciones);
	posix_spawnattr_destroy(&atributos);
	if (error != 0)
		throw std::runtime_error(orden[0] + ": " + std::strerror(error));
	return pid;
}

namespace {

// Da la entrada al hijo por escritura, una vez o sin fin, y recoge lo que
// escribe por las lecturas abiertas hasta que las cierra todas; lo mata si
// vence el plazo o si no para de escribir. Cierra los descriptores.
void conversar(pid_t pid, int escritura, const std::string &entrada, bool sin_fin,
    int lecturas[2], int plazo_ms, ejecucion &r)
{
	size_t escrito = 0;
	fcntl(escritura, F_SETFL, O_NONBLOCK);
	if (entrada.empty()) {
		close(escritura);
		escritura = -1;
	}

	std::string *destinos[2] = {&r.salida, &r.errores};
	const long long limite = ahora_ms() + plazo_ms;
	while (lecturas[0] >= 0 || lecturas[1] >= 0 || escritura >= 0) {
		long long resta = limite - ahora_ms();
		if (resta <= 0) {
			kill(pid, SIGKILL);
			r.agotado = true;
			break;
		}
		pollfd fds[3] = {{lecturas[0], POLLIN, 0}, {lecturas[1], POLLIN, 0},
		    {escritura, POLLOUT, 0}};
		if (poll(fds, 3, static_cast<int>(resta)) < 0 && errno != EINTR)
			break;
		for (int k = 0; k < 2; k++) {
			if (lecturas[k] < 0 || !(fds[k].revents & (POLLIN | POLLHUP)))
				continue;
			char bloque[4096];
			ssize_t n = read(lecturas[k], bloque, sizeof bloque);
			if (n > 0 && destinos[k]->size() < salida_maxima) {
				destinos[k]->append(bloque, static_cast<size_t>(n));
			} else if (n > 0) {
				kill(pid, SIGKILL);
				r.agotado = true;
			} else {
				close(lecturas[k]);
				lecturas[k] = -1;
			}
		}
		if (escritura >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
			ssize_t n = write(escritura, entrada.data() + escrito, entrada.size() - escrito);
			if (n > 0)
				escrito += static_cast<size_t>(n);
			if (sin_fin && escrito == entrada.size())
				escrito = 0;
			if ((n < 0 && errno != EAGAIN) || escrito == entrada.size()) {
				close(escritura);
				escritura = -1;
			}
		}
	}
	for (int fd : {lecturas[0], lecturas[1], escritura})
		if (fd >= 0)
			close(fd);
}

}  // namespace

long long ahora_ms()
{
	timespec t;
	clock_gettime(CLOCK_MONOTONIC, &t);
	return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

ejecucion ejecutar(const std::vector<std::string> &orden, const std::string &entrada,
    const ajustes &como)
{
	// Un programa que termina sin leer toda su entrada no debe matar al ejecutor.
	std::signal(SIGPIPE, SIG_IGN);

	int a_hijo[2], de_hijo[2], errores_hijo[2];
	tuberia(a_hijo);
	tuberia(de_hijo);
	tuberia(errores_hijo);
	// El modo sin bloqueo es de la descripción abierta, que el hijo comparte;
	// el otro extremo sigue abierto, sin escribir nada, hasta que el hijo acaba.
	int retenida = -1;
	if (como.entrada_no_bloqueante) {
		fcntl(a_hijo[0], F_SETFL, O_NONBLOCK);
		retenida = a_hijo[1];
		a_hijo[1] = -1;
	}
	pid_t pid = lanzar(orden, a_hijo[0], de_hijo[1], errores_hijo[1], como);
	close(a_hijo[0]);
	close(de_hijo[1]);
	close(errores_hijo[1]);
	if (como.salida_cerrada) {
		close(de_hijo[0]);
		de_hijo[0] = -1;
	}

	ejecucion r{"", "", 0, false};
	int lecturas[2] = {de_hijo[0], errores_hijo[0]};
	conversar(pid, a_hijo[1], entrada, como.entrada_sin_fin, lecturas, como.plazo_ms, r);

	int estado;
	waitpid(pid, &estado, 0);
	if (retenida >= 0)
		close(retenida);
	r.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
	return r;
}

std::string programa()
{
	return PROGRAMA;
}

namespace {

std::string nombre_del_programa()
{
	return programa().substr(programa().rfind('/') + 1);
}

}  // namespace

std::string salida_perdida()
{
	return nombre_del_programa() + ": no se pudo escribir la salida estándar\n";
}

std::string entrada_fallida()
{
	return nombre_del_programa() + ": no se pudo leer la entrada estándar\n";
}

namespace {

void anadir_palabras(std::vector<std::string> &orden, const char *texto)
{
	std::istringstream palabras(texto);
	for (std::string p; palabras >> p;)
		orden.push_back(p);
}

}  // namespace

std::vector<std::string> orden_del_programa(const std::vector<std::string> &argumentos,
    const std::string &fichero)
{
	std::vector<std::string> orden;
	if (const char *envoltorio = std::getenv("CUENTAS_ENVOLTORIO"))
		anadir_palabras(orden, envoltorio);
	anadir_palabras(orden, EMULADOR);
	orden.push_back(fichero);
	orden.insert(orden.end(), argumentos.begin(), argumentos.end());
	return orden;
}

std::string nan_sin_signo(std::string salida)
{
	for (size_t i = 0; (i = salida.find("-nan", i)) != std::string::npos; i += 4)
		salida[i] = ' ';
	return salida;
}

namespace {

// Con CUENTAS_SEMILLAS, cada caso deja en esa carpeta su entrada (en
// entrada/) y sus argumentos separados por bytes nulos (en argumentos/): son
// las semillas de los fuzzers.
void guardar_semilla(const caso &c)
{
	const char *carpeta = std::getenv("CUENTAS_SEMILLAS");
	if (carpeta == nullptr)
		return;
	std::ofstream(std::string(carpeta) + "/entrada/" + c.nombre, std::ios::binary) << c.entrada;
	std::ofstream argumentos(std::string(carpeta) + "/argumentos/" + c.nombre, std::ios::binary);
	for (size_t i = 0; i < c.argumentos.size(); i++)
		argumentos << (i > 0 ? std::string(1, '\0') : "") << c.argumentos[i];
}

}  // namespace

TEST_P(extremo_a_extremo, salida_y_estado)
{
	const caso &c = GetParam();
	guardar_semilla(c);
	ejecucion r = ejecutar(orden_del_programa(c.argumentos), c.entrada, c.como);
	EXPECT_FALSE(r.agotado) << "no terminó en el plazo";
	EXPECT_EQ(nan_sin_signo(r.salida), nan_sin_signo(c.salida));
	EXPECT_EQ(r.estado, c.estado);
	EXPECT_EQ(r.errores, c.errores);
}

// Cortada la entrada en cualquier byte, el programa termina enseguida y como
// siempre: ningún diálogo espera ni da vueltas tras el fin de la entrada.
TEST_P(extremo_a_extremo, termina_con_cualquier_fin_de_entrada)
{
	const caso &c = GetParam();
	ajustes como = c.como;
	como.plazo_ms = 5000;
	for (size_t n = 0; n < c.entrada.size(); n++) {
		ejecucion r = ejecutar(orden_del_programa(c.argumentos), c.entrada.substr(0, n), como);
		ASSERT_FALSE(r.agotado) << "no terminó con los " << n << " primeros bytes";
		EXPECT_EQ(r.estado, c.estado) << "con los " << n << " primeros bytes";
		EXPECT_EQ(r.errores, c.errores) << "con los " << n << " primeros bytes";
	}
}

std::vector<caso> con_su_salida(std::span<const caso> casos)
{
	std::vector<caso> con_salida;
	for (const caso &c : casos)
		if (!c.como.salida_a && !c.como.salida_cerrada)
			con_salida.push_back(c);
	return con_salida;
}

// Si la salida no se puede escribir, el programa termina con 1 y lo dice en
// la salida de errores, antes que un fallo de la entrada si también lo hubo.
TEST_P(con_la_salida_llena, salida_perdida_no_es_exito)
{
	const caso &c = GetParam();
	ajustes como = c.como;
	como.salida_a = "/dev/full";
	ejecucion r = ejecutar(orden_del_programa(c.argumentos), c.entrada, como);
	EXPECT_FALSE(r.agotado);
	EXPECT_EQ(r.estado, 1);
	EXPECT_EQ(r.errores, salida_perdida() + c.errores);
}
