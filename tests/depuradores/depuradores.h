#ifndef DEPURADORES_H
#define DEPURADORES_H

// gdb y lldb como los usa quien depura los programas: desde la carpeta del
// proyecto, sin su configuración, con sus errores en su salida.

#include <string>
#include <vector>

#include "procesos.h"

// La carpeta de compilación que se mira: esta, o la que diga
// CUENTAS_CONSTRUCCION (la de las medidas, por ejemplo), que debe estar
// dentro del proyecto, como las de los presets.
std::string construccion();

// La carpeta del proyecto.
std::string carpeta_del_proyecto();

// La carpeta absoluta donde los registros dicen que están las fuentes
// (CUENTAS_FUENTES), o "" si nombran las del proyecto.
std::string fuentes_instaladas_en();

// gdb y, donde lo hay (con su Python), lldb.
std::vector<std::string> depuradores();
bool hay_lldb();

std::vector<std::string> orden_de_gdb(const std::vector<std::string> &argumentos);
std::vector<std::string> orden_de_lldb(const std::vector<std::string> &argumentos);

// Se ejecuta desde la carpeta del proyecto, como en el README, o desde la
// que se diga (que debe durar lo que duren los ajustes), y escribe sus
// errores con su salida.
ajustes ajustes_del_depurador(const char *desde = nullptr);

// gdb con esos argumentos.
std::string gdb(const std::vector<std::string> &argumentos, const std::string &desde = carpeta_del_proyecto());

// Entre comillas para gdb y lldb, que parten en palabras lo que les dan
// algunas órdenes (set substitute-path, settings set).
std::string entre_comillas(const std::string &ruta);

// Si la ruta que da un depurador es la de esa fuente del proyecto
// (minmax/main.cpp): los registros la nombran con su ruta absoluta, o desde
// la carpeta del proyecto con CUENTAS_FUENTES.
bool es_la_fuente(const std::string &ruta, const std::string &fuente);

#endif
