/* Un programa en C enlaza el objeto auxliares.o por su cabecera. */

#include <stdio.h>

#include "auxliares.h"

int main(void)
{
	float u[3] = {1, 2, 3};
	float v[3] = {4, 5, 6};
	float res = prod_escalar(u, v);

	if (res != 32) {
		printf("prod_escalar da %g en lugar de 32\n", res);
		return 1;
	}
	return 0;
}
