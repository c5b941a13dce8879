/*
 * Rebuilds the stiffness matrix and one load column per combination from the members and nodes in
 * the global tables in __float128, solves the free degrees of freedom, and turns the displacements
 * back into member end forces. ensamblar builds the system, libres picks the unrestrained rows,
 * and resolverSistema solves them. resultadosDe then applies each member's transformation and the
 * sign convention in signos. resolverEnDoble follows the same path with one double factorisation,
 * resultadosDelPrograma reads what the program stored, and errorRelativo compares two result sets
 * kind by kind.
 */
#include "referenciaPrueba.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "globales.h"

namespace {

using Cuadruple = __float128;
using MatrizCuadruple = Eigen::Matrix<Cuadruple, Eigen::Dynamic, Eigen::Dynamic>;

Cuadruple absoluto(Cuadruple x) { return x < 0 ? -x : x; }

// Widening is exact, since every double is representable in quadruple precision.
MatrizCuadruple cuadruple(const Eigen::MatrixXd& m)
{
    MatrizCuadruple q(m.rows(), m.cols());
    for (Eigen::Index i = 0; i < m.rows(); ++i) {
        for (Eigen::Index j = 0; j < m.cols(); ++j) {
            q(i, j) = m(i, j);
        }
    }
    return q;
}

Eigen::MatrixXd dobles(const MatrizCuadruple& q)
{
    Eigen::MatrixXd m(q.rows(), q.cols());
    for (Eigen::Index i = 0; i < q.rows(); ++i) {
        for (Eigen::Index j = 0; j < q.cols(); ++j) {
            // Each entry is rounded to the nearest double.
            m(i, j) = static_cast<double>(q(i, j));
        }
    }
    return m;
}

// Gaussian elimination with partial pivoting; a is square and regular.
MatrizCuadruple resolverSistema(MatrizCuadruple a, MatrizCuadruple b)
{
    // b holds one column per load combination, so all combinations are eliminated and solved
    // together.
    const Eigen::Index n = a.rows();
    for (Eigen::Index k = 0; k < n; ++k) {
        Eigen::Index pivote = k;
        for (Eigen::Index i = k + 1; i < n; ++i) {
            if (absoluto(a(i, k)) > absoluto(a(pivote, k))) {
                pivote = i;
            }
        }
        // The row with the largest magnitude in column k becomes the divisor; a regular a keeps it
        // nonzero.
        a.row(k).swap(a.row(pivote));
        b.row(k).swap(b.row(pivote));
        for (Eigen::Index i = k + 1; i < n; ++i) {
            const Cuadruple factor = a(i, k) / a(k, k);
            // Zero factors are skipped, which spares work on the many empty entries of a stiffness
            // matrix.
            if (factor != 0) {
                // Columns before k are already eliminated in row k. The entries below the diagonal
                // are left as they fall and are never read again.
                a.row(i).tail(n - k) -= factor * a.row(k).tail(n - k);
                b.row(i) -= factor * b.row(k);
            }
        }
    }
    for (Eigen::Index k = n - 1; k >= 0; --k) {
        // Back substitution subtracts the upper part of row k times the rows already solved below
        // it. At k = n - 1 both blocks are empty, so only the division acts.
        b.row(k) -= a.row(k).tail(n - k - 1) * b.bottomRows(n - k - 1);
        b.row(k) /= a(k, k);
    }
    return b;
}

// k is square with 3·noNudos rows; p has the same rows and one column per combination.
struct Sistema {
    MatrizCuadruple k;
    MatrizCuadruple p;
};

Sistema ensamblar()
{
    Sistema s{MatrizCuadruple::Zero(3 * noNudos, 3 * noNudos), MatrizCuadruple::Zero(3 * noNudos, noCombos)};
    for (int m = 0; m < noBarras; ++m) {
        // g maps the member's six local slots to global degrees of freedom, so entries of members
        // sharing a node accumulate.
        const Eigen::VectorXi g = barra[m].getGdl();
        const MatrizCuadruple k = cuadruple(barra[m].getKGlobal());
        const MatrizCuadruple q = cuadruple(barra[m].getCargasEquivalentesGlobales());
        for (int a = 0; a < 6; ++a) {
            for (int b = 0; b < 6; ++b) {
                s.k(g(a), g(b)) += k(a, b);
            }
            // Equivalent member loads are added here and subtracted again in resultadosDe to
            // recover end forces.
            s.p.row(g(a)) += q.row(a);
        }
    }
    for (int n = 0; n < noNudos; ++n) {
        // Springs add only to the diagonal of their node's own three degrees of freedom.
        const double resortes[] = {nudo[n].getResorteX(), nudo[n].getResorteY(), nudo[n].getResorteGiro()};
        const MatrizCuadruple f = cuadruple(nudo[n].getCargasGlobales());
        for (int a = 0; a < 3; ++a) {
            s.k(3 * n + a, 3 * n + a) += resortes[a];
            // Column a of the node's loads gives that direction's value in each combination, laid
            // along row 3n + a.
            s.p.row(3 * n + a) += f.col(a).transpose();
        }
    }
    return s;
}

// Indices come out in ascending order; a node 2 restrained only in Y yields 6 and 8.
std::vector<int> libres()
{
    std::vector<int> l;
    for (int n = 0; n < noNudos; ++n) {
        const Eigen::Vector3i apoyo = nudo[n].getApoyo();
        for (int a = 0; a < 3; ++a) {
            if (apoyo(a) == 0) {
                l.push_back(3 * n + a);
            }
        }
    }
    return l;
}

// The member reports N at its start against its end force, and V and M as
// beam forces: positive shear at the start and sagging moment.
const double signos[] = {-1, 1, -1, 1, -1, 1};

}  // namespace

