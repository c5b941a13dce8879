// Refinement and the digit verdict. The solution is refined against each
// member's and spring's own matrix, summed in extended precision; its
// digits are measured, not predicted: the data are perturbed by a few units
// in the last place and the solution refined on them, and how far each
// member's forces, each spring's and the displacements move is what double
// precision can determine. Results that keep few digits are announced, and
// results that would keep none refuse the model.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include <Eigen/Dense>

#include "globales.h"

#include "analysis/solucionInterna.h"

namespace solucion {

// Member m's stiffness k times the displacements of its ends, added at its
// degrees of freedom: f(:, g(a)) += Σ_b k(a, b)·e_b, a row per combination,
// summed in the order of a matrix product; a fixed end moves by an exact 0
// and is left out.
void sumarBarra(const Rigideces& rigideces, int m, const Eigen::MatrixXd& k, const MatrizExtendida& libres,
                MatrizExtendida& f)
{
    std::vector<const Extendido*> columnas;
    std::vector<int> moviles;
    for (int b = 0; b < 6; ++b) {
        const int j = rigideces.posicionLibre[rigideces.gdl[m](b)];
        if (j >= 0) {
            columnas.push_back(libres.col(j).data());
            moviles.push_back(b);
        }
    }
    for (int a = 0; a < 6; ++a) {
        Extendido* destino = f.col(rigideces.gdl[m](a)).data();
        for (Eigen::Index c = 0; c < f.rows(); ++c) {
            Extendido suma = 0.0L;
            for (std::size_t b = 0; b < moviles.size(); ++b) {
                suma += static_cast<Extendido>(k(a, moviles[b])) * columnas[b][c];
            }
            destino[c] += suma;
        }
    }
}

// K times these free displacements (a column per combination or mode) at
// every degree of freedom, added member by member and spring by spring in
// extended precision: a soft member beside a rigid one loses its digits in
// the sum kEstructura, its own matrix still holds them. The sums run with
// the combinations of a degree of freedom side by side in memory, so that a
// member reads and writes whole columns however many combinations there
// are.
MatrizExtendida fuerzasElasticas(const Rigideces& rigideces, const Eigen::MatrixXd& desplazamientos)
{
    const MatrizExtendida libres = desplazamientos.transpose().cast<Extendido>();
    MatrizExtendida f = MatrizExtendida::Zero(libres.rows(), 3 * noNudos);
    for (int m = 0; m < noBarras; ++m) {
        sumarBarra(rigideces, m, rigideces.k[m], libres, f);
        if (!rigideces.perturbacion.empty()) {
            sumarBarra(rigideces, m, rigideces.perturbacion[m], libres, f);
        }
    }
    for (int i = 0; i < noLibres; ++i) {
        f.col(gdlLibres[i]) += static_cast<Extendido>(rigideces.resortes[gdlLibres[i]]) * libres.col(i);
    }
    return f.transpose();
}

// These loads on the free directions less K times these free displacements,
// a column each. From a solution of zeros, the first step of a refinement,
// it is the loads themselves.
MatrizExtendida residuo(const Rigideces& rigideces, const Eigen::MatrixXd& cargas,
                        const Eigen::MatrixXd& solucion)
{
    if (solucion.isZero(0.0)) {
        return cargas.cast<Extendido>();
    }
    return cargas.cast<Extendido>() - fuerzasElasticas(rigideces, solucion)(gdlLibres, Eigen::all);
}

// One step of iterative refinement: the factorisation solves the residual
// of the members' own matrices, and the correction is added to the solution
// and returned. From 0 the first step is the plain solution.
Eigen::MatrixXd corregir(const Rigideces& rigideces, const Factorizacion& f, const Modos& modos,
                         const Eigen::MatrixXd& cargas, Eigen::MatrixXd& solucion)
{
    const Eigen::MatrixXd antes = solucion;
    solucion += resolverBloque(f, residuo(rigideces, cargas, solucion).cast<double>());
    corregirResistidos(rigideces, modos, cargas, solucion);
    return solucion - antes;
}

// The largest correction of a combination beside its largest displacement,
// both in the units of the scaled block, where translations and rotations
// compare.
double correccionRelativa(const Eigen::VectorXd& correccion, const Eigen::VectorXd& solucion,
                          const BloqueEscalado& bloque)
{
    const Eigen::ArrayXd escala = bloque.escala.array();
    const double d = (correccion(bloque.rigidizadas).array() / escala).abs().maxCoeff();
    const double desplazada = (solucion(bloque.rigidizadas).array() / escala).abs().maxCoeff();
    if (d == 0.0) {
        return 0.0;
    }
    return desplazada > 0.0 ? d / desplazada : std::numeric_limits<double>::infinity();
}

// Refinement stops when a correction reaches the last digit of the
// displacements, falls by less than half (the rounding of the residual
// itself, or a block too ill-conditioned to recover), or after these steps.
const int pasosDeRefinamiento = 10;
const double correccionDeRedondeo = 4.0 * std::numeric_limits<double>::epsilon();
const double contraccionSuficiente = 0.5;
// A correction below this share of the displacements, after the first,
// moves neither a digit of the report nor a verdict, even taken twice as
// what is left: one more solve would only reach the last digit.
const double correccionSinEfecto = 1e-12;

// Refines the solution of each combination, keeps the result of the first
// step in primera and returns what is left of the error: each
// combination's last correction, twice when it fell by less than half or
// fell below correccionSinEfecto before the last digit. A combination
// leaves the refinement when its own correction stops: one step takes only
// those whose correction still changes something.
Eigen::MatrixXd refinar(const Rigideces& rigideces, const Factorizacion& f, const Modos& modos,
                        Eigen::MatrixXd& solucion, Eigen::MatrixXd& primera)
{
    Eigen::MatrixXd desvio = Eigen::MatrixXd::Zero(solucion.rows(), solucion.cols());
    std::vector<double> anterior(static_cast<std::size_t>(solucion.cols()),
                                 std::numeric_limits<double>::infinity());
    std::vector<Eigen::Index> activas;
    for (Eigen::Index c = 0; c < solucion.cols(); ++c) {
        activas.push_back(c);
    }
    for (int paso = 0; !activas.empty(); ++paso) {
        Eigen::MatrixXd parcial = solucion(Eigen::all, activas);
        const Eigen::MatrixXd correccion =
            corregir(rigideces, f, modos, rigideces.cargasLibres(Eigen::all, activas), parcial);
        solucion(Eigen::all, activas) = parcial;
        if (paso == 0) {
            primera = solucion;
        }
        std::vector<Eigen::Index> siguen;
        for (std::size_t j = 0; j < activas.size(); ++j) {
            const Eigen::Index c = activas[j];
            const double relativa = correccionRelativa(correccion.col(j), parcial.col(j), f.bloque);
            if (relativa > contraccionSuficiente * anterior[c] ||
                (paso > 0 && relativa <= correccionSinEfecto)) {
                desvio.col(c) = 2.0 * correccion.col(j);
            } else if (relativa <= correccionDeRedondeo || paso + 1 == pasosDeRefinamiento) {
                desvio.col(c) = correccion.col(j);
            } else {
                anterior[c] = relativa;
                siguen.push_back(c);
            }
        }
        activas = siguen;
    }
    return desvio;
}

// How far the results of the worst combination may be off, as a share of
// the results they belong to, and the degree of freedom where.
struct Perdida {
    double relativa = 0.0;
    int gdl = 0;
};

// End forces of a member in one unit: its forces, and its moments over its
// length; a value per combination.
Eigen::RowVectorXd enUnaUnidad(const Eigen::MatrixXd& extremos, double longitud)
{
    Eigen::MatrixXd unidad = extremos.cwiseAbs();
    if (longitud > 0.0) {
        unidad.row(2) /= longitud;
        unidad.row(5) /= longitud;
    }
    return unidad.colwise().maxCoeff();
}

// A result that statics leaves at zero has no size of its own: below this
// share of the largest force of any kind in its combination, a member's
// forces are set beside that share, never beside their own rounding.
const double fraccionMinima = 1e-6;

// The end forces of every member under uLibres, its scale in each
// combination (its forces in one unit), and at every degree of freedom the
// largest scale of the members there, a force along a translation and a
// moment (times the member's length) about a rotation. Formed once for a
// solution and read by every measure of it.
struct Escalas {
    std::vector<Eigen::MatrixXd> fuerzas;
    std::vector<Eigen::RowVectorXd> barras;
    Eigen::MatrixXd gdl;
};

// Member m's stiffness, perturbed or not, times these free displacements at
// its ends.
Eigen::MatrixXd porRigidez(const Rigideces& rigideces, int m, const Eigen::MatrixXd& libres)
{
    const Eigen::MatrixXd e = extremos(rigideces, m, libres);
    Eigen::MatrixXd f = rigideces.k[m] * e;
    if (!rigideces.perturbacion.empty()) {
        f += rigideces.perturbacion[m] * e;
    }
    return f;
}

// The end forces of member m under these free displacements.
Eigen::MatrixXd fuerzasDeBarra(const Rigideces& rigideces, int m, const Eigen::MatrixXd& solucion)
{
    return porRigidez(rigideces, m, solucion) - rigideces.cargas[m];
}

// The longest member at every node, which turns a moment there into a
// force.
std::vector<double> barraMasLarga(const Rigideces& rigideces)
{
    std::vector<double> longitud(static_cast<std::size_t>(noNudos), 0.0);
    for (int m = 0; m < noBarras; ++m) {
        for (int a : {0, 3}) {
            double& l = longitud[rigideces.gdl[m](a) / 3];
            l = std::max(l, rigideces.longitud[m]);
        }
    }
    return longitud;
}

// The largest force of any kind in each combination, in one unit: member
// end forces, spring forces and loads on the free directions, a moment over
// the longest member at its node. A member that carries nothing beside a
// spring that carries the load is then judged by the load.
Eigen::RowVectorXd mayorFuerza(const Rigideces& rigideces, const std::vector<Eigen::RowVectorXd>& barras)
{
    Eigen::RowVectorXd mayor = Eigen::RowVectorXd::Zero(noCombos);
    for (const Eigen::RowVectorXd& b : barras) {
        mayor = mayor.cwiseMax(b);
    }
    const std::vector<double> longitud = barraMasLarga(rigideces);
    for (int i = 0; i < noLibres; ++i) {
        const int g = gdlLibres[i];
        const double unidad = esGiro(g) ? longitud[g / 3] : 1.0;
        if (unidad > 0.0) {
            const Eigen::RowVectorXd fuerzas =
                (rigideces.resortes[g] * uLibres.row(i)).cwiseAbs().cwiseMax(pL.row(i).cwiseAbs());
            mayor = mayor.cwiseMax(fuerzas / unidad);
        }
    }
    return mayor;
}

Escalas escalasDeFuerza(const Rigideces& rigideces)
{
    Escalas escalas{{}, {}, Eigen::MatrixXd::Zero(3 * noNudos, noCombos)};
    for (int m = 0; m < noBarras; ++m) {
        escalas.fuerzas.push_back(fuerzasDeBarra(rigideces, m, uLibres));
        escalas.barras.push_back(enUnaUnidad(escalas.fuerzas.back(), rigideces.longitud[m]));
    }
    const Eigen::RowVectorXd minima = fraccionMinima * mayorFuerza(rigideces, escalas.barras);
    for (int m = 0; m < noBarras; ++m) {
        escalas.barras[m] = escalas.barras[m].cwiseMax(minima);
        for (int a = 0; a < 6; ++a) {
            const int g = rigideces.gdl[m](a);
            const double unidad = esGiro(g) ? rigideces.longitud[m] : 1.0;
            escalas.gdl.row(g) = escalas.gdl.row(g).cwiseMax(unidad * escalas.barras[m]);
        }
    }
    return escalas;
}

// The worst of these errors beside their scales, named by the degree of
// freedom g of each column.
void peorPerdida(Perdida& perdida, const Eigen::MatrixXd& error, const Eigen::RowVectorXd& escala,
                 const Eigen::VectorXi& g, double longitud)
{
    for (int c = 0; c < noCombos; ++c) {
        for (Eigen::Index a = 0; a < error.rows(); ++a) {
            const double e = esGiro(g(a)) && longitud > 0.0 ? error(a, c) / longitud : error(a, c);
            if (escala(c) > 0.0 && e > perdida.relativa * escala(c)) {
                perdida = {e / escala(c), g(a)};
            }
        }
    }
}

// The errors of the end forces of the members (errorDeBarra(m), 6 × C) and
// of the spring forces (errorDeResorte(i), 1 × C, at free direction i), each
// set beside its own scale: a member's beside that member's forces, a
// spring's beside its force and the members it holds. A load taken straight
// by a support is part of no scale, and a small part keeps its own.
template <class ErrorDeBarra, class ErrorDeResorte>
Perdida perdidaDeFuerzas(const Rigideces& rigideces, const Escalas& escalas, ErrorDeBarra errorDeBarra,
                         ErrorDeResorte errorDeResorte)
{
    Perdida perdida;
    for (int m = 0; m < noBarras; ++m) {
        peorPerdida(perdida, errorDeBarra(m), escalas.barras[m], rigideces.gdl[m], rigideces.longitud[m]);
    }
    for (int i = 0; i < noLibres; ++i) {
        const double resorte = std::abs(rigideces.resortes[gdlLibres[i]]);
        const Eigen::RowVectorXd escala =
            (resorte * uLibres.row(i).cwiseAbs()).cwiseMax(escalas.gdl.row(gdlLibres[i]));
        peorPerdida(perdida, errorDeResorte(i), escala, Eigen::VectorXi::Constant(1, gdlLibres[i]), 0.0);
    }
    return perdida;
}

// What a change of the free displacements changes in those forces, and
// the forces left unbalanced at the free directions (a refinement can stall
// on a wrong solution, which only its residual shows), set beside the
// spring's scale there.
Perdida perdidaDeUnCambio(const Rigideces& rigideces, const Escalas& escalas, const Eigen::MatrixXd& cambio,
                          const Eigen::MatrixXd& desequilibrio)
{
    return perdidaDeFuerzas(
        rigideces, escalas,
        [&](int m) { return Eigen::MatrixXd(porRigidez(rigideces, m, cambio).cwiseAbs()); },
        [&](int i) {
            return Eigen::RowVectorXd(std::abs(rigideces.resortes[gdlLibres[i]]) * cambio.row(i).cwiseAbs() +
                                      desequilibrio.row(i).cwiseAbs());
        });
}

Eigen::MatrixXd desequilibrio(const Rigideces& rigideces, const Eigen::MatrixXd& solucion)
{
    return residuo(rigideces, rigideces.cargasLibres, solucion).cast<double>();
}

// The digits are measured, not predicted: the stiffness of every member and
// spring and every load are perturbed at random by up to this many units in
// the last place, data that double precision cannot tell from the model's,
// and the solution is refined on them from the one found, on the same
// factorisations. How far each member's end forces and each spring's force
// move is what double precision can determine there. Several draws, each
// value's drawn from its own key: the verdict is the same on every run, and
// a part's is the same whatever stands beside it.
const double ulpsPerturbados = 4.0;
const int perturbaciones = 2;
// A few draws may fall short of the worst by a factor of a few: the loss
// they show is taken this many times over.
const double margenDeLaMuestra = 3.0;

// What a draw perturbs, a field of its key.
enum Perturbado : std::uint64_t { rigidezDeBarra, cargaDeBarra, resorte, cargaLibre };

// A value in [-1, 1) for each key (the mixing of splitmix64).
double desvioDe(int perturbacion, Perturbado que, std::uint64_t objeto, std::uint64_t coeficiente)
{
    std::uint64_t z = (static_cast<std::uint64_t>(perturbacion) << 60 |
                       static_cast<std::uint64_t>(que) << 56 | objeto << 16 | coeficiente) +
                      0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    const double unidad = std::ldexp(1.0, -52);
    return static_cast<double>(z >> 11) * unidad - 1.0;
}

// The share by which draw k changes each coefficient of a matrix.
Eigen::MatrixXd desvios(int k, Perturbado que, int objeto, Eigen::Index filas, Eigen::Index columnas)
{
    const double paso = ulpsPerturbados * std::numeric_limits<double>::epsilon();
    Eigen::MatrixXd d(filas, columnas);
    for (Eigen::Index j = 0; j < columnas; ++j) {
        for (Eigen::Index i = 0; i < filas; ++i) {
            d(i, j) = paso * desvioDe(k, que, static_cast<std::uint64_t>(objeto),
                                      static_cast<std::uint64_t>(j * filas + i + 1));
        }
    }
    return d;
}

Eigen::MatrixXd perturbada(const Eigen::MatrixXd& m, int k, Perturbado que, int objeto)
{
    return m + m.cwiseProduct(desvios(k, que, objeto, m.rows(), m.cols()));
}

// The perturbation of a member keeps its rigid-body motions (its two
// translations and its rotation about its start): the model's own matrix
// holds them as the member's data give them, and data perturbed hold them
// the same. I − Q(QᵀQ)⁻¹Qᵀ takes them off, Q a motion in each column.
Eigen::MatrixXd sinMovimientosRigidos(int m)
{
    const double dx = barra[m].getXf() - barra[m].getXi(), dy = barra[m].getYf() - barra[m].getYi();
    Eigen::MatrixXd q = Eigen::MatrixXd::Zero(6, 3);
    q(0, 0) = q(3, 0) = q(1, 1) = q(4, 1) = q(2, 2) = q(5, 2) = 1.0;
    q(3, 2) = -dy;
    q(4, 2) = dx;
    return Eigen::MatrixXd::Identity(6, 6) - q * (q.transpose() * q).ldlt().solve(q.transpose());
}

// Each member is perturbed as a whole, and each of its coefficients on its
// own off its rigid-body motions, both by up to ulpsPerturbados.
Rigideces perturbados(const Rigideces& rigideces, int k)
{
    Rigideces p = rigideces;
    p.perturbacion.clear();
    for (int m = 0; m < noBarras; ++m) {
        const Eigen::MatrixXd proyeccion = sinMovimientosRigidos(m);
        const Eigen::MatrixXd coeficientes = rigideces.k[m].cwiseProduct(desvios(k, rigidezDeBarra, m, 6, 6));
        p.perturbacion.push_back(desvios(k, rigidezDeBarra, m, 1, 1)(0, 0) * rigideces.k[m] +
                                 proyeccion * coeficientes * proyeccion);
        p.cargas[m] = perturbada(rigideces.cargas[m], k, cargaDeBarra, m);
    }
    for (int g = 0; g < 3 * noNudos; ++g) {
        p.resortes[g] =
            perturbada(Eigen::MatrixXd::Constant(1, 1, rigideces.resortes[g]), k, resorte, g)(0, 0);
    }
    for (int i = 0; i < noLibres; ++i) {
        p.cargasLibres.row(i) = perturbada(rigideces.cargasLibres.row(i), k, cargaLibre, gdlLibres[i]);
    }
    return p;
}

// The worst share by which the displacements may be off when they are off
// by error: each beside the largest displacement of its kind in its
// combination, a rotation carried over to a translation by the longest
// member, so that a kind that statics leaves at zero is not set beside its
// rounding.
Perdida perdidaDeDesplazamientos(const Rigideces& rigideces, const Eigen::MatrixXd& error)
{
    // Without members a length of 1 relates the kinds.
    double longitud = 1.0;
    if (!rigideces.longitud.empty()) {
        longitud = *std::max_element(rigideces.longitud.begin(), rigideces.longitud.end());
    }
    Eigen::VectorXd enTraslacion(noLibres);
    for (int i = 0; i < noLibres; ++i) {
        enTraslacion(i) = esGiro(gdlLibres[i]) ? longitud : 1.0;
    }
    const Eigen::RowVectorXd escala = (enTraslacion.asDiagonal() * uLibres).cwiseAbs().colwise().maxCoeff();
    Perdida perdida;
    peorPerdida(perdida, (enTraslacion.asDiagonal() * error).cwiseAbs(), escala,
                Eigen::Map<const Eigen::VectorXi>(gdlLibres.data(), noLibres), 0.0);
    return perdida;
}

void tomarLaPeor(Perdida& peor, const Perdida& otra)
{
    if (!(otra.relativa <= peor.relativa)) {
        peor = otra;
    }
}

// The change that a perturbation makes is linear in the data of a
// combination (its loads on the free directions and each member's
// equivalent loads): combinations that mix the same few load cases are
// measured on a few of them, the others by the same mix of what those
// show. A combination whose data lie within this share of the span of those
// chosen is taken as their mix: far above the rounding with which a mix of
// cases is formed, and the results move by no more than that share of
// their size, far below the first digits of what the measure shows.
const double fueraDeLaBase = 1e-10;
// Each column chosen costs a pass over the data of all combinations: beyond
// this many, or beyond half the combinations, every combination is measured
// on its own.
const int columnasDeLaBase = 32;

// The combinations measured, and every combination as a mix of them (a
// column each); no mix when every combination is measured on its own.
struct Base {
    std::vector<Eigen::Index> columnas;
    Eigen::MatrixXd mezcla;
};

// The data of every combination, a column each; rows that no combination
// loads add nothing to a span and are left out.
Eigen::MatrixXd datosDeCombos(const Rigideces& rigideces)
{
    Eigen::MatrixXd datos(noLibres + 6 * noBarras, noCombos);
    datos.topRows(noLibres) = rigideces.cargasLibres;
    for (int m = 0; m < noBarras; ++m) {
        datos.middleRows(noLibres + 6 * m, 6) = rigideces.cargas[m];
    }
    const Eigen::Array<bool, Eigen::Dynamic, 1> cargada = (datos.array() != 0.0).rowwise().any();
    std::vector<Eigen::Index> filas;
    for (Eigen::Index i = 0; i < datos.rows(); ++i) {
        if (cargada(i)) {
            filas.push_back(i);
        }
    }
    return datos(filas, Eigen::all);
}

Base cadaCombo()
{
    Base base;
    for (Eigen::Index c = 0; c < noCombos; ++c) {
        base.columnas.push_back(c);
    }
    return base;
}

// Chooses, one at a time, the combination farthest from the span of those
// chosen (Gram-Schmidt on what is left of each), until every one lies
// within fueraDeLaBase of it.
Base baseDeCombos(const Rigideces& rigideces)
{
    Eigen::MatrixXd resto = datosDeCombos(rigideces);
    const Eigen::ArrayXd norma =
        resto.colwise().norm().transpose().array().max(std::numeric_limits<double>::min());
    const int limite = std::min(columnasDeLaBase, noCombos / 2);
    Base base;
    Eigen::MatrixXd proyecciones(limite, noCombos);
    for (int k = 0; k < limite; ++k) {
        Eigen::Index lejana = 0;
        const double fuera = (resto.colwise().norm().transpose().array() / norma).maxCoeff(&lejana);
        if (fuera <= fueraDeLaBase) {
            if (k == 0) {
                break;
            }
            const Eigen::MatrixXd s = proyecciones.topRows(k);
            base.mezcla = s(Eigen::all, base.columnas).fullPivLu().solve(s);
            return base;
        }
        const Eigen::VectorXd q = resto.col(lejana).normalized();
        proyecciones.row(k) = q.transpose() * resto;
        resto -= q * proyecciones.row(k);
        base.columnas.push_back(lejana);
    }
    return cadaCombo();
}

// A combination whose results the mix forms out of far larger ones, which
// cancel, would be charged with the rounding of those: beyond this factor
// it is measured on its own.
const double cancelacionAdmisible = 2.0;

// The combinations that the mix would form by cancelling: a member's forces
// or the displacements larger in the mix of sizes than in the combination.
std::vector<bool> seCancelan(const Base& base, const Rigideces& rigideces, const Escalas& escalas)
{
    const Eigen::MatrixXd pesos = base.mezcla.cwiseAbs();
    Eigen::RowVectorXd exceso = (uLibres(Eigen::all, base.columnas).cwiseAbs() * pesos).colwise().maxCoeff();
    exceso = exceso.cwiseQuotient(
        uLibres.cwiseAbs().colwise().maxCoeff().cwiseMax(std::numeric_limits<double>::min()));
    for (int m = 0; m < noBarras; ++m) {
        const Eigen::RowVectorXd mezclada = enUnaUnidad(
            escalas.fuerzas[m](Eigen::all, base.columnas).cwiseAbs() * pesos, rigideces.longitud[m]);
        exceso = exceso.cwiseMax(
            mezclada.cwiseQuotient(escalas.barras[m].cwiseMax(std::numeric_limits<double>::min())));
    }
    std::vector<bool> propia(static_cast<std::size_t>(noCombos));
    for (int c = 0; c < noCombos; ++c) {
        propia[c] = !(exceso(c) <= cancelacionAdmisible);
    }
    return propia;
}

// The base with the combinations that would cancel measured on their own,
// each its own mix; every combination on its own when they are most.
Base conLasQueSeCancelan(Base base, const Rigideces& rigideces, const Escalas& escalas)
{
    if (base.mezcla.size() == 0) {
        return base;
    }
    const std::vector<bool> propia = seCancelan(base, rigideces, escalas);
    const Eigen::Index elegidas = static_cast<Eigen::Index>(base.columnas.size());
    for (int c = 0; c < noCombos; ++c) {
        if (propia[c]) {
            base.mezcla.col(c).setZero();
            base.columnas.push_back(c);
        }
    }
    if (2 * static_cast<Eigen::Index>(base.columnas.size()) > noCombos) {
        return cadaCombo();
    }
    Eigen::MatrixXd mezcla = Eigen::MatrixXd::Zero(static_cast<Eigen::Index>(base.columnas.size()), noCombos);
    mezcla.topRows(elegidas) = base.mezcla;
    for (Eigen::Index j = elegidas; j < mezcla.rows(); ++j) {
        mezcla(j, base.columnas[j]) = 1.0;
    }
    base.mezcla = mezcla;
    return base;
}

// The combinations of the base alone, a column each.
Rigideces enLaBase(const Rigideces& rigideces, const Base& base)
{
    Rigideces r = rigideces;
    r.cargasLibres = rigideces.cargasLibres(Eigen::all, base.columnas);
    for (Eigen::MatrixXd& q : r.cargas) {
        q = Eigen::MatrixXd(q(Eigen::all, base.columnas));
    }
    return r;
}

// A change measured on the base, carried to every combination by its mix.
Eigen::MatrixXd enCadaCombo(const Base& base, const Eigen::MatrixXd& cambio)
{
    if (base.mezcla.size() == 0) {
        return cambio.cwiseAbs();
    }
    return (cambio * base.mezcla).cwiseAbs();
}

// The worst share by which the results may be off: what the refinement of
// the solution left (desvio), the forces its displacements, as stored, leave
// unbalanced, and how far the results move to those of each perturbed model:
// member end forces, spring forces and displacements. What the refinement of
// a perturbed model leaves is not added: it runs on the same factorisation
// as the solution's, whose own is counted, and where it stops at the last
// digit of the displacements that rounding is already in the move it
// measures; added again, and taken margenDeLaMuestra times, a stiff member's
// stiffness times it refused models that keep digits.
Perdida perdidaMedida(const Rigideces& rigideces, const Factorizacion& f, const Modos& modos,
                      const Eigen::MatrixXd& desvio)
{
    const Escalas escalas = escalasDeFuerza(rigideces);
    Perdida peor = perdidaDeUnCambio(rigideces, escalas, desvio, desequilibrio(rigideces, uLibres));
    tomarLaPeor(peor, perdidaDeDesplazamientos(rigideces, desvio));
    const Base base = conLasQueSeCancelan(baseDeCombos(rigideces), rigideces, escalas);
    const Rigideces medidos = enLaBase(rigideces, base);
    const Eigen::MatrixXd desplazados = uLibres(Eigen::all, base.columnas);
    Perdida muestra;
    for (int k = 0; k < perturbaciones; ++k) {
        const Rigideces p = perturbados(medidos, k);
        Eigen::MatrixXd solucion = desplazados, primera;
        refinar(p, f, modos, solucion, primera);
        const auto deBarra = [&](int m) {
            const Eigen::MatrixXd cambio =
                fuerzasDeBarra(p, m, solucion) - escalas.fuerzas[m](Eigen::all, base.columnas);
            return enCadaCombo(base, cambio);
        };
        const auto deResorte = [&](int i) {
            const int g = gdlLibres[i];
            const Eigen::RowVectorXd cambio =
                p.resortes[g] * solucion.row(i) - rigideces.resortes[g] * desplazados.row(i);
            return Eigen::RowVectorXd(enCadaCombo(base, cambio));
        };
        tomarLaPeor(muestra, perdidaDeFuerzas(rigideces, escalas, deBarra, deResorte));
        tomarLaPeor(muestra, perdidaDeDesplazamientos(rigideces, enCadaCombo(base, solucion - desplazados)));
    }
    muestra.relativa *= margenDeLaMuestra;
    tomarLaPeor(peor, muestra);
    return peor;
}

// Results that keep fewer significant digits than these are announced; a
// structure whose results would keep none is refused.
const int cifrasSuficientes = 5;
const int cifrasMinimas = 1;

// The significant digits that a relative error leaves: none at an error of
// 1 or more, or one that is not a number.
int cifrasConservadas(double relativa)
{
    if (std::isnan(relativa) || relativa >= 1.0) {
        return 0;
    }
    if (relativa <= 0.0) {
        return cifrasSuficientes;
    }
    return static_cast<int>(std::floor(-std::log10(relativa)));
}

bool precisionAdmisible(const Perdida& perdida)
{
    const int cifras = cifrasConservadas(perdida.relativa);
    if (cifras < cifrasMinimas) {
        std::cout << "Error: la estructura está mal condicionada (" << nudoYDireccion(perdida.gdl)
                  << "): sus resultados no tendrían cifras exactas" << noSeResuelve << std::endl;
        return false;
    }
    if (cifras < cifrasSuficientes) {
        std::cout << "Advertencia: la estructura está mal condicionada; los resultados conservan "
                  << (cifras == 1 ? "1 cifra significativa"
                                  : "unas " + std::to_string(cifras) + " cifras significativas")
                  << " (" << nudoYDireccion(perdida.gdl) << ")" << std::endl;
    }
    return true;
}

// Below this share of the largest results of its kind the refinement
// changes nothing that the six significant digits of the report show: the
// plain solution is kept, and with it every result exactly as the
// factorisation alone gives it.
const double cambioInvisible = 1e-7;

// Refines the solution and, where the refinement shows, keeps it; false
// after its line when the results would keep no digit.
bool resolverConPrecision(const Rigideces& rigideces, const Factorizacion& f, const Modos& modos)
{
    Eigen::MatrixXd directa;
    Eigen::MatrixXd desvio = refinar(rigideces, f, modos, uLibres, directa);
    const Eigen::MatrixXd cambio = uLibres - directa;
    const bool refinada = perdidaDeUnCambio(rigideces, escalasDeFuerza(rigideces), cambio,
                                            Eigen::MatrixXd::Zero(noLibres, noCombos))
                              .relativa > cambioInvisible;
    if (!refinada) {
        uLibres = directa;
        desvio += cambio;
    }
    return precisionAdmisible(perdidaMedida(rigideces, f, modos, desvio));
}

}  // namespace solucion
