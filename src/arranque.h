// The one road from the input file nombreArchivo to a solved model and its
// report, taken at start-up and again by F5.
#ifndef TRELVIK2D_ARRANQUE_H
#define TRELVIK2D_ARRANQUE_H

// A model is solved and its report written only when it was read without
// errors, has nodes, members and combinations and its matrices fit in the
// memory; a sound model that lacks members or combinations says which, a
// file or a model too large for the memory is refused with its line, and an
// older report stays as it was.
void leerYAnalizarArchivo();

#endif
