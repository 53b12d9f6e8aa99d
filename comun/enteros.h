#ifndef CUENTAS_ENTEROS_H
#define CUENTAS_ENTEROS_H

#include <climits>

// Un entero leído con "%ld" (que consume el mismo texto que "%d") como int:
// fuera del rango de int se guarda el límite más cercano, no truncado.
static inline int a_entero(long n)
{
	return n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : static_cast<int>(n);
}

#endif
