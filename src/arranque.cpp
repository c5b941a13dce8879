// The one road from the input file to a solved model and its report, taken
// at start-up and again by F5.
#include "arranque.h"

#include <iostream>
#include <new>

#include "analysis/funcionSolucionU.h"
#include "analysis/memoria.h"
#include "globales.h"
#include "input/funcionLeerArchivo.h"
#include "report/funcionImprimirResultados.h"

namespace {

// The memory of a model read halfway is given back, so that the window
// goes on with none.
void descartarModelo()
{
    noNudos = noBarras = noCombos = 0;
    std::vector<objNudo2d>().swap(nudo);
    std::vector<objBarra2d>().swap(barra);
}

// A file, or the model it holds, too large for the memory is refused as a
// file that cannot be read is: its line and no model; the window and an
// older report stay. The reading leaves the model unadmitted until it ends.
void leerArchivoEnMemoria()
{
    try {
        funcionLeerArchivo();
    } catch (const std::bad_alloc&) {
        descartarModelo();
        std::cout << "Error: el archivo de datos " << nombreArchivo << " es demasiado grande para la memoria"
                  << std::endl;
    }
}

}  // namespace

void leerYAnalizarArchivo()
{
    leerArchivoEnMemoria();
    if (!modeloAdmitido) {
        return;
    }
    if (noNudos != 0 && noBarras != 0 && noCombos != 0) {
        if (matricesCabenEn(memoriaDisponible())) {
            funcionSolucionU();
            funcionImprimirResultados();
        }
    } else if (noNudos != 0) {
        // A sound model left unanalysed says why, so that an empty window is
        // never unexplained.
        std::cout << "El modelo no tiene " << (noBarras == 0 ? "barras" : "combos") << "; no se analiza"
                  << std::endl;
    }
}
