/*
 * Builds a rectangular plane frame in the model globals and times the factorisation of its free
 * block alone. construirPortico empties the model, lays the nodes on a grid of levels and columns
 * with fixed bases and a lateral load on each left-column node above the ground, then adds the
 * columns and loaded beams. soloFactorizacion builds the frame, solves it once so that kLL holds
 * its free block, and factorises that block in each iteration.
 */
#include "porticoDeMedicion.h"

#include <Eigen/Dense>

#include "analysis/funcionSolucionU.h"
#include "globales.h"
#include "modeloPrueba.h"

namespace {

const int vanos = 5;
const double anchoVano = 6.0, altoPiso = 3.0;

// Levels run row after row: column 2 of level 1 is 1 * 6 + 2 = 8.
int indiceNudo(int columna, int nivel) { return nivel * (vanos + 1) + columna; }

// Members are numbered for the user as they are internally.
void agregarBarra(int inicio, int fin)
{
    // The member's number is the count of members so far, so members are numbered 0, 1, 2… in the
    // order they are added.
    objBarra2d& b = unir(inicio, fin, static_cast<int>(barra.size()));
    b.setNombreDeSeccion("S1");
    b.setSeccionRectangular(0.3, 0.5);
    b.setModuloE(2.5e7);
}

}  // namespace

void construirPortico(int pisos, const std::vector<ParDeCombo>& combos)
{
    vaciarModelo();
    for (int nivel = 0; nivel <= pisos; ++nivel) {
        for (int columna = 0; columna <= vanos; ++columna) {
            objNudo2d& n = agregarNudo(indiceNudo(columna, nivel), columna * anchoVano, nivel * altoPiso);
            if (nivel == 0) {
                n.setApoyo(1, 1, 1);
            } else if (columna == 0) {
                n.setCargaPuntual("lateral", 10.0, 0.0, 0.0);
            }
        }
    }
    for (int nivel = 1; nivel <= pisos; ++nivel) {
        for (int columna = 0; columna <= vanos; ++columna) {
            agregarBarra(indiceNudo(columna, nivel - 1), indiceNudo(columna, nivel));
        }
        for (int columna = 0; columna < vanos; ++columna) {
            agregarBarra(indiceNudo(columna, nivel), indiceNudo(columna + 1, nivel));
            // back() is the beam that agregarBarra has just appended.
            barra.back().setCargaLocal("gravedad", 0.0, 0.0, -20.0, -20.0);
        }
    }
    darCombos(combos);
}

void soloFactorizacion(benchmark::State& estado)
{
    construirPortico(static_cast<int>(estado.range(0)));
    funcionSolucionU();
    // The block is copied once, before the timed loop, so that the timing holds the factorisation
    // only.
    const Eigen::MatrixXd bloque = kLL;
    for (auto _ : estado) {
        Eigen::FullPivLU<Eigen::MatrixXd> lu(bloque);
        benchmark::DoNotOptimize(lu.matrixLU().data());
    }
    estado.counters["gdlLibres"] = noLibres;
}
