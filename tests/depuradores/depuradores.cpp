/*
 * Builds the gdb and lldb command lines and the settings they run under. Both builders put the
 * fixed options before the caller's arguments. gdb() joins command and settings and returns the
 * output; for lldb, callers pass the two pieces to salida_de themselves.
 */
#include "depuradores.h"

#include <cstdlib>
#include <filesystem>

std::string construccion()
{
	const char *otra = std::getenv("CUENTAS_CONSTRUCCION");
	// Made absolute here because the debugger may be started from another folder, where a relative
	// path would not resolve.
	return otra ? std::filesystem::absolute(otra).string() : DIR_CONSTRUCCION;
}

std::string carpeta_del_proyecto()
{
	return DIR_FUENTES;
}

std::string fuentes_instaladas_en()
{
	return CUENTAS_FUENTES;
}

bool hay_lldb()
{
	return !std::string(LLDB).empty();
}

std::vector<std::string> depuradores()
{
	std::vector<std::string> d = {"gdb"};
	if (hay_lldb())
		d.push_back("lldb");
	return d;
}

std::vector<std::string> orden_de_gdb(const std::vector<std::string> &argumentos)
{
	// -iex runs before the program is loaded, so debuginfod is already off when its symbols are
	// read.
	std::vector<std::string> orden = {GDB, "-nx", "-batch", "-iex", "set debuginfod enabled off"};
	orden.insert(orden.end(), argumentos.begin(), argumentos.end());
	return en_c_utf8(orden);
}

// El lldb de Debian 12 necesita que se le diga dónde está su Python.
std::vector<std::string> orden_de_lldb(const std::vector<std::string> &argumentos)
{
	std::vector<std::string> orden = {"env", std::string("PYTHONPATH=") + LLDB_PYTHONPATH, LLDB,
	    "-b", "-x"};
	orden.insert(orden.end(), argumentos.begin(), argumentos.end());
	return en_c_utf8(orden);
}

ajustes ajustes_del_depurador(const char *desde)
{
	ajustes como{.plazo_ms = plazo_de_las_herramientas_ms};
	como.carpeta = desde ? desde : DIR_FUENTES;
	como.errores_con_la_salida = true;
	return como;
}

std::string gdb(const std::vector<std::string> &argumentos, const std::string &desde)
{
	return salida_de(orden_de_gdb(argumentos), ajustes_del_depurador(desde.c_str()));
}

std::string entre_comillas(const std::string &ruta)
{
	return "\"" + ruta + "\"";
}

bool es_la_fuente(const std::string &ruta, const std::string &fuente)
{
	// The added "/" makes whole folder names match: "/p/minmax/main.cpp" is "minmax/main.cpp", but
	// "/p/xminmax/main.cpp" is not.
	return ruta == fuente || ruta.ends_with("/" + fuente);
}
