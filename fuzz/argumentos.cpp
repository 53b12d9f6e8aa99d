// Ejecuta un programa que toma argumentos con los datos del fuzzer como
// argumentos, separados por bytes nulos, y la salida estándar tirada.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

extern "C" int main_del_programa(int argc, char *argv[]);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tam)
{
	static FILE *nula = std::fopen("/dev/null", "w");
	std::vector<std::string> argumentos{"programa"};
	std::string actual;
	for (std::size_t i = 0; i < tam; i++) {
		if (datos[i] == '\0') {
			argumentos.push_back(actual);
			actual.clear();
		} else {
			actual += static_cast<char>(datos[i]);
		}
	}
	if (tam > 0)
		argumentos.push_back(actual);

	std::vector<char *> argv;
	for (std::string &a : argumentos)
		argv.push_back(a.data());
	argv.push_back(nullptr);

	FILE *salida_antes = stdout;
	stdout = nula;
	main_del_programa(static_cast<int>(argumentos.size()), argv.data());
	stdout = salida_antes;
	return 0;
}
