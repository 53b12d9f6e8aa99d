#include "terminal.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "e2e.h"

namespace {

// Lo que ha llegado al lado del terminal, con los "\r\n" de la disciplina de
// línea vueltos "\n".
class pantalla {
public:
	explicit pantalla(int maestro) : maestro(maestro) {}

	std::string texto() const
	{
		std::string t;
		for (size_t i = 0; i < bruto.size(); i++)
			if (!(bruto[i] == '\r' && i + 1 < bruto.size() && bruto[i + 1] == '\n'))
				t += bruto[i];
		return t;
	}

	// Lee hasta que la pantalla tenga al menos tam bytes, o hasta el final o
	// el plazo. Devuelve falso si no llegaron.
	bool esperar(size_t tam, int plazo_ms = 5000)
	{
		const long long limite = ahora_ms() + plazo_ms;
		while (texto().size() < tam && !cerrado) {
			long long resta = limite - ahora_ms();
			if (resta <= 0)
				return false;
			leer(static_cast<int>(resta));
		}
		return texto().size() >= tam;
	}

	// Lee hasta que el programa cierra el terminal.
	bool esperar_el_final(int plazo_ms = 5000)
	{
		return esperar(SIZE_MAX, plazo_ms) || cerrado;
	}

private:
	void leer(int plazo_ms)
	{
		pollfd fd{maestro, POLLIN, 0};
		if (poll(&fd, 1, plazo_ms) <= 0)
			return;
		char bloque[4096];
		ssize_t n = read(maestro, bloque, sizeof bloque);
		if (n > 0)
			bruto.append(bloque, static_cast<size_t>(n));
		else if (n < 0 && errno == EINTR)
			return;
		else
			cerrado = true;  // 0 o EIO: el programa cerró su lado
	}

	int maestro;
	std::string bruto;
	bool cerrado = false;
};

// Qué va por una tubería en lugar del terminal.
enum class tuberia_en { nada, entrada, salida };

// El programa con su entrada y sus salidas en un pseudoterminal, o una de las
// dos en una tubería: la entrada, como en `tee registro | minmax`, o la
// salida estándar, como en `minmax | tee registro`; si la prueba acaba antes
// que él, se mata. Se lanza como los de extremo a extremo (bajo el
// emulador, en una compilación cruzada).
struct en_su_terminal {
	int maestro = -1;
	int tuberia = -1;  // donde se teclea, si la entrada es una tubería
	int salida = -1;  // de donde se lee la salida estándar, si es una tubería
	pid_t pid = -1;

	en_su_terminal(const std::vector<std::string> &argumentos, tuberia_en donde)
	{
		maestro = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
		if (maestro < 0 || grantpt(maestro) != 0 || unlockpt(maestro) != 0)
			return;
		int esclavo = open(ptsname(maestro), O_RDWR | O_NOCTTY | O_CLOEXEC);
		if (esclavo < 0)
			return;
		winsize tam{24, 80, 0, 0};
		ioctl(esclavo, TIOCSWINSZ, &tam);
		int entrada = esclavo;
		int escribe = esclavo;
		int extremos[2];
		if (donde != tuberia_en::nada && pipe2(extremos, O_CLOEXEC) == 0) {
			if (donde == tuberia_en::entrada) {
				entrada = extremos[0];
				tuberia = extremos[1];
			} else {
				escribe = extremos[1];
				salida = extremos[0];
			}
		}
		pid = lanzar(orden_del_programa(argumentos), entrada, escribe, esclavo);
		for (int fd : {entrada, escribe})
			if (fd != esclavo)
				close(fd);
		close(esclavo);
	}

	// Donde se ve lo que escribe el programa en su salida estándar.
	int pantalla() const { return salida >= 0 ? salida : maestro; }

	// Lo tecleado llega al programa por donde lea su entrada; Ctrl-D en la
	// tubería es cerrarla.
	bool teclear(const std::string &respuesta)
	{
		if (tuberia >= 0 && respuesta == ctrl_d) {
			close(tuberia);
			tuberia = -1;
			return true;
		}
		int destino = tuberia >= 0 ? tuberia : maestro;
		return write(destino, respuesta.data(), respuesta.size()) ==
		    static_cast<ssize_t>(respuesta.size());
	}

	int estado()
	{
		int e = esperar(pid);
		pid = -1;
		return e;
	}

	~en_su_terminal()
	{
		if (pid > 0) {
			kill(pid, SIGKILL);
			waitpid(pid, nullptr, 0);
		}
		for (int fd : {maestro, tuberia, salida})
			if (fd >= 0)
				close(fd);
	}
};

// Teclea cada respuesta del diálogo solo cuando la pantalla (o la tubería
// de la salida) muestra, byte a byte, la salida hasta su aviso; en la
// pantalla queda el eco de lo tecleado, salvo con la entrada por tubería.
// Con la salida por tubería el eco queda en el terminal, y en ella solo
// la salida.
void conversar_en_terminal(const dialogo &d, tuberia_en donde)
{
	en_su_terminal t(d.argumentos, donde);
	ASSERT_GT(t.pid, 0);
	pantalla p(t.pantalla());

	std::string esperado;
	size_t escrito = 0;  // lo que de d.salida ya debe estar en pantalla
	for (const paso &s : d.pasos) {
		size_t aviso = d.salida.find(s.aviso, escrito);
		ASSERT_NE(aviso, std::string::npos) << "el aviso «" << s.aviso << "» no está en la salida";
		size_t hasta = aviso + s.aviso.size();
		esperado += d.salida.substr(escrito, hasta - escrito);
		escrito = hasta;
		ASSERT_TRUE(p.esperar(esperado.size()) && nan_sin_signo(p.texto()) == nan_sin_signo(esperado))
		    << "antes de teclear «" << (s.respuesta == ctrl_d ? "Ctrl-D" : s.respuesta)
		    << "» debía verse:\n" << esperado
		    << "\ny se ve:\n" << p.texto();
		ASSERT_TRUE(t.teclear(s.respuesta));
		if (s.respuesta != ctrl_d && donde == tuberia_en::nada)
			esperado += s.respuesta;  // el eco del terminal
	}
	esperado += d.salida.substr(escrito);
	EXPECT_TRUE(p.esperar_el_final()) << "no terminó";
	EXPECT_EQ(nan_sin_signo(p.texto()), nan_sin_signo(esperado));
	EXPECT_EQ(t.estado(), d.estado);
}

}  // namespace

TEST_P(en_terminal, cada_aviso_se_ve_antes_de_teclear)
{
	conversar_en_terminal(GetParam(), tuberia_en::nada);
}

// La entrada por una tubería y la salida al terminal: cada aviso se ve igual
// antes de que se teclee la respuesta.
TEST_P(en_terminal, cada_aviso_se_ve_con_la_entrada_por_tuberia)
{
	conversar_en_terminal(GetParam(), tuberia_en::entrada);
}

// Quien teclea en el terminal y la salida por una tubería (como en `minmax |
// tee registro`): cada aviso llega a la tubería antes de que se teclee la
// respuesta.
TEST_P(en_terminal, cada_aviso_se_ve_con_la_salida_por_tuberia)
{
	conversar_en_terminal(GetParam(), tuberia_en::salida);
}