namespace {

// The results of these displacements of every degree of freedom.
ResultadosDeReferencia resultadosDe(const MatrizCuadruple& d)
{
    // Rows of restrained degrees of freedom keep the zeros they were given, so supports enter as
    // fixed.
    ResultadosDeReferencia r{dobles(d), Eigen::MatrixXd(6 * noBarras, noCombos)};
    for (int m = 0; m < noBarras; ++m) {
        const Eigen::VectorXi g = barra[m].getGdl();
        // End forces in member axes are T times (global stiffness times the member's displacements
        // minus equivalent loads), with one column per combination.
        const MatrizCuadruple f =
            cuadruple(barra[m].getT()) * (cuadruple(barra[m].getKGlobal()) * d(g, Eigen::all) -
                                          cuadruple(barra[m].getCargasEquivalentesGlobales()));
        for (int a = 0; a < 6; ++a) {
            r.fuerzas.row(6 * m + a) = signos[a] * dobles(f.row(a));
        }
    }
    return r;
}

}  // namespace

ResultadosDeReferencia resolverEnCuadruple()
{
    const Sistema s = ensamblar();
    const std::vector<int> l = libres();
    MatrizCuadruple d = MatrizCuadruple::Zero(3 * noNudos, noCombos);
    // Because restrained displacements are zero, their columns drop out and only the free block of
    // k is solved.
    d(l, Eigen::all) = resolverSistema(s.k(l, l), s.p(l, Eigen::all));
    return resultadosDe(d);
}

ResultadosDeReferencia resolverEnDoble()
{
    const Sistema s = ensamblar();
    const std::vector<int> l = libres();
    MatrizCuadruple d = MatrizCuadruple::Zero(3 * noNudos, noCombos);
    const Eigen::MatrixXd k = dobles(s.k(l, l));
    // The free block is rounded to double once and solved by full-pivot LU. The result is widened
    // back so the recovery of forces runs in quadruple.
    d(l, Eigen::all) = cuadruple(k.fullPivLu().solve(dobles(s.p(l, Eigen::all))));
    return resultadosDe(d);
}

