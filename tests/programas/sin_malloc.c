// Para LD_PRELOAD: toda petición de memoria de 1 KiB o más falla, como en
// una máquina que se quedó sin ella. La biblioteca de C no puede darse
// entonces los búferes de sus flujos y lee y escribe sin búfer, con ENOMEM
// en errno. Lo más pequeño sale de la biblioteca de C, como siempre.

#include <errno.h>
#include <stddef.h>

void *__libc_malloc(size_t n);
void *__libc_calloc(size_t n, size_t tam);
void *__libc_realloc(void *p, size_t n);

static int cabe(size_t n)
{
	if (n < 1024)
		return 1;
	errno = ENOMEM;
	return 0;
}

void *malloc(size_t n)
{
	return cabe(n) ? __libc_malloc(n) : NULL;
}

void *calloc(size_t n, size_t tam)
{
	// El producto, sin desbordarse: más de 1023 / n por pieza ya no cabe.
	return n == 0 || cabe(tam > 1023 / n ? 1024 : n * tam) ? __libc_calloc(n, tam) : NULL;
}

void *realloc(void *p, size_t n)
{
	return cabe(n) ? __libc_realloc(p, n) : NULL;
}
