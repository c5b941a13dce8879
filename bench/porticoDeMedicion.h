// The rectangular plane frames the benchmarks time, and the factorisation
// that they are timed against.
#ifndef TRELVIK2D_PORTICODEMEDICION_H
#define TRELVIK2D_PORTICODEMEDICION_H

#include <vector>

#include <benchmark/benchmark.h>

#include "modeloPrueba.h"

// Frame of 5 bays and `pisos` storeys on fixed bases, 18 free degrees of
// freedom a storey, with two combinations: "lateral" pushes every floor at
// its left column, "gravedad" loads every beam. Nodes and members are
// numbered for the user as they are internally. Other combinations of the
// two cases may be given instead.
void construirPortico(int pisos, const std::vector<ParDeCombo>& combos = {{"lateral", 1.0, "lateral"},
                                                                          {"gravedad", 1.0, "gravedad"}});

// The free block that the solution of the frame of estado.range(0) storeys
// factorises, timed on its own; the solution scales it to a unit diagonal
// first, which changes no step of the factorisation.
void soloFactorizacion(benchmark::State& estado);

#endif
