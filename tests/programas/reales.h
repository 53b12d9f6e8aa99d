#ifndef REALES_H
#define REALES_H

// Comparar Reales bit a bit en las pruebas de las rutinas de cálculo.

#include <bit>
#include <cstdint>

#include <gtest/gtest.h>

// Los mismos bits (así 0 y -0 son distintos), salvo que los dos sean NaN: el
// de una operación inválida lleva el signo puesto en unas máquinas y no en
// otras, y un NaN es un NaN con cualquier signo.
inline testing::AssertionResult mismo_real(float obtenido, float esperado)
{
	auto bits = [](float x) { return std::bit_cast<std::uint32_t>(x); };
	bool dos_nan = obtenido != obtenido && esperado != esperado;
	if (dos_nan || bits(obtenido) == bits(esperado))
		return testing::AssertionSuccess();
	return testing::AssertionFailure() << obtenido << " (0x" << std::hex << bits(obtenido)
	    << ") en lugar de " << esperado << " (0x" << bits(esperado) << ")";
}

#endif
