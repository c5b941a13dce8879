// Assembly of the structure stiffness and loads and the hand-over of the
// results: the free block is taken out, its null modes judged
// (modosNulos.cpp), its solution refined and its digits measured
// (refinamiento.cpp), and every node and member gets its displacements and
// reactions. A model that cannot be solved leaves no matrix behind.
#include "analysis/funcionSolucionU.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include <Eigen/Dense>

#include "globales.h"

#include "analysis/memoria.h"
#include "analysis/solucionInterna.h"

namespace solucion {

const char* const noSeResuelve = "; no se resuelve la estructura";

// Neither an earlier model nor a refused one leaves matrices behind.
void vaciarAnalisis()
{
    gdlLibres.clear();
    noLibres = 0;
    kEstructura.resize(0, 0);
    pCombo.resize(0, 0);
    kLL.resize(0, 0);
    pL.resize(0, 0);
    uLibres.resize(0, 0);
    u.resize(0, 0);
    reacciones.resize(0, 0);
}

bool cantidadesValidas()
{
    const bool validas = noNudos >= 0 && noBarras >= 0 && noCombos >= 0 &&
                         nudo.size() >= static_cast<std::size_t>(noNudos) &&
                         barra.size() >= static_cast<std::size_t>(noBarras);
    if (!validas) {
        std::cout << "Las cantidades de nudos, barras o combos no corresponden a los nudos y barras leídos"
                  << noSeResuelve << std::endl;
    }
    return validas;
}

// The degrees of freedom are numbered by internal index; a node out of its
// row would put its loads and results on another node's.
bool nudosEnSuFila()
{
    for (int n = 0; n < noNudos; ++n) {
        if (nudo[n].getNoNudo() != n) {
            std::cout << "El índice interno del nudo " << nudo[n].getNoNudoUsuario()
                      << " no corresponde a su fila en la tabla de nudos" << noSeResuelve << std::endl;
            return false;
        }
    }
    return true;
}

// Each member's degrees of freedom, asked once and kept for every pass;
// false when a member names a node outside the model.
bool gdlDeBarras(std::vector<Eigen::VectorXi>& gdlBarras)
{
    gdlBarras.clear();
    for (int m = 0; m < noBarras; ++m) {
        const Eigen::VectorXi g = barra[m].getGdl();
        if (g.size() != 6 || g.minCoeff() < 0 || g.maxCoeff() >= 3 * noNudos) {
            std::cout << "La barra " << barra[m].getNoBarraUsuario()
                      << " une nudos que no están en la tabla de nudos" << noSeResuelve << std::endl;
            return false;
        }
        gdlBarras.push_back(g);
    }
    return true;
}

// A matrix without coefficients is the right shape for a request of none.
bool tieneForma(const Eigen::MatrixXd& matriz, Eigen::Index filas, Eigen::Index columnas)
{
    if (matriz.size() == 0) {
        return filas * columnas == 0;
    }
    return matriz.rows() == filas && matriz.cols() == columnas;
}

void avisarCombos(const std::string& objeto, int numeroUsuario)
{
    std::cout << "La cantidad de combos " << objeto << numeroUsuario
              << " no es igual a la cantidad de combos en Ingreso de Datos" << noSeResuelve << std::endl;
}

// Each member's stiffness is kept as it came: the residual of the solution
// is summed member by member from these.
void ensamblarRigidez(Rigideces& rigideces)
{
    kEstructura.setZero(3 * noNudos, 3 * noNudos);
    rigideces.k.clear();
    rigideces.longitud.clear();
    for (int m = 0; m < noBarras; ++m) {
        const Eigen::VectorXi& g = rigideces.gdl[m];
        rigideces.k.push_back(barra[m].getKGlobal());
        rigideces.longitud.push_back(barra[m].getLongitud());
        const Eigen::MatrixXd& k = rigideces.k.back();
        for (int a = 0; a < 6; ++a) {
            for (int b = 0; b < 6; ++b) {
                kEstructura(g(a), g(b)) += k(a, b);
            }
        }
    }
}

// The equivalent loads use the transformation formed by getKGlobal, so this
// runs after the stiffness pass.
bool ensamblarCargasDeBarras(Rigideces& rigideces)
{
    rigideces.cargas.clear();
    for (int m = 0; m < noBarras; ++m) {
        const Eigen::MatrixXd q = barra[m].getCargasEquivalentesGlobales();
        if (!tieneForma(q, 6, noCombos)) {
            avisarCombos("de la barra ", barra[m].getNoBarraUsuario());
            return false;
        }
        rigideces.cargas.push_back(q.size() == 0 ? Eigen::MatrixXd::Zero(6, noCombos) : q);
        const Eigen::VectorXi& g = rigideces.gdl[m];
        for (int a = 0; a < 6; ++a) {
            for (int c = 0; c < noCombos; ++c) {
                pCombo(g(a), c) += q(a, c);
            }
        }
    }
    return true;
}

bool ensamblarCargasDeNudos()
{
    for (int n = 0; n < noNudos; ++n) {
        const Eigen::MatrixXd f = nudo[n].getCargasGlobales();
        if (!tieneForma(f, noCombos, 3)) {
            avisarCombos("del nudo ", nudo[n].getNoNudoUsuario());
            return false;
        }
        const Eigen::Vector3i g = nudo[n].getGdl();
        for (int a = 0; a < 3; ++a) {
            for (int c = 0; c < noCombos; ++c) {
                pCombo(g(a), c) += f(c, a);
            }
        }
    }
    return true;
}

bool ensamblarCargas(Rigideces& rigideces)
{
    pCombo.setZero(3 * noNudos, noCombos);
    return ensamblarCargasDeBarras(rigideces) && ensamblarCargasDeNudos();
}

bool esGiro(int g) { return g % 3 == 2; }

double resorteEn(int g)
{
    const objNudo2d& n = nudo[g / 3];
    return esGiro(g) ? n.getResorteGiro() : g % 3 == 0 ? n.getResorteX() : n.getResorteY();
}

void sumarResortes(Rigideces& rigideces)
{
    rigideces.resortes.assign(static_cast<std::size_t>(3 * noNudos), 0.0);
    for (int g = 0; g < 3 * noNudos; ++g) {
        rigideces.resortes[g] = resorteEn(g);
        kEstructura(g, g) += rigideces.resortes[g];
    }
}

bool esLibre(int codigoDeApoyo) { return codigoDeApoyo == 0; }

// Nodes in index order and X, Y, rotation within each keep gdlLibres
// ascending, so kLL follows the global numbering.
void particionar()
{
    for (int n = 0; n < noNudos; ++n) {
        const Eigen::Vector3i g = nudo[n].getGdl();
        const Eigen::Vector3i apoyo = nudo[n].getApoyo();
        for (int a = 0; a < 3; ++a) {
            if (esLibre(apoyo(a))) {
                gdlLibres.push_back(g(a));
            }
        }
    }
    noLibres = static_cast<int>(gdlLibres.size());
}

void numerarLibres(Rigideces& rigideces)
{
    rigideces.posicionLibre.assign(static_cast<std::size_t>(3 * noNudos), -1);
    for (int i = 0; i < noLibres; ++i) {
        rigideces.posicionLibre[gdlLibres[i]] = i;
    }
}

const char* const direcciones[] = {"X", "Y", "giro"};

std::string nudoYDireccion(int g)
{
    return "nudo " + std::to_string(nudo[g / 3].getNoNudoUsuario()) + ", dirección " + direcciones[g % 3];
}

// Loads that find no equilibrium, and results without a trustworthy digit,
// refuse the model; a direction without stiffness gets displacement 0.
bool resolverLibres(Rigideces& rigideces)
{
    kLL = kEstructura(gdlLibres, gdlLibres);
    pL = pCombo(gdlLibres, Eigen::all);
    rigideces.cargasLibres = pL;
    uLibres.setZero(noLibres, noCombos);
    numerarLibres(rigideces);
    Factorizacion f;
    f.bloque = escalarLibres(rigideces);
    const bool hayRigidizadas = !f.bloque.rigidizadas.empty();
    Modos modos;
    if (hayRigidizadas) {
        factorizarPartes(rigideces, f);
        modos = clasificarModos(rigideces, f);
    }
    if (!hayEquilibrio(f.bloque, modos)) {
        return false;
    }
    avisarInestable(f.bloque, modos);
    // Eigen's triangular solve touches a first entry even of a right-hand
    // side without columns: with no combination there is nothing to solve.
    if (hayRigidizadas && noCombos != 0 && !resolverConPrecision(rigideces, f, modos)) {
        return false;
    }
    u.setZero(3 * noNudos, noCombos);
    u(gdlLibres, Eigen::all) = uLibres;
    return true;
}

// Nodes take their reactions after their displacements: a free direction
// with a spring reports the spring force, computed from the displacement.
// K·u is summed member by member, in extended precision: 36 products a
// member and combination instead of the dense product, and kEstructura
// would round away what a refined solution won.
void entregarResultados(const Rigideces& rigideces)
{
    for (int n = 0; n < noNudos; ++n) {
        nudo[n].setDesplazamientos(u(nudo[n].getGdl(), Eigen::all));
    }
    for (int m = 0; m < noBarras; ++m) {
        barra[m].setDesplazamientos(u(rigideces.gdl[m], Eigen::all));
    }
    reacciones = (fuerzasElasticas(rigideces, uLibres) - pCombo.cast<Extendido>()).cast<double>();
    for (int n = 0; n < noNudos; ++n) {
        nudo[n].setReacciones(reacciones(nudo[n].getGdl(), Eigen::all));
    }
}

// Values beyond the range of a double (a huge section, load or length) turn
// sums and products into inf or NaN, which no result may show as a number.
bool dentroDelRango(bool finitos)
{
    if (!finitos) {
        std::cout << "Los valores del modelo exceden el rango de los números reales" << noSeResuelve
                  << std::endl;
    }
    return finitos;
}

bool resultadosFinitos()
{
    bool finitos = u.allFinite() && reacciones.allFinite();
    for (int m = 0; m < noBarras && finitos; ++m) {
        finitos = barra[m].getConstantesIntegracion().allFinite();
    }
    return finitos;
}

// False, after its one line, for a model that cannot be solved.
bool analizar()
{
    Rigideces rigideces;
    if (!cantidadesValidas() || !nudosEnSuFila() || !gdlDeBarras(rigideces.gdl)) {
        return false;
    }
    ensamblarRigidez(rigideces);
    if (!ensamblarCargas(rigideces)) {
        return false;
    }
    sumarResortes(rigideces);
    if (!dentroDelRango(kEstructura.allFinite() && pCombo.allFinite())) {
        return false;
    }
    particionar();
    if (noLibres == 0) {
        std::cout << "No hay grados de libertad libres (todos los códigos de apoyo son distintos de 0)"
                  << noSeResuelve << std::endl;
        return false;
    }
    if (!resolverLibres(rigideces)) {
        return false;
    }
    entregarResultados(rigideces);
    return dentroDelRango(resultadosFinitos());
}

// The structure stiffness is dense: a model too large for the memory is
// refused with its line instead of ending the program, also from F5.
bool analizarEnMemoria()
{
    try {
        return analizar();
    } catch (const std::bad_alloc&) {
        avisarMemoriaInsuficiente();
        return false;
    }
}

}  // namespace solucion

void funcionSolucionU()
{
    using solucion::analizarEnMemoria;
    using solucion::vaciarAnalisis;
    modeloAnalizado = false;
    vaciarAnalisis();
    if (!analizarEnMemoria()) {
        // A model the analysis refuses counts as one read wrong: the viewer
        // shows no layer of its combinations, not even its loads.
        modeloAdmitido = false;
        vaciarAnalisis();
        return;
    }
    modeloAnalizado = true;
}
