// Ejecuta el diálogo de un programa con los datos del fuzzer como entrada
// estándar y la salida estándar tirada. Los programas no guardan nada de una
// ejecución a otra, así que main puede llamarse una vez por entrada.

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int main_del_programa(int argc, char *argv[]);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tam)
{
	static FILE *nula = std::fopen("/dev/null", "w");
	// fmemopen no admite un tamaño 0; /dev/null da la entrada vacía.
	FILE *entrada = tam > 0
	    ? fmemopen(const_cast<std::uint8_t *>(datos), tam, "r")
	    : std::fopen("/dev/null", "r");
	FILE *entrada_antes = stdin;
	FILE *salida_antes = stdout;

	stdin = entrada;
	stdout = nula;
	char nombre[] = "programa";
	char *argv[] = {nombre, nullptr};
	main_del_programa(1, argv);
	stdin = entrada_antes;
	stdout = salida_antes;

	std::fclose(entrada);
	return 0;
}
