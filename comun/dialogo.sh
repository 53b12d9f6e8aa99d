# shellcheck shell=sh
# Un diálogo de un programa, como los de su carpeta (ejemplo.*, exactos/*) o
# los que se hacen con ellos: BASE.entrada, su entrada estándar (sin ella,
# /dev/null), y BASE.argumentos, sus argumentos, uno por línea. La única
# forma de leerlos fuera de las pruebas de CMake, que lo leen con
# «. comun/dialogo.sh» desde la carpeta del proyecto: las medidas
# (bench/run), los fuzzers (fuzz/run), los diálogos al azar de CI (.ci/azar)
# y la prueba del paquete instalado (debian/tests/dialogos), que lo trae de
# las fuentes del paquete: cambiarlo cambia también esa prueba.

# dialogo BASE ORDEN...: ORDEN, con los argumentos del diálogo detrás, y su
# entrada.
dialogo() {
	_base=$1
	shift
	_entrada=/dev/null
	[ ! -f "$_base.entrada" ] || _entrada=$_base.entrada
	if [ -f "$_base.argumentos" ]; then
		while IFS= read -r _argumento || [ -n "$_argumento" ]; do
			set -- "$@" "$_argumento"
		done <"$_base.argumentos"
	fi
	"$@" <"$_entrada"
}

# semilla BASE: el diálogo como lo da un fuzzer al programa: su entrada
# estándar, o sus argumentos separados por bytes nulos.
semilla() {
	if [ -f "$1.argumentos" ]; then
		tr '\n' '\0' <"$1.argumentos" | head -c -1
	elif [ -f "$1.entrada" ]; then
		cat "$1.entrada"
	fi
}
