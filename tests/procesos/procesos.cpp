#include "procesos.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

extern char **environ;

namespace {

// Más salida que esta es un proceso que no para de escribir.
constexpr size_t salida_maxima = 16 << 20;

void tuberia(int extremos[2])
{
	if (pipe2(extremos, O_CLOEXEC) != 0)
		throw std::runtime_error(std::strerror(errno));
}

// Un proceso lanzado: si nadie lo ha recogido al salir de su ámbito (por una
// excepción, por ejemplo), se mata y se recoge.
class hijo {
public:
	explicit hijo(pid_t pid) : pid(pid) {}
	hijo(const hijo &) = delete;
	hijo &operator=(const hijo &) = delete;
	~hijo()
	{
		if (pid > 0) {
			kill(pid, SIGKILL);
			waitpid(pid, nullptr, 0);
		}
	}

	void matar() { kill(pid, SIGKILL); }

	int recoger()
	{
		int estado = esperar(pid);
		pid = -1;
		return estado;
	}

private:
	pid_t pid;
};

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
	if (como.carpeta)
		posix_spawn_file_actions_addchdir_np(&acciones, como.carpeta);

	// El hijo recibe SIGPIPE con su acción por omisión, no la de este
	// proceso, salvo que deba ignorarla como este (la salida cerrada sin
	// sigpipe).
	posix_spawnattr_t atributos;
	posix_spawnattr_init(&atributos);
	sigset_t por_omision;
	sigemptyset(&por_omision);
	if (!como.salida_cerrada || como.sigpipe)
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
// vence el plazo, si no para de escribir o si la espera falla. Cierra los
// descriptores.
void conversar(hijo &h, int escritura, const std::string &entrada, bool sin_fin,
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
	while (!r.agotado && (lecturas[0] >= 0 || lecturas[1] >= 0 || escritura >= 0)) {
		long long resta = limite - ahora_ms();
		pollfd fds[3] = {{lecturas[0], POLLIN, 0}, {lecturas[1], POLLIN, 0},
		    {escritura, POLLOUT, 0}};
		if (resta <= 0 || (poll(fds, 3, static_cast<int>(resta)) < 0 && errno != EINTR)) {
			h.matar();
			r.agotado = true;
			break;
		}
		for (int k = 0; k < 2; k++) {
			if (lecturas[k] < 0 || !(fds[k].revents & (POLLIN | POLLHUP)))
				continue;
			char bloque[4096];
			ssize_t n = read(lecturas[k], bloque, sizeof bloque);
			if (n > 0 && destinos[k]->size() < salida_maxima) {
				destinos[k]->append(bloque, static_cast<size_t>(n));
			} else if (n > 0) {
				h.matar();
				r.agotado = true;
			} else if (n == 0 || errno != EINTR) {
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
			if ((n < 0 && errno != EAGAIN && errno != EINTR) || escrito == entrada.size()) {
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

int esperar(pid_t pid)
{
	int estado;
	pid_t r;
	while ((r = waitpid(pid, &estado, 0)) < 0 && errno == EINTR) {
	}
	if (r != pid)
		return -1;
	return WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
}

long long ahora_ms()
{
	timespec t;
	clock_gettime(CLOCK_MONOTONIC, &t);
	return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

ejecucion ejecutar(const std::vector<std::string> &orden, const std::string &entrada,
    const ajustes &como)
{
	// Un proceso que termina sin leer toda su entrada no debe matar al ejecutor.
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
	// Cerrada antes de lanzarlo: un proceso que escribe sin esperar a nada
	// ya no encuentra a nadie que lea.
	if (como.salida_cerrada) {
		close(de_hijo[0]);
		de_hijo[0] = -1;
	}
	hijo h(lanzar(orden, a_hijo[0], de_hijo[1],
	    como.errores_con_la_salida ? de_hijo[1] : errores_hijo[1], como));
	close(a_hijo[0]);
	close(de_hijo[1]);
	close(errores_hijo[1]);

	ejecucion r{"", "", 0, false};
	int lecturas[2] = {de_hijo[0], errores_hijo[0]};
	conversar(h, a_hijo[1], entrada, como.entrada_sin_fin, lecturas, como.plazo_ms, r);
	r.estado = h.recoger();
	if (retenida >= 0)
		close(retenida);
	return r;
}

std::vector<std::string> en_c_utf8(std::vector<std::string> orden)
{
	orden.insert(orden.begin(), {"env", "LC_ALL=C.UTF-8"});
	return orden;
}

std::vector<std::string> emulada(const std::vector<std::string> &orden)
{
	std::vector<std::string> emulada;
	std::istringstream palabras(EMULADOR);
	for (std::string p; palabras >> p;)
		emulada.push_back(p);
	emulada.insert(emulada.end(), orden.begin(), orden.end());
	return emulada;
}

std::string salida_de(const std::vector<std::string> &orden, const ajustes &como)
{
	ejecucion r = ejecutar(orden, "", como);
	std::string texto;
	for (const std::string &a : orden)
		texto += " " + a;
	EXPECT_FALSE(r.agotado) << texto;
	EXPECT_EQ(r.estado, 0) << texto << "\n" << r.errores;
	return r.salida;
}

std::vector<std::string> lineas(const std::string &texto)
{
	std::vector<std::string> v;
	std::istringstream s(texto);
	for (std::string l; std::getline(s, l);)
		v.push_back(l);
	return v;
}

std::string contenido(const std::string &fichero)
{
	std::ifstream f(fichero, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string carpeta_temporal(const std::string &nombre)
{
	std::string plantilla = (std::filesystem::temp_directory_path() / (nombre + ".XXXXXX")).string();
	return mkdtemp(plantilla.data()) ? plantilla : "";
}