ResultadosDeReferencia resultadosDelPrograma()
{
    ResultadosDeReferencia r{Eigen::MatrixXd(3 * noNudos, noCombos), Eigen::MatrixXd(6 * noBarras, noCombos)};
    for (int c = 0; c < noCombos; ++c) {
        for (int n = 0; n < noNudos; ++n) {
            r.desplazamientos.col(c).segment(3 * n, 3) << nudo[n].getDesplazamientoX(c),
                nudo[n].getDesplazamientoY(c), nudo[n].getGiroZ(c);
        }
        for (int m = 0; m < noBarras; ++m) {
            // Entry (1, extremo) of each matrix is read, with extremo 0 as the start and 1 as the
            // end, to fill the N, V, M order of each end.
            const Eigen::MatrixXd solicitaciones[] = {barra[m].getSolicitacionAxial(c, 2),
                                                      barra[m].getSolicitacionCortante(c, 2),
                                                      barra[m].getSolicitacionMomento(c, 2)};
            for (int extremo = 0; extremo < 2; ++extremo) {
                for (int tipo = 0; tipo < 3; ++tipo) {
                    r.fuerzas(6 * m + 3 * extremo + tipo, c) = solicitaciones[tipo](1, extremo);
                }
            }
        }
    }
    return r;
}

namespace {

// The largest magnitude, in combination c, of the rows whose index modulo
// periodo is among primeras.
double mayorDeTipo(const Eigen::MatrixXd& m, Eigen::Index c, int periodo, const std::vector<int>& primeras)
{
    // Starting at zero makes an empty selection return zero.
    double mayor = 0.0;
    for (Eigen::Index i = 0; i < m.rows(); ++i) {
        // With periodo 6 and primeras {2, 5}, rows 2, 5, 8, 11 and so on are taken: the moments at
        // both ends.
        if (std::find(primeras.begin(), primeras.end(), i % periodo) != primeras.end()) {
            mayor = std::max(mayor, std::abs(m(i, c)));
        }
    }
    return mayor;
}

// The size of the model, which relates forces to moments and translations
// to rotations.
double tamano()
{
    // The largest distance along X or along Y between any two nodes, found over all pairs.
    double mayor = 0.0;
    for (int i = 0; i < noNudos; ++i) {
        for (int j = 0; j < noNudos; ++j) {
            mayor = std::max({mayor, std::abs(nudo[i].getX() - nudo[j].getX()),
                              std::abs(nudo[i].getY() - nudo[j].getY())});
        }
    }
    return mayor;
}

// A pair of kinds, a linear one and an angular one (translations and
// rotations, forces and moments): each is set beside the largest of its own
// kind and of the other carried over by the size of the model, so that a
// kind that statics leaves at zero is not measured against its rounding.
double errorDePar(const Eigen::MatrixXd& programa, const Eigen::MatrixXd& referencia, int periodo,
                  const std::vector<int>& lineales, const std::vector<int>& angulares)
{
    const double L = tamano();
    const Eigen::MatrixXd diferencia = programa - referencia;
    double peor = 0.0;
    for (Eigen::Index c = 0; c < referencia.cols(); ++c) {
        const double lineal = mayorDeTipo(referencia, c, periodo, lineales);
        const double angular = mayorDeTipo(referencia, c, periodo, angulares);
        // Periodo 3 marks displacements, where a rotation times the size gives a translation; for
        // forces a moment divided by the size gives a force. With L = 10, largest moment 50 and no
        // force, escalaLineal is 5.
        const double escalaLineal = std::max(lineal, angular * (periodo == 3 ? L : 1.0 / L));
        const double escalaAngular = std::max(angular, lineal * (periodo == 3 ? 1.0 / L : L));
        // A combination whose reference results are all zero adds nothing.
        if (escalaLineal > 0.0) {
            peor = std::max(peor, mayorDeTipo(diferencia, c, periodo, lineales) / escalaLineal);
        }
        if (escalaAngular > 0.0) {
            peor = std::max(peor, mayorDeTipo(diferencia, c, periodo, angulares) / escalaAngular);
        }
    }
    return peor;
}

}  // namespace

double errorRelativo(const ResultadosDeReferencia& programa, const ResultadosDeReferencia& referencia)
{
    // Displacement slots 0 and 1 are translations and 2 the rotation; force slots 0, 1, 3, 4 are N
    // and V, and 2 and 5 are moments.
    return std::max(errorDePar(programa.desplazamientos, referencia.desplazamientos, 3, {0, 1}, {2}),
                    errorDePar(programa.fuerzas, referencia.fuerzas, 6, {0, 1, 3, 4}, {2, 5}));
}
