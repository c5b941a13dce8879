// A file written whole or not at all: its text goes to a new file beside it,
// which takes its name only once written whole (on Linux, also down to the
// disk with the folder that names it). A link or a pipe of that name is
// replaced, never written through; a signal that ends the program meanwhile
// removes the new file first.
#ifndef TRELVIK2D_ARCHIVOTEMPORAL_H
#define TRELVIK2D_ARCHIVOTEMPORAL_H

#include <functional>
#include <string_view>

// Hands one piece of the text to the new file; false when it was not written.
using EscrituraDeTexto = std::function<bool(std::string_view)>;

// Writes the file `ruta` with the text that `escribirTexto` hands to the
// escritura it is given; `escribirTexto` returns false when the text is not
// whole. False, and the older file as it was with nothing new beside it,
// when the text is not whole or any step fails, or when the older file is
// one that the user running the program may not write, or that grants
// writing to no one (kept so for root as well).
bool escribirArchivoEntero(const char* ruta,
                           const std::function<bool(const EscrituraDeTexto&)>& escribirTexto);

#endif
