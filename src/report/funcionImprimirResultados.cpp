// Text report of the analysed model: node and support tables, member data
// and stiffness, structure matrices, loads, displacements, elastic-curve
// constants and end forces, written to "resultados.txt", which is replaced
// whole or not at all.
#include "report/funcionImprimirResultados.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iostream>

#include <Eigen/Dense>

#include "archivoTemporal.h"
#include "globales.h"
#include "model/coeficiente.h"
#include "report/textoDeReporte.h"

namespace {

constexpr char archivoResultados[] = "resultados.txt";

// Loops run to the counts, but never past what the container really holds.
int hasta(int cuenta, std::size_t tamano) { return std::max(0, std::min(cuenta, static_cast<int>(tamano))); }

// Each section after the first starts with two line breaks and its heading.
void escribirEncabezado(TextoDeReporte& r, const char* titulo) { r << "\n\n" << titulo; }

// One row of a matrix after its label, aligned within its own line; a row
// the matrix does not hold leaves the label alone on its line.
void escribirFila(TextoDeReporte& r, const char* rotulo, const Eigen::MatrixXd& m, Eigen::Index fila)
{
    r << rotulo;
    if (fila < m.rows()) {
        r << Eigen::MatrixXd(m.row(fila));
    }
    r << "\n";
}

void escribirFilas(TextoDeReporte& r, const Eigen::MatrixXd& m, std::initializer_list<const char*> rotulos)
{
    Eigen::Index fila = 0;
    for (const char* rotulo : rotulos) {
        escribirFila(r, rotulo, m, fila++);
    }
}

void escribirNumeroDeBarra(TextoDeReporte& r, objBarra2d& b)
{
    r << "#_barra: " << b.getNoBarraUsuario() << "\n";
}

// One labelled matrix of a member block, its subtitle first when it has one.
struct Bloque {
    const char* subtitulo;
    const Eigen::MatrixXd& matriz;
    std::initializer_list<const char*> rotulos;
};

// A member block: its number, then its matrices row by row, then an empty line.
void escribirBloquesDeBarra(TextoDeReporte& r, objBarra2d& b, std::initializer_list<Bloque> bloques)
{
    escribirNumeroDeBarra(r, b);
    for (const Bloque& bloque : bloques) {
        r << bloque.subtitulo;
        escribirFilas(r, bloque.matriz, bloque.rotulos);
    }
    r << "\n";
}

void escribirNudos(TextoDeReporte& r)
{
    r << "#Nudo CoordX coordY\n";
    for (int i = 0; i < hasta(noNudos, nudo.size()); ++i) {
        r << nudo[i].getNoNudoUsuario() << " " << nudo[i].getX() << " " << nudo[i].getY() << "\n";
    }
}

void escribirApoyos(TextoDeReporte& r)
{
    escribirEncabezado(r, "Apoyado = 1; sin Apoyo = 0\n");
    r << "#Nudo | ApoyoX | ApoyoY | giro\n";
    for (int i = 0; i < hasta(noNudos, nudo.size()); ++i) {
        const Eigen::Vector3i apoyo = nudo[i].getApoyo();
        r << nudo[i].getNoNudoUsuario();
        for (int k = 0; k < 3; ++k) {
            r << " " << apoyo(k);
        }
        r << "\n";
    }
}

void escribirRigidezDeBarra(TextoDeReporte& r, objBarra2d& b)
{
    // Fetched first, in this order, so that the member's own messages for
    // missing data come out in a fixed sequence.
    const int numero = b.getNoBarraUsuario();
    const int inicio = b.getNudoInicioUsuario();
    const int fin = b.getNudoFinalUsuario();
    const double longitud = b.getLongitud();
    const double angulo = b.getAngulo();
    const double area = b.getArea();
    const double inercia = b.getInercia();
    const double modE = b.getModE();
    const Eigen::MatrixXd k = b.getKGlobal();
    const Eigen::VectorXi gdl = b.getGdl();

    r << "#_barra: " << numero << "\n"
      << "nudo_Inicio: " << inicio << "\n"
      << "nudo_final: " << fin << "\n"
      << "longitud: " << longitud << "\n"
      << "angulo: " << angulo << "\n"
      << "Area: " << area << "\n"
      << "Inercia: " << inercia << "\n"
      << "modE: " << modE << "\n"
      << "grados_de_libertad: " << Eigen::MatrixXi((gdl.array() + 1).matrix().transpose()) << "\n"
      << "Matriz_de_Rigidez:\n"
      << k << "\n\n";
}

void escribirCargasDistribuidas(TextoDeReporte& r, objBarra2d& b)
{
    // Each load column goes out as one line, one value per combination.
    const Eigen::MatrixXd porColumna = b.getMatrizCargasCombo().transpose();
    escribirBloquesDeBarra(
        r, b,
        {{"",
          porColumna,
          {"f_paralela_inicio: ", "f_paralela_fin: ", "q_perpend_inicio: ", "q_perpend_fin: "}}});
}

void escribirCargasEquivalentes(TextoDeReporte& r, objBarra2d& b)
{
    const Eigen::MatrixXd locales = b.getCargasEquivalentesLocales();
    const Eigen::MatrixXd globales = b.getCargasEquivalentesGlobales();
    escribirBloquesDeBarra(
        r, b,
        {{"fuerzas Equivalentes LOCALES:\n", locales, {"F1: ", "F2: ", "M3: ", "F4: ", "F5: ", "M6: "}},
         {"fuerzas Equivalentes GLOBALES:\n",
          globales,
          {"Fx1: ", "Fy2: ", "Mz3: ", "Fx4: ", "Fy5: ", "Mz6: "}}});
}

void escribirDesplazamientosDeBarra(TextoDeReporte& r, objBarra2d& b)
{
    // The member-axis matrix is fetched first but written second.
    const Eigen::MatrixXd locales = b.getDesplazamientosLocales();
    const Eigen::MatrixXd globales = b.getDesplazamientosGlobales();
    escribirBloquesDeBarra(r, b,
                           {{"Desplazamientos Globales [uGlobal]:\n",
                             globales,
                             {"ux: ", "uy: ", "Giro: ", "ux: ", "uy: ", "Giro: "}},
                            {"Desplazamientos Locales [uLocal] = [T]*[uGlobal]:\n",
                             locales,
                             {"u1: ", "u2: ", "u3: ", "u4: ", "u5: ", "u6: "}}});
}

void escribirConstantes(TextoDeReporte& r, objBarra2d& b)
{
    const Eigen::MatrixXd constantes = b.getConstantesIntegracion();
    escribirBloquesDeBarra(r, b,
                           {{"Constantes:\n", constantes, {"A: ", "B: ", "C1: ", "C2: ", "C3: ", "C4: "}}});
}

// The force queries read the member's result columns; a member holding
// fewer of them than noCombos is asked only for those it has.
int combosConResultados(objBarra2d& b)
{
    const Eigen::Index columnas =
        std::min(b.getConstantesIntegracion().cols(), b.getDesplazamientosLocales().cols());
    return static_cast<int>(std::min<Eigen::Index>(std::max(0, noCombos), columnas));
}

void escribirExtremos(TextoDeReporte& r, const char* inicio, const char* fin,
                      const Eigen::MatrixXd& solicitacion)
{
    r << inicio << coeficiente(solicitacion, 1, 0) << "\n" << fin << coeficiente(solicitacion, 1, 1) << "\n";
}

void escribirSolicitaciones(TextoDeReporte& r, objBarra2d& b)
{
    const int combos = combosConResultados(b);
    for (int c = 0; c < combos; ++c) {
        const Eigen::MatrixXd axial = b.getSolicitacionAxial(c, 2);
        const Eigen::MatrixXd cortante = b.getSolicitacionCortante(c, 2);
        const Eigen::MatrixXd momento = b.getSolicitacionMomento(c, 2);
        escribirNumeroDeBarra(r, b);
        r << "combo: " << c + 1 << "\n";
        escribirExtremos(r, "N_inicio: ", "N_fin: ", axial);
        escribirExtremos(r, "V_inicio: ", "V_fin: ", cortante);
        escribirExtremos(r, "M_inicio: ", "M_fin: ", momento);
    }
    r << "\n";
}

void escribirSeccionDeBarras(TextoDeReporte& r, const char* titulo,
                             void (*bloque)(TextoDeReporte&, objBarra2d&))
{
    escribirEncabezado(r, titulo);
    for (int i = 0; i < hasta(noBarras, barra.size()); ++i) {
        bloque(r, barra[i]);
    }
}

void escribirMatrizEstructura(TextoDeReporte& r, const char* titulo, const Eigen::MatrixXd& m)
{
    escribirEncabezado(r, titulo);
    r << "\n" << m << "\n";
}

void escribirReporte(TextoDeReporte& r)
{
    escribirNudos(r);
    escribirApoyos(r);
    escribirSeccionDeBarras(r, "Matrices de Rigidez de Barras\n", escribirRigidezDeBarra);
    escribirMatrizEstructura(r, "MATRIZ DE RIGIDEZ DE TODA LA ESTRUCTURA: ", kEstructura);
    escribirSeccionDeBarras(r, "CARGAS DISTRIBUIDAS LOCALES PARA CADA BARRA:\n", escribirCargasDistribuidas);
    escribirSeccionDeBarras(r, "CARGAS EQUIVALENTES LOCALES Y GLOBALES PARA CADA BARRA:\n",
                            escribirCargasEquivalentes);
    escribirMatrizEstructura(r, "VECTOR DE CARGAS DE TODA LA ESTRUCTURA", pCombo);
    escribirMatrizEstructura(r, "VECTOR DE DESPLAZAMIENTOS", u);
    escribirSeccionDeBarras(r, "VECTOR DE DESPLAZAMIENTOS GLOBALES Y LOCALES PARA CADA BARRA\n",
                            escribirDesplazamientosDeBarra);
    escribirSeccionDeBarras(r, "CONSTANTES DE INTEGRACIÓN DE CADA BARRA:\n", escribirConstantes);
    escribirSeccionDeBarras(r, "SOLICITACIONES DE CADA BARRA EN LOS EXTREMOS:\n", escribirSolicitaciones);
    r << "\n\n";
}

void avisarFalloDeEscritura()
{
    std::cout << "No se pudo escribir el archivo " << archivoResultados << std::endl;
}

}  // namespace

void funcionImprimirResultados()
{
    // Without a completed analysis there is nothing true to report, and an
    // older report stays as it was.
    if (!modeloAnalizado) {
        return;
    }
    // The report goes to a new file beside the old one and takes its name
    // only once written whole: a full disk leaves the older report intact,
    // and a link or a pipe of that name is replaced, never written through.
    const bool escrito = escribirArchivoEntero(archivoResultados, [](const EscrituraDeTexto& escritura) {
        TextoDeReporte texto(escritura);
        escribirReporte(texto);
        return texto.volcar();
    });
    if (!escrito) {
        avisarFalloDeEscritura();
    }
}
