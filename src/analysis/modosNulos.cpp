// Null modes, mechanisms and instability. The free block is scaled to a unit
// diagonal and factorised, part by part where the parts would be ranked
// otherwise together; the null modes of the factorisation are judged member
// by member: a mode that nothing resists is a mechanism (refused when the
// loads push it, announced as an instability when they do not), one that
// some member or spring resists is a sound motion whose stiffness the sum
// rounded away, solved from their own matrices.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include <Eigen/Dense>

#include "globales.h"

#include "analysis/solucionInterna.h"

namespace solucion {

// A member laid exactly along one axis still stiffens the other by the
// square of the rounding of its direction cosine (cos(π/2)² ≈ 4e-33 of its
// own stiffness): what a member puts on one translation of an end below this
// share of what it puts on both is no stiffness. Its rotations compare
// alone, so that a hinged end (an exact 0) puts none.
const double rigidezDeRedondeo =
    std::numeric_limits<double>::epsilon() * std::numeric_limits<double>::epsilon();

// Each member's rounding is judged against that member alone: a very stiff
// spring or member on one direction leaves the others of the node as they
// are.
bool rigidizaElExtremo(const Eigen::MatrixXd& k, int a)
{
    const int primero = a % 3 == 2 ? a : a - a % 3;
    const int cuantos = a % 3 == 2 ? 1 : 2;
    return k(a, a) > rigidezDeRedondeo * k.diagonal().segment(primero, cuantos).cwiseAbs().sum();
}

// The degrees of freedom (global numbers) that a spring or some member
// stiffens.
std::vector<bool> direccionesRigidizadas(const Rigideces& rigideces)
{
    std::vector<bool> rigidizada(static_cast<std::size_t>(3 * noNudos), false);
    for (int g = 0; g < 3 * noNudos; ++g) {
        rigidizada[g] = rigideces.resortes[g] != 0.0;
    }
    for (int m = 0; m < noBarras; ++m) {
        for (int a = 0; a < 6; ++a) {
            if (rigidizaElExtremo(rigideces.k[m], a)) {
                rigidizada[rigideces.gdl[m](a)] = true;
            }
        }
    }
    return rigidizada;
}

// The scale of these free directions (positions in gdlLibres).
Eigen::VectorXd escalaDe(const std::vector<int>& libres)
{
    return kLL.diagonal()(libres).cwiseAbs().cwiseSqrt().cwiseInverse();
}

BloqueEscalado escalarLibres(const Rigideces& rigideces)
{
    const std::vector<bool> rigidizada = direccionesRigidizadas(rigideces);
    BloqueEscalado bloque;
    for (int i = 0; i < noLibres; ++i) {
        const bool conRigidez = rigidizada[gdlLibres[i]] && kLL(i, i) != 0.0;
        (conRigidez ? bloque.rigidizadas : bloque.sueltas).push_back(i);
    }
    bloque.escala = escalaDe(bloque.rigidizadas);
    return bloque;
}

int raiz(std::vector<int>& padre, int i)
{
    while (padre[i] != i) {
        padre[i] = padre[padre[i]];
        i = padre[i];
    }
    return i;
}

// The stiffened free directions (positions in gdlLibres) of each part, in
// ascending order.
std::vector<std::vector<int>> partesUnidas(const Rigideces& rigideces, const BloqueEscalado& bloque)
{
    std::vector<int> padre(static_cast<std::size_t>(noLibres));
    for (int i = 0; i < noLibres; ++i) {
        padre[i] = i;
    }
    for (int m = 0; m < noBarras; ++m) {
        int primera = -1;
        for (int a = 0; a < 6; ++a) {
            const int j = rigideces.posicionLibre[rigideces.gdl[m](a)];
            if (j < 0) {
                continue;
            }
            if (primera < 0) {
                primera = j;
            }
            padre[raiz(padre, j)] = raiz(padre, primera);
        }
    }
    std::vector<int> parteDe(static_cast<std::size_t>(noLibres), -1);
    std::vector<std::vector<int>> partes;
    for (int i : bloque.rigidizadas) {
        int& parte = parteDe[raiz(padre, i)];
        if (parte < 0) {
            parte = static_cast<int>(partes.size());
            partes.emplace_back();
        }
        partes[parte].push_back(i);
    }
    return partes;
}

// The rank of a scaled block of n directions counts the pivots above this
// share of its largest: elimination over n rows rounds each pivot by about
// n units in the last place of the largest, so a pivot below that is
// rounding, not stiffness.
double umbralDeRango(std::size_t n)
{
    return std::numeric_limits<double>::epsilon() * static_cast<double>(n);
}

void factorizar(Parte& parte, const std::vector<int>& libres)
{
    parte.libres = libres;
    parte.escala = escalaDe(parte.libres);
    const auto escala = parte.escala.asDiagonal();
    parte.lu.setThreshold(umbralDeRango(libres.size()));
    parte.lu.compute(escala * kLL(parte.libres, parte.libres) * escala);
}

// Whether one factorisation of all the parts keeps exactly the pivots that
// each part would keep alone: the rule of the rank, applied to the whole
// block, grows with what stands beside a part.
bool rangoComoPorPartes(const Parte& todo, const std::vector<std::vector<int>>& partes)
{
    std::vector<int> parteDe(static_cast<std::size_t>(noLibres), -1);
    for (std::size_t p = 0; p < partes.size(); ++p) {
        for (int i : partes[p]) {
            parteDe[i] = static_cast<int>(p);
        }
    }
    const Eigen::VectorXd pivotes = todo.lu.matrixLU().diagonal().cwiseAbs();
    const Eigen::VectorXi& columna = todo.lu.permutationQ().indices();
    auto parteDelPivote = [&](Eigen::Index k) { return parteDe[todo.libres[columna(k)]]; };
    std::vector<double> mayor(partes.size(), 0.0);
    for (Eigen::Index k = 0; k < pivotes.size(); ++k) {
        double& m = mayor[parteDelPivote(k)];
        m = std::max(m, pivotes(k));
    }
    const double umbralDelTodo = todo.lu.threshold() * todo.lu.maxPivot();
    for (Eigen::Index k = 0; k < pivotes.size(); ++k) {
        const int p = parteDelPivote(k);
        const double umbralDeLaParte = umbralDeRango(partes[p].size()) * mayor[p];
        if ((pivotes(k) > umbralDeLaParte) != (pivotes(k) > umbralDelTodo)) {
            return false;
        }
    }
    return true;
}

// The whole block is factorised at once, unless its rank differs from that
// of its parts alone: then each part is.
void factorizarPartes(const Rigideces& rigideces, Factorizacion& f)
{
    const std::vector<std::vector<int>> partes = partesUnidas(rigideces, f.bloque);
    f.partes.resize(1);
    factorizar(f.partes[0], f.bloque.rigidizadas);
    if (rangoComoPorPartes(f.partes[0], partes)) {
        return;
    }
    f.partes.resize(partes.size());
    for (std::size_t p = 0; p < partes.size(); ++p) {
        factorizar(f.partes[p], partes[p]);
    }
}

// The null space of each part, taken back to displacements: the modes of
// the stiffened directions that the factorisation finds without stiffness,
// one a column over the free directions, largest component 1; none at full
// rank. Each null vector carries rounding of about the machine epsilon
// times the size of its part over its smallest kept pivot: components below
// that are taken for 0.
struct ModosNulos {
    Eigen::MatrixXd modos;
    std::vector<double> redondeo;
};

void modosDeLaParte(const Parte& parte, std::vector<Eigen::VectorXd>& modos, std::vector<double>& redondeos)
{
    const Eigen::FullPivLU<Eigen::MatrixXd>& lu = parte.lu;
    const Eigen::Index rango = lu.rank();
    const Eigen::Index n = lu.cols();
    if (rango == n) {
        return;
    }
    const double menorPivote =
        rango == 0 ? lu.maxPivot() : lu.matrixLU().diagonal().head(rango).cwiseAbs().minCoeff();
    const double redondeo = umbralDeRango(static_cast<std::size_t>(n)) * lu.maxPivot() / menorPivote;
    const Eigen::MatrixXd kernel = lu.kernel();
    for (Eigen::Index k = 0; k < kernel.cols(); ++k) {
        const Eigen::VectorXd z = kernel.col(k) / kernel.col(k).cwiseAbs().maxCoeff();
        const Eigen::VectorXd enParte =
            parte.escala.cwiseProduct((z.array().abs() > redondeo).select(z, 0.0).matrix());
        Eigen::VectorXd modo = Eigen::VectorXd::Zero(noLibres);
        modo(parte.libres) = enParte / enParte.cwiseAbs().maxCoeff();
        modos.push_back(modo);
        redondeos.push_back(redondeo);
    }
}

ModosNulos modosNulos(const Factorizacion& f)
{
    std::vector<Eigen::VectorXd> modos;
    ModosNulos nulos;
    for (const Parte& parte : f.partes) {
        modosDeLaParte(parte, modos, nulos.redondeo);
    }
    nulos.modos.resize(noLibres, static_cast<Eigen::Index>(modos.size()));
    for (std::size_t k = 0; k < modos.size(); ++k) {
        nulos.modos.col(static_cast<Eigen::Index>(k)) = modos[k];
    }
    return nulos;
}

// The factorisations' solution of these forces on the stiffened directions.
Eigen::MatrixXd resolverBloque(const Factorizacion& f, const Eigen::MatrixXd& fuerzas)
{
    Eigen::MatrixXd d = Eigen::MatrixXd::Zero(noLibres, fuerzas.cols());
    for (const Parte& parte : f.partes) {
        const auto escala = parte.escala.asDiagonal();
        d(parte.libres, Eigen::all) = escala * parte.lu.solve(escala * fuerzas(parte.libres, Eigen::all));
    }
    return d;
}

// A null vector of the factorisation carries the rounding of the block it
// was found in; steps that take out the part the members resist, as
// refinement does for a solution, leave the mode itself.
const int pasosDelModo = 3;

Eigen::VectorXd mejorarModo(const Rigideces& rigideces, const Factorizacion& f, Eigen::VectorXd modo)
{
    for (int paso = 0; paso < pasosDelModo; ++paso) {
        const Eigen::MatrixXd fuerzas =
            fuerzasElasticas(rigideces, modo)(gdlLibres, Eigen::all).cast<double>();
        modo -= resolverBloque(f, fuerzas);
    }
    return modo / modo.cwiseAbs().maxCoeff();
}

// A member moves as a rigid body in a mode when the energy it stores there
// is no more than the rounding of its own terms, this share of their sum; a
// spring, when the mode leaves its direction where it was, up to this share
// of the mode's largest component (1). Each is judged alone: beside a far
// stiffer member, a soft one still resists what it resists.
const double redondeoDeLaBarra = 16.0 * std::numeric_limits<double>::epsilon();

// Components of a mode up to its rounding move nothing: a member whose ends
// only they move takes no part in it.
bool barraQueResiste(const Rigideces& rigideces, int m, const Eigen::VectorXd& modo)
{
    const Eigen::VectorXd movido = (modo.array().abs() > redondeoDeLaBarra).select(modo, 0.0);
    const MatrizExtendida e = extremos(rigideces, m, MatrizExtendida(movido.cast<Extendido>()));
    const MatrizExtendida terminos =
        e.col(0).asDiagonal() * rigideces.k[m].cast<Extendido>() * e.col(0).asDiagonal();
    return std::abs(terminos.sum()) > redondeoDeLaBarra * terminos.cwiseAbs().sum();
}

bool resorteQueResiste(const Rigideces& rigideces, int i, const Eigen::VectorXd& modo)
{
    return rigideces.resortes[gdlLibres[i]] != 0.0 && std::abs(modo(i)) > redondeoDeLaBarra;
}

// Whether some member or spring resists the mode; those that do are marked.
bool marcarResistencia(const Rigideces& rigideces, const Eigen::VectorXd& modo, std::vector<bool>& barras,
                       std::vector<bool>& resortes)
{
    bool resistido = false;
    for (int m = 0; m < noBarras; ++m) {
        if (barraQueResiste(rigideces, m, modo)) {
            barras[m] = resistido = true;
        }
    }
    for (int i = 0; i < noLibres; ++i) {
        if (resorteQueResiste(rigideces, i, modo)) {
            resortes[i] = resistido = true;
        }
    }
    return resistido;
}

// Zᵀ K Z of the resisted modes Z, from the members and springs that resist
// them: those that move as rigid bodies in every one add only their
// rounding, which beside a far stiffer member would swamp the rest.
MatrizExtendida rigidezDeModos(const Rigideces& rigideces, const Eigen::MatrixXd& modos,
                               const std::vector<bool>& barras, const std::vector<bool>& resortes)
{
    const MatrizExtendida z = modos.cast<Extendido>();
    MatrizExtendida k = MatrizExtendida::Zero(z.cols(), z.cols());
    for (int m = 0; m < noBarras; ++m) {
        if (barras[m]) {
            const MatrizExtendida e = extremos(rigideces, m, z);
            k += e.transpose() * rigideces.k[m].cast<Extendido>() * e;
        }
    }
    for (int i = 0; i < noLibres; ++i) {
        if (resortes[i]) {
            k += static_cast<Extendido>(rigideces.resortes[gdlLibres[i]]) * z.row(i).transpose() * z.row(i);
        }
    }
    return k;
}

Modos clasificar(const Rigideces& rigideces, const Factorizacion& f, const ModosNulos& nulos)
{
    Modos modos;
    std::vector<Eigen::Index> mecanismos;
    std::vector<Eigen::VectorXd> resistidos;
    std::vector<bool> barras(static_cast<std::size_t>(noBarras), false);
    std::vector<bool> resortes(static_cast<std::size_t>(noLibres), false);
    for (Eigen::Index k = 0; k < nulos.modos.cols(); ++k) {
        const Eigen::VectorXd modo = mejorarModo(rigideces, f, nulos.modos.col(k));
        if (marcarResistencia(rigideces, modo, barras, resortes)) {
            resistidos.push_back(modo);
        } else {
            mecanismos.push_back(k);
            modos.redondeo.push_back(nulos.redondeo[static_cast<std::size_t>(k)]);
        }
    }
    modos.mecanismos = nulos.modos(Eigen::all, mecanismos);
    modos.resistidos.resize(noLibres, static_cast<Eigen::Index>(resistidos.size()));
    for (std::size_t k = 0; k < resistidos.size(); ++k) {
        modos.resistidos.col(static_cast<Eigen::Index>(k)) = resistidos[k];
    }
    if (!resistidos.empty()) {
        modos.rigidezResistida.compute(rigidezDeModos(rigideces, modos.resistidos, barras, resortes));
    }
    return modos;
}

Modos clasificarModos(const Rigideces& rigideces, const Factorizacion& f)
{
    return clasificar(rigideces, f, modosNulos(f));
}

// Loads push a mode that no stiffness resists when their work on it exceeds
// its rounding: every component of the mode may be off by its rounding and
// every term of the work by the last digit, and only the load along each
// component enters. Loads across the mode, however large, do no work on it.
const double holguraDelTrabajo = 16.0;

// Free direction (position in gdlLibres) where loads of largest component 1
// push the mode hardest, -1 when their work on it is rounding.
int direccionEmpujada(const Eigen::VectorXd& modo, const Eigen::VectorXd& carga, double redondeo)
{
    const Eigen::VectorXd trabajo = modo.cwiseProduct(carga);
    const Extendido neto = trabajo.cast<Extendido>().sum();
    const double redondeoDelTrabajo =
        ((std::numeric_limits<double>::epsilon() * modo.cwiseAbs().array() + redondeo) *
         carga.cwiseAbs().array())
            .sum();
    if (!(std::abs(neto) > holguraDelTrabajo * redondeoDelTrabajo)) {
        return -1;
    }
    Eigen::Index i = 0;
    (neto > 0.0L ? trabajo : Eigen::VectorXd(-trabajo)).maxCoeff(&i);
    return static_cast<int>(i);
}

// Free direction (position in gdlLibres) where loads of largest component 1
// push a mode that no stiffness resists, -1 when they push none: first the
// directions without stiffness, each an exact mode of its own, then the
// mechanisms among the null modes of the scaled block.
int direccionSinEquilibrio(const BloqueEscalado& bloque, const Modos& modos, const Eigen::VectorXd& carga)
{
    int i = -1;
    for (std::size_t k = 0; k < bloque.sueltas.size() && i < 0; ++k) {
        i = direccionEmpujada(Eigen::VectorXd::Unit(noLibres, bloque.sueltas[k]), carga, 0.0);
    }
    for (Eigen::Index k = 0; k < modos.mecanismos.cols() && i < 0; ++k) {
        i = direccionEmpujada(modos.mecanismos.col(k), carga, modos.redondeo[static_cast<std::size_t>(k)]);
    }
    return i;
}

// A structure that cannot carry the loads of a combination is refused, with
// the combination and the node and direction where they push a mechanism
// hardest.
bool hayEquilibrio(const BloqueEscalado& bloque, const Modos& modos)
{
    for (int c = 0; c < noCombos; ++c) {
        const double mayor = pL.col(c).cwiseAbs().maxCoeff();
        if (mayor == 0.0) {
            continue;
        }
        const int i = direccionSinEquilibrio(bloque, modos, pL.col(c) / mayor);
        if (i >= 0) {
            std::cout << "Error: la estructura es un mecanismo bajo las cargas del combo "
                      << nudo[0].getNombreCombo(c) << "; no hay equilibrio en el "
                      << nudoYDireccion(gdlLibres[i]) << noSeResuelve << std::endl;
            return false;
        }
    }
    return true;
}

// Free direction (position in gdlLibres) of a motion that nothing resists:
// a translation without stiffness, or the largest component of a
// mechanism; -1 when there is none. A rotation without stiffness is a joint
// where every member end is hinged, which turns freely in any sound truss.
int direccionInestable(const BloqueEscalado& bloque, const Modos& modos)
{
    for (int i : bloque.sueltas) {
        if (!esGiro(gdlLibres[i])) {
            return i;
        }
    }
    Eigen::Index i = -1;
    if (modos.mecanismos.cols() > 0) {
        modos.mecanismos.col(0).cwiseAbs().maxCoeff(&i);
    }
    return static_cast<int>(i);
}

// A structure that is unstable where no load moves it is solved with that
// motion left at zero, and the console says so once.
void avisarInestable(const BloqueEscalado& bloque, const Modos& modos)
{
    const int i = direccionInestable(bloque, modos);
    if (i >= 0) {
        std::cout << "Advertencia: la estructura es inestable (" << nudoYDireccion(gdlLibres[i])
                  << "): ninguna carga de los combos la mueve en esa dirección; se toma desplazamiento nulo "
                     "en ella"
                  << std::endl;
    }
}

// The resisted modes, which the factorisation cannot see, take together the
// displacements that balance the residual along them.
void corregirResistidos(const Rigideces& rigideces, const Modos& modos, const Eigen::MatrixXd& cargas,
                        Eigen::MatrixXd& solucion)
{
    if (modos.resistidos.cols() == 0) {
        return;
    }
    const MatrizExtendida trabajo =
        modos.resistidos.cast<Extendido>().transpose() * residuo(rigideces, cargas, solucion);
    solucion += modos.resistidos * modos.rigidezResistida.solve(trabajo).cast<double>();
}

}  // namespace solucion
