// What the three files of the solution share: the members' data as the
// assembly took them, the factorisations of the free block and its null
// modes, and the steps that one file asks of another.
#ifndef TRELVIK2D_SOLUCIONINTERNA_H
#define TRELVIK2D_SOLUCIONINTERNA_H

#include <limits>
#include <string>
#include <vector>

#include <Eigen/Dense>

namespace solucion {

extern const char* const noSeResuelve;

// What the sums in extended precision and the measure of the digits read:
// each member's degrees of freedom, stiffness, length and equivalent loads
// as the assembly asked them, the spring at every degree of freedom, the
// loads on the free ones, and the position of every degree of freedom
// among the free ones (-1 at a fixed one). A copy with its stiffnesses and
// loads perturbed is the same problem as double precision may hold it.
struct Rigideces {
    std::vector<Eigen::VectorXi> gdl;
    std::vector<Eigen::MatrixXd> k;
    std::vector<double> longitud;
    std::vector<Eigen::MatrixXd> cargas;
    std::vector<double> resortes;
    Eigen::MatrixXd cargasLibres;
    std::vector<int> posicionLibre;
    // The perturbation of each member's stiffness, kept apart (none in the
    // model itself): added to k in double it would round away the exact
    // rigid-body motions it leaves.
    std::vector<Eigen::MatrixXd> perturbacion;
};

using Extendido = long double;
// Where long double is no wider than double (MSVC), the refinement would
// sum in the very precision whose loss it exists to undo.
static_assert(std::numeric_limits<Extendido>::digits > std::numeric_limits<double>::digits,
              "long double no es más ancho que double: el refinamiento de la solución necesita "
              "precisión extendida; en Windows compile con MinGW-w64 (GCC o Clang), no con MSVC");
using MatrizExtendida = Eigen::Matrix<Extendido, Eigen::Dynamic, Eigen::Dynamic>;

// The rows of the free directions (positions in gdlLibres) at the six ends
// of member m, 0 at a fixed one.
template <class Matriz>
Matriz extremos(const Rigideces& rigideces, int m, const Matriz& libres)
{
    Matriz e = Matriz::Zero(6, libres.cols());
    for (int a = 0; a < 6; ++a) {
        const int j = rigideces.posicionLibre[rigideces.gdl[m](a)];
        if (j >= 0) {
            e.row(a) = libres.row(j);
        }
    }
    return e;
}

// Each stiffened direction is divided by the square root of its stiffness:
// the scaled block has a unit diagonal, so the factorisation's decision
// between rank and rounding depends neither on the units nor on how
// stiffness is spread over the model. Directions without stiffness stay out
// of it.
struct BloqueEscalado {
    std::vector<int> rigidizadas;
    std::vector<int> sueltas;
    Eigen::VectorXd escala;
};

// The stiffened directions fall into parts that no member joins. Each part
// factorised on its own, scaled, has a rank, modes and rounding that are the
// same whatever stands beside it.
struct Parte {
    std::vector<int> libres;
    Eigen::VectorXd escala;
    Eigen::FullPivLU<Eigen::MatrixXd> lu;
};

// The factorisations of the parts, which every step of the solution
// reuses.
struct Factorizacion {
    BloqueEscalado bloque;
    std::vector<Parte> partes;
};

// The null modes that nothing resists (a column each), with their
// rounding, and those that some member or spring resists: a sound motion
// whose stiffness the sum kEstructura rounded away. The resisted ones are
// solved together from the stiffness of the members and springs that resist
// them, summed in extended precision.
struct Modos {
    Eigen::MatrixXd mecanismos;
    std::vector<double> redondeo;
    Eigen::MatrixXd resistidos;
    Eigen::FullPivLU<MatrizExtendida> rigidezResistida;
};

// A node's degrees of freedom follow its row, X, Y and rotation.
bool esGiro(int g);

// A support code of 0 leaves its direction free; any other holds it.
bool esLibre(int codigoDeApoyo);
// The node and direction of a degree of freedom, as the console names them.
std::string nudoYDireccion(int g);

// Null modes, mechanisms and instability.
BloqueEscalado escalarLibres(const Rigideces& rigideces);
void factorizarPartes(const Rigideces& rigideces, Factorizacion& f);
Modos clasificarModos(const Rigideces& rigideces, const Factorizacion& f);
bool hayEquilibrio(const BloqueEscalado& bloque, const Modos& modos);
void avisarInestable(const BloqueEscalado& bloque, const Modos& modos);
Eigen::MatrixXd resolverBloque(const Factorizacion& f, const Eigen::MatrixXd& fuerzas);
// The resisted modes take the displacements that balance the residual of
// these loads (a column each) along them.
void corregirResistidos(const Rigideces& rigideces, const Modos& modos, const Eigen::MatrixXd& cargas,
                        Eigen::MatrixXd& solucion);

// Sums in extended precision, refinement and the digit verdict.
MatrizExtendida fuerzasElasticas(const Rigideces& rigideces, const Eigen::MatrixXd& desplazamientos);
MatrizExtendida residuo(const Rigideces& rigideces, const Eigen::MatrixXd& cargas,
                        const Eigen::MatrixXd& solucion);
bool resolverConPrecision(const Rigideces& rigideces, const Factorizacion& f, const Modos& modos);

}  // namespace solucion

#endif
