// Assembly and solution of plane frames built in code, against closed-form
// beam, truss and frame results.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "analysis/funcionSolucionU.h"
#include "archivoPrueba.h"
#include "globales.h"
#include "modeloPrueba.h"
#include "referenciaPrueba.h"

namespace {

const double E = 2e8, A = 0.02, I = 4e-4;
const double EI = E * I, EA = E * A;

struct Nudo {
    double x, y;
    int apoyoX = 0, apoyoY = 0, apoyoGiro = 0;
    double resorteX = 0, resorteY = 0, resorteGiro = 0;
};
struct Barra {
    int inicio, fin;
    int articulacionInicio = 0, articulacionFin = 0;
    double area = A, inercia = I, moduloE = E;
};
struct CargaNudo {
    int nudo;
    std::string caso;
    double Px, Py, Mz;
};
// Uniform load across the member, along its local y.
struct CargaBarra {
    int barra;
    std::string caso;
    double q;
};
struct Par {
    double factor;
    std::string caso;
};
struct Combo {
    std::string nombre;
    std::vector<Par> pares;
};
struct Modelo {
    std::vector<Nudo> nudos;
    std::vector<Barra> barras;
    std::vector<CargaNudo> cargasNudo;
    std::vector<CargaBarra> cargasBarra;
    std::vector<Combo> combos = {{"C1", {{1.0, "D"}}}};
};

// User numbers differ from the internal indices, so that a message shows
// which of the two it prints.
int numeroUsuario(int indice) { return 10 + indice; }

void cargarNudos(const Modelo& m)
{
    vaciarModelo();
    for (size_t i = 0; i < m.nudos.size(); ++i) {
        const Nudo& d = m.nudos[i];
        objNudo2d& n = agregarNudo(numeroUsuario(static_cast<int>(i)), d.x, d.y);
        n.setApoyo(d.apoyoX, d.apoyoY, d.apoyoGiro);
        n.setResorte(d.resorteX, d.resorteY, d.resorteGiro);
    }
    for (const CargaNudo& c : m.cargasNudo) {
        nudo[c.nudo].setCargaPuntual(c.caso, c.Px, c.Py, c.Mz);
    }
}

void cargarBarras(const Modelo& m)
{
    for (size_t i = 0; i < m.barras.size(); ++i) {
        const Barra& d = m.barras[i];
        objBarra2d& b = unir(d.inicio, d.fin, numeroUsuario(static_cast<int>(i)));
        b.setArticulacion(d.articulacionInicio, d.articulacionFin);
        b.setNombreDeSeccion("S1");
        ponerSeccion(b, d.area, d.inercia, d.moduloE);
    }
    for (const CargaBarra& c : m.cargasBarra) {
        barra[c.barra].setCargaLocal(c.caso, 0.0, 0.0, c.q, c.q);
    }
}

void cargarModelo(const Modelo& m)
{
    cargarNudos(m);
    cargarBarras(m);
    std::vector<ParDeCombo> pares;
    for (const Combo& combo : m.combos) {
        for (const Par& par : combo.pares) {
            pares.push_back({combo.nombre, par.factor, par.caso});
        }
    }
    darCombos(pares);
}

std::string resolver(const Modelo& m)
{
    cargarModelo(m);
    return resolverCargado();
}

enum Magnitud { desplazamiento, reaccion };

double resultado(int n, Magnitud que, int direccion, int c)
{
    objNudo2d& k = nudo[n];
    if (que == desplazamiento) {
        return direccion == 0   ? k.getDesplazamientoX(c)
               : direccion == 1 ? k.getDesplazamientoY(c)
                                : k.getGiroZ(c);
    }
    return direccion == 0 ? k.getReaccionX(c) : direccion == 1 ? k.getReaccionY(c) : k.getReaccionM(c);
}

double cerca(double esperado) { return 1e-9 * std::abs(esperado) + 1e-12; }

// Resultant of the applied loads: forces along X and Y and moment about the
// origin.
struct Resultante {
    double Fx, Fy, M;
};

// The node reactions (spring forces included) balance the applied loads.
void comprobarEquilibrio(const Resultante& aplicada, int c)
{
    double Fx = aplicada.Fx, Fy = aplicada.Fy, M = aplicada.M;
    const double escala = std::abs(Fx) + std::abs(Fy) + std::abs(M);
    for (int n = 0; n < noNudos; ++n) {
        const double Rx = nudo[n].getReaccionX(c), Ry = nudo[n].getReaccionY(c);
        Fx += Rx;
        Fy += Ry;
        M += nudo[n].getReaccionM(c) + nudo[n].getX() * Ry - nudo[n].getY() * Rx;
    }
    EXPECT_NEAR(Fx, 0.0, 1e-9 * escala);
    EXPECT_NEAR(Fy, 0.0, 1e-9 * escala);
    EXPECT_NEAR(M, 0.0, 1e-9 * escala);
}

// Cantilever of length 4 along X, fixed at node 0 with the given code, loaded
// at its tip by P = 10 downwards.
const double Lv = 4.0, P = 10.0;
Modelo voladizo(int codigo)
{
    Modelo m;
    m.nudos = {{0, 0, codigo, codigo, codigo}, {Lv, 0}};
    m.barras = {{0, 1}};
    m.cargasNudo = {{1, "D", 0, -P, 0}};
    return m;
}

// Uniform load w = 12 downwards on spans of 6.
const double w = 12.0, Lt = 6.0;

Modelo apuntalada()
{
    Modelo m;
    m.nudos = {{0, 0, 1, 1, 1}, {Lt, 0, 0, 1, 0}};
    m.barras = {{0, 1}};
    m.cargasBarra = {{0, "D", -w}};
    return m;
}

Modelo continua()
{
    Modelo m;
    m.nudos = {{0, 0, 1, 1, 0}, {Lt, 0, 0, 1, 0}, {2 * Lt, 0, 0, 1, 0}};
    m.barras = {{0, 1}, {1, 2}};
    m.cargasBarra = {{0, "D", -w}, {1, "D", -w}};
    return m;
}

// Triangle of span 8 and rise 3, pinned and on a roller, every member end
// hinged, loaded at the apex by Pc = 12 downwards. By statics the tie carries
// 2Pc/3 in tension and each rafter 5Pc/6 in compression.
const double Pc = 12.0;
Modelo cercha()
{
    Modelo m;
    m.nudos = {{0, 0, 1, 1, 0}, {8, 0, 0, 1, 0}, {4, 3}};
    m.barras = {{0, 1, 1, 1}, {0, 2, 1, 1}, {1, 2, 1, 1}};
    m.cargasNudo = {{2, "D", 0, -Pc, 0}};
    return m;
}

// A column from a fixed base and a beam from a fixed support meet at joint C
// (node 1), both hinged there: C is held along X by the column's bending and
// the beam's axial stiffness, along Y by the column's axial and the beam's
// bending stiffness; its rotation has no stiffness at all.
const double h = 3.0, Lb = 4.0, H = 6.0, Pj = 8.0;
Modelo nudoArticulado()
{
    Modelo m;
    m.nudos = {{0, 0, 1, 1, 1}, {0, h}, {Lb, h, 1, 1, 1}};
    m.barras = {{0, 1, 0, 1}, {2, 1, 0, 1}};
    m.cargasNudo = {{1, "D", H, -Pj, 0}};
    return m;
}

// Portal of height 4 and span 6 with fixed bases; C1 is lateral, C2 gravity
// with some of the lateral load.
Modelo portico()
{
    Modelo m;
    m.nudos = {{0, 0, 1, 1, 1}, {0, 4}, {6, 4}, {6, 0, 1, 1, 1}};
    m.barras = {{0, 1}, {1, 2}, {2, 3}};
    m.cargasNudo = {{1, "V", 10, 0, 0}, {2, "G", 0, -20, 5}};
    m.cargasBarra = {{1, "G", -12}};
    m.combos = {{"C1", {{1.0, "V"}}}, {"C2", {{1.2, "G"}, {0.5, "V"}}}};
    return m;
}

// A bar hinged at both ends that hangs from a pin at the origin towards
// (dx, dy) holds its free end only along its axis, whichever way it points.
Modelo barraColgada(double dx, double dy, double Px, double Py)
{
    Modelo m;
    m.nudos = {{0, 0, 1, 1, 0}, {dx, dy}};
    m.barras = {{0, 1, 1, 1}};
    m.cargasNudo = {{1, "D", Px, Py, 0}};
    return m;
}

// Portal of height h and span Lb on pinned bases whose beam is hinged at both
// ends: it sways freely. "G" loads both joints downwards, "V" pushes the
// first one sideways.
const double G = 20.0;
Modelo porticoQueSeDesplaza()
{
    Modelo m;
    m.nudos = {{0, 0, 1, 1, 0}, {0, h}, {Lb, h}, {Lb, 0, 1, 1, 0}};
    m.barras = {{0, 1}, {1, 2, 1, 1}, {3, 2}};
    m.cargasNudo = {{1, "G", 0, -G, 0}, {2, "G", 0, -G, 0}, {1, "V", H, 0, 0}};
    m.combos = {{"C1", {{1.0, "G"}}}, {"C2", {{1.0, "G"}, {1.0, "V"}}}};
    return m;
}

// Propped cantilever of span Lp under wp per unit length (E 2e11, A 0.01,
// I 1e-4) whose fixed end is reached through a link of 0.5, a section whose
// area and inertia are both seccion.
const double Lp = 6.0, wp = 10.0, Ep = 2e11, Ip = 1e-4;
Modelo apuntaladaConEnlaceRigido(double seccion)
{
    Modelo m;
    m.nudos = {{0, 0, 1, 1, 1}, {0.5, 0}, {0.5 + Lp, 0, 0, 1, 0}};
    m.barras = {{0, 1, 0, 0, seccion, seccion, Ep}, {1, 2, 0, 0, 0.01, Ip, Ep}};
    m.cargasBarra = {{1, "D", -wp}};
    return m;
}

// The same model in other units: forces multiplied by fuerza, lengths by
// longitud.
Modelo enUnidades(Modelo m, double fuerza, double longitud)
{
    for (Nudo& n : m.nudos) {
        n.x *= longitud;
        n.y *= longitud;
        n.resorteX *= fuerza / longitud;
        n.resorteY *= fuerza / longitud;
        n.resorteGiro *= fuerza * longitud;
    }
    for (Barra& b : m.barras) {
        b.area *= longitud * longitud;
        b.inercia *= std::pow(longitud, 4);
        b.moduloE *= fuerza / (longitud * longitud);
    }
    for (CargaNudo& c : m.cargasNudo) {
        c.Px *= fuerza;
        c.Py *= fuerza;
        c.Mz *= fuerza * longitud;
    }
    for (CargaBarra& c : m.cargasBarra) {
        c.q *= fuerza / longitud;
    }
    return m;
}

std::string lineaMecanismo(const std::string& nudoYDireccion, const std::string& combo = "C1")
{
    return "Error: la estructura es un mecanismo bajo las cargas del combo " + combo +
           "; no hay equilibrio en el nudo " + nudoYDireccion + "; no se resuelve la estructura\n";
}

std::string lineaInestable(const std::string& nudoYDireccion)
{
    return "Advertencia: la estructura es inestable (nudo " + nudoYDireccion +
           "): ninguna carga de los combos la mueve en esa dirección; se toma desplazamiento nulo en ella\n";
}

// Every analysis global has the shape of the model just solved.
void comprobarFormas(Eigen::Index gdl, Eigen::Index libres, Eigen::Index combos)
{
    struct Forma {
        const char* nombre;
        const Eigen::MatrixXd& matriz;
        Eigen::Index filas, columnas;
    };
    const Forma formas[] = {{"kEstructura", kEstructura, gdl, gdl}, {"pCombo", pCombo, gdl, combos},
                            {"kLL", kLL, libres, libres},           {"pL", pL, libres, combos},
                            {"uLibres", uLibres, libres, combos},   {"u", u, gdl, combos},
                            {"reacciones", reacciones, gdl, combos}};
    for (const Forma& f : formas) {
        SCOPED_TRACE(f.nombre);
        EXPECT_EQ(f.matriz.rows(), f.filas);
        EXPECT_EQ(f.matriz.cols(), f.columnas);
    }
    EXPECT_EQ(noLibres, libres);
    EXPECT_EQ(gdlLibres.size(), static_cast<size_t>(libres));
}

struct Valor {
    int nudo;
    Magnitud que;
    int direccion;
    double valor;
};

struct Caso {
    std::string nombre;
    Modelo modelo;
    std::vector<Valor> esperados;
    Resultante aplicada;
    // A structure unstable where no load moves it says so.
    std::string salida = "";
};

std::vector<Caso> casosCerrados()
{
    const double vVoladizo = -P * std::pow(Lv, 3) / (3 * EI);
    const double gVoladizo = -P * Lv * Lv / (2 * EI);
    const std::vector<Valor> voladizoEsperado = {{1, desplazamiento, 0, 0.0},
                                                 {1, desplazamiento, 1, vVoladizo},
                                                 {1, desplazamiento, 2, gVoladizo},
                                                 {0, reaccion, 0, 0.0},
                                                 {0, reaccion, 1, P},
                                                 {0, reaccion, 2, P * Lv}};

    Modelo cargaEnApoyo = voladizo(1);
    cargaEnApoyo.cargasNudo.push_back({0, "D", 5, 3, 7});

    // Spring under the tip as stiff as the cantilever: each takes half.
    const double kTip = 3 * EI / std::pow(Lv, 3);
    Modelo resorte = voladizo(1);
    resorte.nudos[1].resorteY = kTip;

    Modelo soloResortes;
    soloResortes.nudos = {{0, 0, 0, 0, 0, 100, 200, 50}};
    soloResortes.cargasNudo = {{0, "D", 10, -20, 5}};

    const double gApuntalada = w * std::pow(Lt, 3) / (48 * EI);
    const double kX = 3 * EI / std::pow(h, 3) + EA / Lb;
    const double kY = EA / h + 3 * EI / std::pow(Lb, 3);
    const double uxArticulado = H / kX;
    const double RxColumna = -3 * EI / std::pow(h, 3) * uxArticulado;

    return {
        {"voladizo", voladizo(1), voladizoEsperado, {0, -P, -P * Lv}},
        {"apoyoDeCodigo2", voladizo(2), voladizoEsperado, {0, -P, -P * Lv}},
        {"cargaSobreElApoyo",
         cargaEnApoyo,
         {{1, desplazamiento, 1, vVoladizo},
          {1, desplazamiento, 2, gVoladizo},
          {0, reaccion, 0, -5.0},
          {0, reaccion, 1, P - 3},
          {0, reaccion, 2, P * Lv - 7}},
         {5, 3 - P, 7 - P * Lv}},
        {"vigaApuntalada",
         apuntalada(),
         {{1, reaccion, 1, 3 * w * Lt / 8},
          {0, reaccion, 1, 5 * w * Lt / 8},
          {0, reaccion, 2, w * Lt * Lt / 8},
          {1, desplazamiento, 2, gApuntalada}},
         {0, -w * Lt, -w * Lt * Lt / 2}},
        {"vigaContinua",
         continua(),
         {{1, reaccion, 1, 1.25 * w * Lt},
          {0, reaccion, 1, 0.375 * w * Lt},
          {2, reaccion, 1, 0.375 * w * Lt},
          {1, desplazamiento, 2, 0.0},
          {0, desplazamiento, 2, -gApuntalada},
          {2, desplazamiento, 2, gApuntalada}},
         {0, -2 * w * Lt, -2 * w * Lt * Lt}},
        {"cercha",
         cercha(),
         {{1, desplazamiento, 0, (2 * Pc / 3) * 8 / EA},
          {2, desplazamiento, 0, (2 * Pc / 3) * 4 / EA},
          {2, desplazamiento, 1, -10.5 * Pc / EA},
          {0, desplazamiento, 2, 0.0},
          {2, desplazamiento, 2, 0.0},
          {0, reaccion, 1, Pc / 2},
          {1, reaccion, 1, Pc / 2}},
         {0, -Pc, -4 * Pc}},
        {"vigaSobreResorte",
         resorte,
         {{1, desplazamiento, 1, -P / (2 * kTip)},
          {1, reaccion, 1, P / 2},
          {0, reaccion, 1, P / 2},
          {0, reaccion, 2, P / 2 * Lv},
          {1, desplazamiento, 2, -(P / 2) * Lv * Lv / (2 * EI)}},
         {0, -P, -P * Lv}},
        {"nudoConTodasLasBarrasArticuladas",
         nudoArticulado(),
         {{1, desplazamiento, 0, uxArticulado},
          {1, desplazamiento, 1, -Pj / kY},
          {1, desplazamiento, 2, 0.0},
          {0, reaccion, 0, RxColumna},
          {0, reaccion, 2, -h * RxColumna}},
         {H, -Pj, -h * H}},
        {"barraColgadaVertical",
         barraColgada(0, -Lv, 0, -P),
         {{1, desplazamiento, 1, -P * Lv / EA}, {1, desplazamiento, 0, 0.0}, {0, reaccion, 1, P}},
         {0, -P, 0},
         lineaInestable("11, dirección X")},
        {"barraColgadaHaciaLaIzquierda",
         barraColgada(-Lv, 0, -P, 0),
         {{1, desplazamiento, 0, -P * Lv / EA}, {1, desplazamiento, 1, 0.0}, {0, reaccion, 0, P}},
         {-P, 0, 0},
         lineaInestable("11, dirección Y")},
        // Its swing across the axis is free: only the reactions, which
        // follow from the stretch, are determined.
        {"barraInclinadaCargadaSegunSuEje",
         barraColgada(3, 4, 0.6 * P, 0.8 * P),
         {{0, reaccion, 0, -0.6 * P}, {0, reaccion, 1, -0.8 * P}},
         {0.6 * P, 0.8 * P, 0},
         lineaInestable("11, dirección X")},
        {"sinBarras",
         soloResortes,
         {{0, desplazamiento, 0, 0.1},
          {0, desplazamiento, 1, -0.1},
          {0, desplazamiento, 2, 0.1},
          {0, reaccion, 0, -10},
          {0, reaccion, 1, 20},
          {0, reaccion, 2, -5}},
         {10, -20, 5}},
    };
}

}  // namespace

TEST(Solucion, ResultadosCerradosYEquilibrio)
{
    for (const Caso& caso : casosCerrados()) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(resolver(caso.modelo), caso.salida);
        ASSERT_TRUE(modeloAnalizado);
        for (const Valor& v : caso.esperados) {
            SCOPED_TRACE(testing::Message() << "nudo " << v.nudo << ", dirección " << v.direccion);
            EXPECT_NEAR(resultado(v.nudo, v.que, v.direccion, 0), v.valor, cerca(v.valor));
        }
        comprobarEquilibrio(caso.aplicada, 0);
    }
}

TEST(Solucion, MatricesDeLaEstructura)
{
    Modelo m = voladizo(1);
    m.nudos[1].resorteX = 7.0;
    resolver(m);
    ASSERT_TRUE(modeloAnalizado);
    EXPECT_EQ(gdlLibres, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(noLibres, 3);
    ASSERT_EQ(kEstructura.rows(), 6);
    ASSERT_EQ(kEstructura.cols(), 6);
    EXPECT_TRUE(kEstructura.isApprox(kEstructura.transpose()));
    EXPECT_DOUBLE_EQ(kEstructura(3, 3), EA / Lv + 7.0);
    EXPECT_DOUBLE_EQ(kEstructura(4, 4), 12 * EI / std::pow(Lv, 3));
    EXPECT_DOUBLE_EQ(kEstructura(5, 5), 4 * EI / Lv);
    EXPECT_DOUBLE_EQ(kEstructura(0, 3), -EA / Lv);
    EXPECT_TRUE(kLL.isApprox(kEstructura.bottomRightCorner(3, 3)));
    EXPECT_EQ(pCombo, (Eigen::MatrixXd(6, 1) << 0, 0, 0, 0, -P, 0).finished());
    EXPECT_EQ(pL, pCombo.bottomRows(3));
    EXPECT_EQ(u.topRows(3), Eigen::MatrixXd::Zero(3, 1));
    EXPECT_EQ(u.bottomRows(3), uLibres);
    EXPECT_TRUE(reacciones.isApprox(kEstructura * u - pCombo));
}

TEST(Solucion, LasBarrasRecibenSusDesplazamientos)
{
    resolver(cercha());
    ASSERT_TRUE(modeloAnalizado);
    const double axial[] = {2 * Pc / 3, -5 * Pc / 6, -5 * Pc / 6};
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE(b);
        const Eigen::MatrixXd N = barra[b].getSolicitacionAxial(0, 2);
        ASSERT_EQ(N.cols(), 2);
        EXPECT_NEAR(N(1, 0), axial[b], 1e-9 * Pc);
        EXPECT_NEAR(N(1, 1), axial[b], 1e-9 * Pc);
    }
    resolver(apuntalada());
    ASSERT_TRUE(modeloAnalizado);
    const Eigen::MatrixXd M = barra[0].getSolicitacionMomento(0, 2);
    ASSERT_EQ(M.cols(), 2);
    EXPECT_NEAR(M(1, 0), -w * Lt * Lt / 8, 1e-9 * w * Lt * Lt);
    EXPECT_NEAR(M(1, 1), 0.0, 1e-9 * w * Lt * Lt);
}

TEST(Solucion, DosCombosJuntosComoUnoPorVez)
{
    const Modelo juntos = portico();
    resolver(juntos);
    ASSERT_TRUE(modeloAnalizado);
    const Eigen::MatrixXd uJuntos = u, rJuntos = reacciones;
    // C1: 10 to the right at B (0, 4). C2: 1.2 times 20 down and 5 at C
    // (6, 4) and 12 per length down over the beam, plus 5 to the right at B.
    const double G = 1.2 * (20 + 12 * 6);
    comprobarEquilibrio({10, 0, -40}, 0);
    comprobarEquilibrio({5, -G, -1.2 * 20 * 6 + 1.2 * 5 - 1.2 * 12 * 6 * 3 - 5 * 4}, 1);
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        Modelo solo = juntos;
        solo.combos = {juntos.combos[c]};
        resolver(solo);
        ASSERT_TRUE(modeloAnalizado);
        EXPECT_TRUE(u.col(0).isApprox(uJuntos.col(c), 1e-12));
        EXPECT_TRUE(reacciones.col(0).isApprox(rJuntos.col(c), 1e-12));
    }
}

TEST(Solucion, SegundaLlamadaIgualALaPrimera)
{
    resolver(portico());
    ASSERT_TRUE(modeloAnalizado);
    const Eigen::MatrixXd k = kEstructura, p = pCombo, d = u, r = reacciones;
    const double giro = nudo[2].getGiroZ(1), reaccion = nudo[3].getReaccionM(1);
    EXPECT_EQ(resolverCargado(), "");
    ASSERT_TRUE(modeloAnalizado);
    EXPECT_EQ(kEstructura, k);
    EXPECT_EQ(pCombo, p);
    EXPECT_EQ(u, d);
    EXPECT_EQ(reacciones, r);
    EXPECT_EQ(nudo[2].getGiroZ(1), giro);
    EXPECT_EQ(nudo[3].getReaccionM(1), reaccion);
}

TEST(Solucion, ModeloMenorTrasUnoMayor)
{
    resolver(portico());
    ASSERT_TRUE(modeloAnalizado);
    resolver(voladizo(1));
    ASSERT_TRUE(modeloAnalizado);
    EXPECT_EQ(gdlLibres, (std::vector<int>{3, 4, 5}));
    comprobarFormas(6, 3, 1);
    const double v = -P * std::pow(Lv, 3) / (3 * EI);
    EXPECT_NEAR(u(4, 0), v, cerca(v));
    EXPECT_NEAR(reacciones(1, 0), P, cerca(P));
}

TEST(Solucion, SinCombosCompletaConMatricesSinColumnas)
{
    Modelo m = voladizo(1);
    m.combos.clear();
    EXPECT_EQ(resolver(m), "");
    EXPECT_TRUE(modeloAnalizado);
    comprobarFormas(6, 3, 0);
}

TEST(Solucion, ModelosQueNoSeResuelven)
{
    const std::string fin = "; no se resuelve la estructura\n";
    const std::string cantidades =
        "Las cantidades de nudos, barras o combos no corresponden a los nudos y barras leídos" + fin;
    struct Roto {
        std::string nombre;
        std::function<void()> romper;
        std::string mensaje;
    };
    const Roto rotos[] = {
        {"masNudosQueLosLeidos", [] { noNudos = 3; }, cantidades},
        {"masBarrasQueLasLeidas", [] { noBarras = 2; }, cantidades},
        {"combosNegativos", [] { noCombos = -1; }, cantidades},
        {"indiceFueraDeSuFila", [] { nudo[1].setNumeroDeNudo(5); },
         "El índice interno del nudo 11 no corresponde a su fila en la tabla de nudos" + fin},
        {"barraHaciaNudoInexistente", [] { barra[0].setNudoFinal(2, Lv, 0); },
         "La barra 10 une nudos que no están en la tabla de nudos" + fin},
        {"masCombosQueLosDeLaBarra", [] { noCombos = 2; },
         "La cantidad de combos de la barra 10 no es igual a la cantidad de combos en Ingreso de Datos" +
             fin},
        {"barraConUnComboDeMas", [] { barra[0].setCombo("C2", 1.0, "D"); },
         "La cantidad de combos de la barra 10 no es igual a la cantidad de combos en Ingreso de Datos" +
             fin},
        {"nudoSinCombos",
         [] {
             nudo[1] = objNudo2d();
             nudo[1].setNumeroNudoUsuario(11);
             nudo[1].setNumeroDeNudo(1);
             nudo[1].setCoordenadas(Lv, 0);
         },
         "La cantidad de combos del nudo 11 no es igual a la cantidad de combos en Ingreso de Datos" + fin},
        {"sinGradosDeLibertadLibres", [] { nudo[1].setApoyo(1, 2, 1); },
         "No hay grados de libertad libres (todos los códigos de apoyo son distintos de 0)" + fin},
    };
    for (const Roto& roto : rotos) {
        SCOPED_TRACE(roto.nombre);
        resolver(voladizo(1));
        ASSERT_TRUE(modeloAnalizado);
        roto.romper();
        EXPECT_EQ(resolverCargado(), roto.mensaje);
        EXPECT_FALSE(modeloAnalizado);
        EXPECT_EQ(kEstructura.size() + pCombo.size() + kLL.size() + u.size() + reacciones.size(), 0);
        EXPECT_TRUE(gdlLibres.empty());
    }
}

// 300 000 nodes ask for a dense stiffness of 6.5 TB, which an allocation
// that the kernel may refuse up front cannot hold.
TEST(Solucion, UnModeloQueNoCabeEnMemoriaNoSeResuelve)
{
    std::ifstream modo("/proc/sys/vm/overcommit_memory");
    int sobreasignacion = 0;
    if (!(modo >> sobreasignacion) || sobreasignacion == 1) {
        GTEST_SKIP() << "the kernel grants any allocation; touching it would exhaust the memory";
    }
    Modelo m;
    m.nudos.assign(300000, Nudo{0, 0});
    m.combos.clear();
    EXPECT_EQ(resolver(m),
              "No hay memoria suficiente para las matrices de la estructura; no se resuelve la estructura\n");
    EXPECT_FALSE(modeloAnalizado);
    EXPECT_EQ(kEstructura.size(), 0);
}

TEST(Solucion, MecanismoBajoSusCargasNoSeResuelve)
{
    Modelo momentoEnNudoArticulado = nudoArticulado();
    momentoEnNudoArticulado.cargasNudo.push_back({1, "D", 0, 0, 5});
    Modelo nudoSuelto = voladizo(1);
    nudoSuelto.nudos.push_back({9, 9});
    nudoSuelto.cargasNudo.push_back({2, "D", 0, 0, 1e-30});
    Modelo enlaceRigido = porticoQueSeDesplaza();
    enlaceRigido.barras[1].area = 1e12;
    struct Mecanismo {
        std::string nombre;
        Modelo modelo;
        std::string nudoYDireccion;
        std::string combo = "C1";
    };
    const Mecanismo mecanismos[] = {
        {"barraHorizontalCargadaDeTraves", barraColgada(Lv, 0, 8, -5), "11, dirección Y"},
        {"barraVerticalCargadaDeTraves", barraColgada(0, -Lv, 3, -P), "11, dirección X"},
        {"barraInclinadaCargadaDeTraves", barraColgada(3, 4, -0.8 * P, 0.6 * P), "11, dirección X"},
        {"porticoQueSeDesplazaBajoCargaLateral", porticoQueSeDesplaza(), "11, dirección X", "C2"},
        {"porticoConVigaRigidaBajoCargaLateral", enlaceRigido, "11, dirección X", "C2"},
        {"momentoEnNudoConTodasLasBarrasArticuladas", momentoEnNudoArticulado, "11, dirección giro"},
        {"momentoEnNudoSinBarras", nudoSuelto, "12, dirección giro"},
    };
    for (const Mecanismo& m : mecanismos) {
        SCOPED_TRACE(m.nombre);
        EXPECT_EQ(resolver(m.modelo), lineaMecanismo(m.nudoYDireccion, m.combo));
        EXPECT_FALSE(modeloAnalizado);
        EXPECT_EQ(kEstructura.size() + pCombo.size() + kLL.size() + u.size() + reacciones.size(), 0);
    }
}

TEST(Solucion, MecanismoQueLasCargasNoEmpujanSeResuelve)
{
    // Gravity alone does not excite the sway: the columns carry it axially.
    Modelo m = porticoQueSeDesplaza();
    m.combos.pop_back();
    EXPECT_EQ(resolver(m), lineaInestable("11, dirección X"));
    ASSERT_TRUE(modeloAnalizado);
    for (int n : {1, 2}) {
        EXPECT_NEAR(nudo[n].getDesplazamientoY(0), -G * h / EA, cerca(G * h / EA));
    }
    comprobarEquilibrio({0, -2 * G, -G * Lb}, 0);
}

TEST(Solucion, UnMecanismoSinCargaNoCambiaElRestoDeLaEstructura)
{
    // A bar hinged at both ends hangs from the portal's loaded joint and
    // carries nothing: its free end can swing, the portal is as without it.
    resolver(portico());
    ASSERT_TRUE(modeloAnalizado);
    const Eigen::MatrixXd sinColgante = u;
    Modelo m = portico();
    m.nudos.push_back({9, 8});
    m.barras.push_back({2, 4, 1, 1});
    EXPECT_EQ(resolver(m), lineaInestable("14, dirección X"));
    ASSERT_TRUE(modeloAnalizado);
    EXPECT_TRUE(u.topRows(12).isApprox(sinColgante, 1e-9));
}

TEST(Solucion, UnaBarraMuyRigidaNoBorraElResto)
{
    // Propped cantilever: 3wL/8 at the prop, -wL^2/8 at the clamp, a prop
    // rotation of wL^3/(48EI), whatever the stiffness of the link.
    const double giro = wp * std::pow(Lp, 3) / (48 * Ep * Ip);
    // From 1e8 on the link bends less than 1e-8 of the beam.
    for (double seccion : {1e8, 1e9, 1e10, 1e13, 1e20}) {
        SCOPED_TRACE(seccion);
        EXPECT_EQ(resolver(apuntaladaConEnlaceRigido(seccion)), "");
        ASSERT_TRUE(modeloAnalizado);
        EXPECT_NEAR(nudo[2].getReaccionY(0), 3 * wp * Lp / 8, 1e-8 * wp * Lp);
        EXPECT_NEAR(nudo[2].getGiroZ(0), giro, 1e-8 * giro);
        const Eigen::MatrixXd M = barra[1].getSolicitacionMomento(0, 2);
        ASSERT_EQ(M.cols(), 2);
        EXPECT_NEAR(M(1, 0), -wp * Lp * Lp / 8, 1e-8 * wp * Lp * Lp);
        EXPECT_NEAR(M(1, 1), 0.0, 1e-8 * wp * Lp * Lp);
    }
}

namespace {

// Cantilever of length L along X in equal members, fixed at node 0, loaded at
// its tip by P downwards.
Modelo voladizoEnTramos(double L, int tramos)
{
    Modelo m;
    m.nudos.push_back({0, 0, 1, 1, 1});
    for (int i = 1; i <= tramos; ++i) {
        m.nudos.push_back({L * i / tramos, 0});
        m.barras.push_back({i - 1, i});
    }
    m.cargasNudo = {{tramos, "D", 0, -P, 0}};
    return m;
}

}  // namespace

TEST(Solucion, CadenaDeBarrasMuyCortas)
{
    // A cantilever of 1 mm in 100 members: tip deflection PL^3/(3EI),
    // rotation PL^2/(2EI).
    const int tramos = 100;
    const double L = 1e-3;
    EXPECT_EQ(resolver(voladizoEnTramos(L, tramos)), "");
    ASSERT_TRUE(modeloAnalizado);
    const double v = -P * std::pow(L, 3) / (3 * EI), giro = -P * L * L / (2 * EI);
    EXPECT_NEAR(nudo[tramos].getDesplazamientoY(0), v, 1e-6 * std::abs(v));
    EXPECT_NEAR(nudo[tramos].getGiroZ(0), giro, 1e-6 * std::abs(giro));
    comprobarEquilibrio({0, -P, -P * L}, 0);
}

TEST(Solucion, LasUnidadesNoCambianNiResultadosNiVeredictos)
{
    Modelo momentoEnNudoArticulado = nudoArticulado();
    momentoEnNudoArticulado.cargasNudo.push_back({1, "D", 0, 0, 5});
    const double giro = wp * std::pow(Lp, 3) / (48 * Ep * Ip);
    for (const auto& unidades : {std::pair<double, double>{1, 1}, {1e-3, 1e3}, {1e3, 1e-2}, {1e6, 1e3}}) {
        const double f = unidades.first, l = unidades.second;
        SCOPED_TRACE(testing::Message() << "fuerza x" << f << ", longitud x" << l);
        EXPECT_EQ(resolver(enUnidades(apuntaladaConEnlaceRigido(1e9), f, l)), "");
        ASSERT_TRUE(modeloAnalizado);
        EXPECT_NEAR(nudo[2].getReaccionY(0), 3 * wp * Lp / 8 * f, 1e-9 * wp * Lp * f);
        EXPECT_NEAR(nudo[2].getGiroZ(0), giro, 1e-9 * giro);
        EXPECT_NEAR(nudo[0].getReaccionM(0), wp * Lp * Lp / 8 * f * l + 5 * wp * Lp / 8 * 0.5 * f * l,
                    1e-9 * wp * Lp * Lp * f * l);

        EXPECT_EQ(resolver(enUnidades(porticoQueSeDesplaza(), f, l)),
                  lineaMecanismo("11, dirección X", "C2"));
        EXPECT_EQ(resolver(enUnidades(momentoEnNudoArticulado, f, l)), lineaMecanismo("11, dirección giro"));
        EXPECT_EQ(resolver(enUnidades(barraColgada(0, -Lv, 0, -P), f, l)), lineaInestable("11, dirección X"));
        EXPECT_NEAR(nudo[1].getDesplazamientoY(0), -P * Lv / EA * l, cerca(P * Lv / EA * l));
    }
}

TEST(Solucion, UnaCargaPequenaNoCabeEnUnMecanismoJuntoACargasGrandes)
{
    // The columns carry 1e7 down axially; the sway that nothing resists
    // takes any load across it, however small beside the others.
    const double grande = 1e7;
    struct Caso {
        std::string nombre;
        std::vector<CargaNudo> cargas;
        std::string nudoYDireccion;
    };
    const Caso casos[] = {
        {"verticalEnUnaColumna", {{1, "G", 0, -grande, 0}, {1, "V", 10, 0, 0}}, "11, dirección X"},
        {"verticalEnUnaColumnaYLateralMinima",
         {{1, "G", 0, -grande, 0}, {2, "V", 1e-3, 0, 0}},
         "12, dirección X"},
        {"vigaComprimida",
         {{1, "G", grande, 0, 0}, {2, "G", -grande, 0, 0}, {2, "V", 10, 0, 0}},
         "11, dirección X"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Modelo m = porticoQueSeDesplaza();
        m.cargasNudo = caso.cargas;
        m.combos = {{"C1", {{1.0, "G"}}}};
        EXPECT_EQ(resolver(m), lineaInestable("11, dirección X"));
        EXPECT_TRUE(modeloAnalizado);
        // Ten combinations, the sixth of them with the small load.
        m.combos.clear();
        for (int c = 0; c < 10; ++c) {
            m.combos.push_back({"G" + std::to_string(c), {{1.0 + c, "G"}}});
        }
        m.combos[5].pares.push_back({1.0, "V"});
        EXPECT_EQ(resolver(m), lineaMecanismo(caso.nudoYDireccion, "G5"));
        EXPECT_FALSE(modeloAnalizado);
    }
}

namespace {

// Pinned at 0 and on a roller at 3a, the middle segment between the two free
// nodes R times stiffer; Pv down at a: by statics the moment is 2Pv·a/3
// under the load and Pv·a/3 at 2a.
const double a = 2.0, Pv = 10.0;
Modelo vigaConTramoRigido(double R)
{
    Modelo m;
    m.nudos = {{0, 0, 1, 1, 0}, {a, 0}, {2 * a, 0}, {3 * a, 0, 0, 1, 0}};
    m.barras = {{0, 1}, {1, 2, 0, 0, R * A, R * I}, {2, 3}};
    m.cargasNudo = {{1, "D", 0, -Pv, 0}};
    return m;
}

// Fixed portal of height h and span Lb whose beam is R times stiffer than
// its columns, pushed sideways and down at a joint.
Modelo porticoConVigaRigida(double R)
{
    Modelo m;
    m.nudos = {{0, 0, 1, 1, 1}, {0, h}, {Lb, h}, {Lb, 0, 1, 1, 1}};
    m.barras = {{0, 1}, {1, 2, 0, 0, R * A, R * I}, {3, 2}};
    m.cargasNudo = {{1, "D", P, -2 * P, 0}};
    return m;
}

// A beam on rollers at both ends, held along X only by a spring of ratio
// times EA/L, pushed by P towards it: N = -P.
Modelo vigaSobreResorteAxial(double ratio)
{
    Modelo m;
    m.nudos = {{0, 0, 0, 1, 0, ratio * EA / Lv}, {Lv, 0, 0, 1, 0}};
    m.barras = {{0, 1}};
    m.cargasNudo = {{1, "D", -P, 0, 0}};
    return m;
}

// A cantilever whose clamp is a rotational spring of ratio times 4EI/L:
// under P at its tip it carries a shear P and a moment P·L at the spring.
Modelo voladizoSobreResorteDeGiro(double ratio)
{
    Modelo m;
    m.nudos = {{0, 0, 1, 1, 0, 0, 0, ratio * 4 * EI / Lv}, {Lv, 0}};
    m.barras = {{0, 1}};
    m.cargasNudo = {{1, "D", 0, -P, 0}};
    return m;
}

// The place a line names: "nudo N, dirección D" with N a number and D one
// of X, Y and giro.
bool esNudoYDireccion(const std::string& texto)
{
    const std::string separador = ", dirección ";
    const std::size_t coma = texto.find(separador);
    if (texto.rfind("nudo ", 0) != 0 || coma == std::string::npos || coma == 5) {
        return false;
    }
    const std::string numero = texto.substr(5, coma - 5);
    const std::string direccion = texto.substr(coma + separador.size());
    return numero.find_first_not_of("0123456789") == std::string::npos &&
           (direccion == "X" || direccion == "Y" || direccion == "giro");
}

// The text between a prefix and a suffix that make up the whole line, or
// "" when the line is not so made.
std::string entre(const std::string& linea, const std::string& antes, const std::string& despues)
{
    if (linea.size() < antes.size() + despues.size() || linea.rfind(antes, 0) != 0 ||
        linea.compare(linea.size() - despues.size(), despues.size(), despues) != 0) {
        return "";
    }
    return linea.substr(antes.size(), linea.size() - antes.size() - despues.size());
}

// The digits the warning of lost precision claims, 1 to 4; 0 when the
// output is not that one line.
int cifrasAnunciadas(const std::string& salida)
{
    const std::string resto = entre(salida,
                                    "Advertencia: la estructura está mal condicionada; los resultados "
                                    "conservan ",
                                    ")\n");
    const std::string una = "1 cifra significativa (";
    if (resto.rfind(una, 0) == 0) {
        return esNudoYDireccion(resto.substr(una.size())) ? 1 : 0;
    }
    const std::string antes = "unas ", medio = " cifras significativas (";
    const std::size_t fin = resto.find(medio);
    if (resto.rfind(antes, 0) != 0 || fin != antes.size() + 1 || resto[fin - 1] < '2' ||
        resto[fin - 1] > '4' || !esNudoYDireccion(resto.substr(fin + medio.size()))) {
        return 0;
    }
    return resto[fin - 1] - '0';
}

bool esLineaMalCondicionada(const std::string& salida)
{
    return esNudoYDireccion(entre(salida, "Error: la estructura está mal condicionada (",
                                  "): sus resultados no tendrían cifras exactas; no se resuelve la "
                                  "estructura\n"));
}

// A sound model is solved right to 1e-5 of its largest results of each
// kind, or right to the digits its warning claims, or refused as
// ill-conditioned; never called a mechanism.
void comprobarPrecision(const Modelo& m)
{
    const std::string salida = resolver(m);
    if (esLineaMalCondicionada(salida)) {
        EXPECT_FALSE(modeloAnalizado);
        EXPECT_EQ(u.size(), 0);
        return;
    }
    ASSERT_TRUE(modeloAnalizado) << salida;
    double tolerancia = 1e-5;
    if (const int cifras = cifrasAnunciadas(salida); cifras > 0) {
        tolerancia = std::pow(10.0, -cifras);
    } else {
        EXPECT_EQ(salida, "");
    }
    EXPECT_LE(errorRelativo(resultadosDelPrograma(), resolverEnCuadruple()), tolerancia);
}

}  // namespace

TEST(Solucion, ModelosCercaDelLimiteDeLaPrecisionDoble)
{
    for (double R : {1.0, 1e6, 1e9, 1e10, 1e11, 1e12, 5e12, 1e13, 5e13, 1e14, 1e15, 1e16, 1e18}) {
        SCOPED_TRACE(testing::Message() << "R = " << R);
        comprobarPrecision(vigaConTramoRigido(R));
        comprobarPrecision(porticoConVigaRigida(R));
        comprobarPrecision(vigaSobreResorteAxial(1.0 / R));
        comprobarPrecision(voladizoSobreResorteDeGiro(1.0 / R));
    }
}

TEST(Solucion, LaPerdidaDeCifrasSeAnunciaOImpideResolver)
{
    // Right by statics up to a ratio of 1e9; 1e12 keeps a few digits, and
    // from 1e14 none can be trusted.
    EXPECT_EQ(resolver(vigaConTramoRigido(1e9)), "");
    ASSERT_TRUE(modeloAnalizado);
    const double M1 = barra[0].getSolicitacionMomento(0, 2)(1, 1),
                 M2 = barra[2].getSolicitacionMomento(0, 2)(1, 0);
    EXPECT_NEAR(std::abs(M1), 2 * Pv * a / 3, 1e-5 * Pv * a);
    EXPECT_NEAR(std::abs(M2), Pv * a / 3, 1e-5 * Pv * a);
    EXPECT_GT(cifrasAnunciadas(resolver(vigaConTramoRigido(1e12))), 0);
    EXPECT_TRUE(modeloAnalizado);
    EXPECT_TRUE(esLineaMalCondicionada(resolver(vigaConTramoRigido(1e16))));
    EXPECT_FALSE(modeloAnalizado);

    EXPECT_EQ(resolver(vigaSobreResorteAxial(1e-9)), "");
    EXPECT_NEAR(barra[0].getSolicitacionAxial(0, 2)(1, 0), -P, 1e-5 * P);
    EXPECT_GT(cifrasAnunciadas(resolver(vigaSobreResorteAxial(1e-14))), 0);
    EXPECT_NEAR(barra[0].getSolicitacionAxial(0, 2)(1, 0), -P, 0.1 * P);
    EXPECT_TRUE(esLineaMalCondicionada(resolver(vigaSobreResorteAxial(1e-16))));

    EXPECT_EQ(resolver(voladizoSobreResorteDeGiro(1e-9)), "");
    EXPECT_NEAR(std::abs(barra[0].getSolicitacionCortante(0, 2)(1, 0)), P, 1e-5 * P);
    EXPECT_NEAR(nudo[0].getReaccionM(0), P * Lv, 1e-5 * P * Lv);
    EXPECT_GT(cifrasAnunciadas(resolver(voladizoSobreResorteDeGiro(1e-12))), 0);
    EXPECT_NEAR(std::abs(barra[0].getSolicitacionCortante(0, 2)(1, 0)), P, 1e-2 * P);
}

// The right column of a portal sways held only by the axial stiffness of a
// beam hinged at its start, EA/L = 2e-8 · 0.02 / 6 ≈ 7e-11, beside columns
// of 12EI/h³ ≈ 7e4: a stiffness that the rounding of theirs swallows whole,
// so no digit of the sway can be trusted.
TEST(Solucion, UnModoSinCifrasSeRechazaComoMalCondicionado)
{
    const std::string modelo = "nudos: 1 0 0  2 0 4  3 6 4  4 6 0\n"
                               "barras: 1 1 2  2 2 3  3 3 4\n"
                               "apoyo: 1 1 1  1\n"
                               "resorte: 0 500 0  3\n"
                               "seccionRectangular: COL 0.3 0.4 2.5e7 0  1 3\n"
                               "seccionGenerica: VIGA 0.02 0.0004 2e-8 0  2\n"
                               "articulacion: 1 0  2\n"
                               "puntual: W 15 0 0  2\n"
                               "combo: C 1 W\n";
    leerModelo(archivoTemporal(modelo));
    ASSERT_TRUE(modeloAdmitido);
    const std::string salida = resolverCargado();
    if (esLineaMalCondicionada(salida)) {
        EXPECT_FALSE(modeloAnalizado);
        EXPECT_FALSE(modeloAdmitido);
        return;
    }
    // Solved from the members' own matrices, it keeps the digits it claims.
    ASSERT_TRUE(modeloAnalizado);
    const int cifras = cifrasAnunciadas(salida);
    EXPECT_LE(errorRelativo(resultadosDelPrograma(), resolverEnCuadruple()),
              std::pow(10.0, cifras > 0 ? -cifras : -5));
}

TEST(Solucion, VoladizoEsbeltoDeMilBarras)
{
    // Tip deflection PL^3/(3EI) and clamp moment PL of a cantilever of 10 in
    // 1,000 members.
    const int tramos = 1000;
    const double L = 10.0;
    EXPECT_EQ(resolver(voladizoEnTramos(L, tramos)), "");
    ASSERT_TRUE(modeloAnalizado);
    const double v = -P * std::pow(L, 3) / (3 * EI);
    EXPECT_NEAR(nudo[tramos].getDesplazamientoY(0), v, 1e-8 * std::abs(v));
    EXPECT_NEAR(nudo[0].getReaccionM(0), P * L, 1e-8 * P * L);
}

namespace {

// A frame of 1 to 3 bays and 1 to 4 storeys of realistic concrete or steel
// sections on fixed or pinned bases, some storeys braced by a bar hinged at
// both ends, some beams hinged at one end, sometimes a rotational spring at
// a base, with lateral loads at its joints and gravity on its beams, in two
// combinations.
Modelo porticoAleatorio(std::mt19937& azar)
{
    auto entre = [&azar](double menor, double mayor) {
        return std::uniform_real_distribution<double>(menor, mayor)(azar);
    };
    auto entero = [&azar](int menor, int mayor) {
        return std::uniform_int_distribution<int>(menor, mayor)(azar);
    };
    const int vanos = entero(1, 3), pisos = entero(1, 4);
    const bool acero = entero(0, 1) == 1;
    const double modulo = acero ? 2.1e8 : entre(2e7, 3.5e7);
    auto seccion = [&](double escala) {
        const double b = entre(0.2, 0.5) * escala, d = entre(0.3, 0.9) * escala;
        return std::pair<double, double>{b * d, b * d * d * d / 12};
    };
    Modelo m;
    std::vector<double> x = {0.0};
    for (int v = 0; v < vanos; ++v) {
        x.push_back(x.back() + entre(3.0, 9.0));
    }
    double y = 0.0;
    for (int p = 0; p <= pisos; ++p) {
        for (double xi : x) {
            const int codigo = p == 0 ? 1 : 0;
            m.nudos.push_back({xi, y, codigo, codigo, p == 0 ? entero(0, 1) : 0});
        }
        y += entre(2.5, 4.5);
    }
    const int fila = vanos + 1;
    for (int p = 1; p <= pisos; ++p) {
        for (int c = 0; c < fila; ++c) {
            const std::pair<double, double> s = seccion(acero ? 0.5 : 1.0);
            m.barras.push_back({(p - 1) * fila + c, p * fila + c, 0, 0, s.first, s.second, modulo});
        }
        for (int c = 0; c < vanos; ++c) {
            const std::pair<double, double> s = seccion(acero ? 0.5 : 1.0);
            m.barras.push_back({p * fila + c, p * fila + c + 1, 0, 0, s.first, s.second, modulo});
            m.cargasBarra.push_back({static_cast<int>(m.barras.size()) - 1, "G", -entre(5.0, 60.0)});
        }
        m.cargasNudo.push_back({p * fila, "V", entre(1.0, 100.0), 0, 0});
        if (entero(0, 1) == 1) {
            m.barras.push_back({(p - 1) * fila, p * fila + 1, 1, 1, entre(1e-3, 1e-2), 1e-6, 2.1e8});
        } else if (entero(0, 2) == 0) {
            m.barras.back().articulacionFin = 1;
        }
    }
    if (entero(0, 1) == 1) {
        m.nudos[0].apoyoGiro = 0;
        m.nudos[0].resorteGiro = entre(1e3, 1e6);
    }
    m.combos = {{"C1", {{1.2, "G"}, {1.6, "V"}}}, {"C2", {{1.4, "G"}}}};
    return m;
}

}  // namespace

TEST(Solucion, PorticosAleatoriosSinAvisoYComoLaReferencia)
{
    std::mt19937 azar(20261210);
    for (int k = 0; k < 2000; ++k) {
        SCOPED_TRACE(k);
        const Modelo m = porticoAleatorio(azar);
        ASSERT_EQ(resolver(m), "");
        ASSERT_TRUE(modeloAnalizado);
        EXPECT_LE(errorRelativo(resultadosDelPrograma(), resolverEnCuadruple()), 1e-9);
    }
}

// Two bars hinged at both ends from pins at (0, 0) and (2·semiluz, 0) meet at
// an apex of rise flecha under P downwards: by statics each carries
// N = -P/(2·sin θ). desdeElVertice draws both bars from the apex, so that the
// left one points almost along -X.
Modelo cerchaRebajada(double semiluz, double flecha, bool desdeElVertice)
{
    Modelo m;
    m.nudos = {{0, 0, 1, 1, 0}, {semiluz, flecha}, {2 * semiluz, 0, 1, 1, 0}};
    m.barras = desdeElVertice ? std::vector<Barra>{{1, 0, 1, 1}, {1, 2, 1, 1}}
                              : std::vector<Barra>{{0, 1, 1, 1}, {1, 2, 1, 1}};
    m.cargasNudo = {{1, "D", 0, -P, 0}};
    return m;
}

TEST(Solucion, CerchaMuyRebajadaComoLaEstatica)
{
    struct Caso {
        double semiluz, flecha;
    };
    const Caso casos[] = {{6, 6e-4}, {6, 6e-6}, {6, 6e-8}, {6, 6e-10}, {1, 1e-8}};
    for (const Caso& k : casos) {
        for (bool desdeElVertice : {false, true}) {
            SCOPED_TRACE(testing::Message() << k.flecha << " sobre " << k.semiluz
                                            << (desdeElVertice ? ", desde el vértice" : ""));
            EXPECT_EQ(resolver(cerchaRebajada(k.semiluz, k.flecha, desdeElVertice)), "");
            ASSERT_TRUE(modeloAnalizado);
            const double seno = k.flecha / std::sqrt(k.semiluz * k.semiluz + k.flecha * k.flecha);
            const double N = -P / (2 * seno);
            for (int b = 0; b < 2; ++b) {
                const Eigen::MatrixXd axial = barra[b].getSolicitacionAxial(0, 2);
                EXPECT_NEAR(axial(1, 0), N, 1e-9 * std::abs(N)) << "barra " << b;
                EXPECT_NEAR(axial(1, 1), N, 1e-9 * std::abs(N)) << "barra " << b;
            }
            EXPECT_NEAR(nudo[0].getReaccionY(0), P / 2, 1e-9 * P);
            EXPECT_NEAR(nudo[0].getReaccionX(0), -N * k.semiluz / std::hypot(k.semiluz, k.flecha),
                        1e-9 * std::abs(N));
        }
    }
}

namespace {

// Load kinds that the random frames take one at a time, alone in their one
// combination.
enum TipoDeCarga { momentosEnNudos, fuerzasEnNudos, repartidas, soloEnApoyos };

Modelo cargadoSoloCon(Modelo m, TipoDeCarga tipo, std::mt19937& azar)
{
    auto entre = [&azar](double menor, double mayor) {
        return std::uniform_real_distribution<double>(menor, mayor)(azar);
    };
    if (tipo != repartidas) {
        m.cargasBarra.clear();
    }
    m.cargasNudo.clear();
    for (size_t n = 0; n < m.nudos.size(); ++n) {
        const Nudo& d = m.nudos[n];
        const bool apoyado = d.apoyoX != 0;
        const int i = static_cast<int>(n);
        if (tipo == momentosEnNudos && !apoyado) {
            m.cargasNudo.push_back({i, "G", 0, 0, entre(-50.0, 50.0)});
        } else if (tipo == fuerzasEnNudos && !apoyado) {
            m.cargasNudo.push_back({i, "G", entre(-50.0, 50.0), entre(-50.0, 50.0), 0});
        } else if (tipo == soloEnApoyos && apoyado) {
            m.cargasNudo.push_back({i, "G", entre(-5e3, 5e3), entre(-5e3, 5e3), d.apoyoGiro ? 7e3 : 0.0});
        }
    }
    m.combos = {{"C1", {{1.0, "G"}}}};
    return m;
}

// A Pratt truss of 2 to 8 panels of 2 to 5 and a depth of 1.5 to 4, every
// member end hinged, pinned at one end and on a roller at the other, loaded
// at its bottom joints: its members carry only axial forces.
Modelo cerchaAleatoria(std::mt19937& azar)
{
    auto entre = [&azar](double menor, double mayor) {
        return std::uniform_real_distribution<double>(menor, mayor)(azar);
    };
    const int paneles = std::uniform_int_distribution<int>(2, 8)(azar);
    const double ancho = entre(2.0, 5.0), alto = entre(1.5, 4.0);
    Modelo m;
    for (int i = 0; i <= paneles; ++i) {
        m.nudos.push_back({i * ancho, 0});
        m.nudos.push_back({i * ancho, alto});
    }
    m.nudos[0].apoyoX = m.nudos[0].apoyoY = 1;
    m.nudos[2 * paneles].apoyoY = 1;
    auto barra = [&](int i, int j) { m.barras.push_back({i, j, 1, 1, entre(1e-3, 1e-2), 1e-6, 2e8}); };
    for (int i = 0; i < paneles; ++i) {
        barra(2 * i, 2 * i + 2);
        barra(2 * i + 1, 2 * i + 3);
        barra(2 * i, 2 * i + 1);
        barra(i < paneles / 2 ? 2 * i + 1 : 2 * i + 3, i < paneles / 2 ? 2 * i + 2 : 2 * i);
    }
    barra(2 * paneles, 2 * paneles + 1);
    for (int i = 1; i < paneles; ++i) {
        m.cargasNudo.push_back({2 * i, "G", 0, -entre(5.0, 50.0), 0});
    }
    return m;
}

}  // namespace

TEST(Solucion, CadaTipoDeCargaSolaSinAvisoYComoLaReferencia)
{
    std::mt19937 azar(20261211);
    for (TipoDeCarga tipo : {momentosEnNudos, fuerzasEnNudos, repartidas, soloEnApoyos}) {
        for (int k = 0; k < 200; ++k) {
            SCOPED_TRACE(testing::Message() << "tipo " << tipo << ", pórtico " << k);
            const Modelo m = cargadoSoloCon(porticoAleatorio(azar), tipo, azar);
            ASSERT_EQ(resolver(m), "");
            ASSERT_TRUE(modeloAnalizado);
            EXPECT_LE(errorRelativo(resultadosDelPrograma(), resolverEnCuadruple()), 1e-9);
        }
    }
    for (int k = 0; k < 200; ++k) {
        SCOPED_TRACE(testing::Message() << "cercha " << k);
        ASSERT_EQ(resolver(cerchaAleatoria(azar)), "");
        ASSERT_TRUE(modeloAnalizado);
        EXPECT_LE(errorRelativo(resultadosDelPrograma(), resolverEnCuadruple()), 1e-9);
    }
}

// A cantilever of 3 (EI 9000) loaded by a moment of 10 alone at its tip:
// rotation ML/EI and deflection ML²/2EI, no shear and no force reaction.
TEST(Solucion, UnMomentoSoloNoSeComparaConElRedondeoDeLasFuerzas)
{
    const double M = 10.0, L = 3.0, EIv = 9000.0;
    EXPECT_EQ(leerModelo("datos/momentoEnVoladizo.txt").find("Error"), std::string::npos);
    ASSERT_TRUE(modeloAdmitido);
    EXPECT_EQ(resolverCargado(), "");
    ASSERT_TRUE(modeloAnalizado);
    EXPECT_NEAR(nudo[1].getGiroZ(0), M * L / EIv, 1e-12);
    EXPECT_NEAR(nudo[1].getDesplazamientoY(0), M * L * L / (2 * EIv), 1e-12);
    EXPECT_NEAR(nudo[0].getReaccionM(0), -M, 1e-9);
    EXPECT_NEAR(nudo[0].getReaccionY(0), 0.0, 1e-9);
    // Beside a sound combination, in the same model.
    EXPECT_NEAR(nudo[1].getDesplazamientoY(1), -0.01, 1e-12);

    // Two members in pure bending under end moments of +6 and -6.
    Modelo flexionPura;
    flexionPura.nudos = {{0, 0, 1, 1, 0}, {Lt / 2, 0}, {Lt, 0, 0, 1, 0}};
    flexionPura.barras = {{0, 1}, {1, 2}};
    flexionPura.cargasNudo = {{0, "D", 0, 0, 6}, {2, "D", 0, 0, -6}};
    EXPECT_EQ(resolver(flexionPura), "");
    ASSERT_TRUE(modeloAnalizado);
    for (int b = 0; b < 2; ++b) {
        EXPECT_NEAR(barra[b].getSolicitacionMomento(0, 2)(1, 0), -6.0, 1e-9);
        EXPECT_NEAR(barra[b].getSolicitacionCortante(0, 2)(1, 0), 0.0, 1e-9);
    }
    EXPECT_NEAR(nudo[0].getGiroZ(0), 6.0 * Lt / (2 * EI), 1e-12);
}

namespace {

// A frame of 30 storeys of 3 and two bays of 6 in kN and m, fixed at its
// base, under gravity on its beams and wind at its joints, with a bracket on
// its roof: a connection plate of 0.5 rigidly fixed to the top left joint,
// R times stiffer than steel, and a post of 2 over it carrying Pm down. By
// statics the plate and the post carry N = -Pm.
const int pisos = 30;
const double Pm = 0.53;
Modelo torreConMensula(double R)
{
    Modelo m;
    for (int p = 0; p <= pisos; ++p) {
        for (int c = 0; c < 3; ++c) {
            m.nudos.push_back({6.0 * c, 3.0 * p, p == 0, p == 0, p == 0});
        }
    }
    const double Ec = 2.5e7;
    for (int p = 1; p <= pisos; ++p) {
        for (int c = 0; c < 3; ++c) {
            m.barras.push_back({3 * (p - 1) + c, 3 * p + c, 0, 0, 0.25, 0.25 * 0.25 / 12, Ec});
        }
        for (int c = 0; c < 2; ++c) {
            m.barras.push_back({3 * p + c, 3 * p + c + 1, 0, 0, 0.18, 0.3 * 0.216 / 12, Ec});
            m.cargasBarra.push_back({static_cast<int>(m.barras.size()) - 1, "D", -30.0});
        }
        m.cargasNudo.push_back({3 * p, "D", 10.0, 0, 0});
    }
    const int techo = 3 * pisos;
    m.nudos.push_back({0, 3.0 * pisos + 0.5});
    m.nudos.push_back({0, 3.0 * pisos + 2.5});
    m.barras.push_back({techo, techo + 3, 0, 0, R * 0.01, R * 1e-4, 2e8});
    m.barras.push_back({techo + 3, techo + 4, 0, 0, 0.01, 1e-4, 2e8});
    m.cargasNudo.push_back({techo + 4, "D", 0, -Pm, 0});
    return m;
}

}  // namespace

// The end forces of member b in one unit (forces, and moments over its
// length L) in combination 0, in the rows of ResultadosDeReferencia.
Eigen::VectorXd enUnaUnidad(const ResultadosDeReferencia& r, int b, double L)
{
    Eigen::VectorXd f = r.fuerzas.col(0).segment(6 * b, 6);
    f(2) /= L;
    f(5) /= L;
    return f;
}

// The plate's error is measured beside the plate's own forces, never beside
// the tower's. The claim is conservative for every one of its end forces;
// its shear, zero by statics, comes out exactly zero or off by a step of the
// plate's stiffness times the last digit of the sway, which the claim
// allows for, so the axial force may keep up to two digits more.
TEST(Solucion, UnaParteRigidaDeUnModeloGrandeAvisaLasCifrasQueConserva)
{
    EXPECT_EQ(resolver(torreConMensula(1.0)), "");
    for (double R : {1e6, 1e7, 1e8}) {
        SCOPED_TRACE(R);
        const int cifras = cifrasAnunciadas(resolver(torreConMensula(R)));
        ASSERT_TRUE(modeloAnalizado);
        ASSERT_GT(cifras, 0);
        const int placa = noBarras - 2;
        const Eigen::VectorXd referencia = enUnaUnidad(resolverEnCuadruple(), placa, 0.5);
        const Eigen::VectorXd programa = enUnaUnidad(resultadosDelPrograma(), placa, 0.5);
        EXPECT_NEAR(referencia(0), -Pm, 1e-12);
        EXPECT_LE((programa - referencia).cwiseAbs().maxCoeff(), Pm * std::pow(10.0, -cifras));
        const double errorAxial = std::abs(programa(0) + Pm) / Pm;
        EXPECT_GE(cifras, std::floor(-std::log10(errorAxial)) - 2);
    }
}

TEST(Solucion, UnaCargaSobreLosApoyosNoCambiaElVeredicto)
{
    const std::string sinCargaEnApoyos = resolver(porticoConVigaRigida(1e11));
    EXPECT_GT(cifrasAnunciadas(sinCargaEnApoyos), 0);
    Modelo m = porticoConVigaRigida(1e11);
    m.cargasNudo.push_back({0, "D", 5000, 5000, 5000});
    m.cargasNudo.push_back({3, "D", -5000, 5000, -5000});
    EXPECT_EQ(resolver(m), sinCargaEnApoyos);
}

namespace {

// The model with a cantilever of 3 in tramos members beside it, apart from
// it, under P down at its tip; the model keeps its node numbers.
Modelo conVoladizoAlLado(Modelo m, int tramos)
{
    const Modelo voladizo = voladizoEnTramos(3.0, tramos);
    const int n = static_cast<int>(m.nudos.size());
    for (Nudo nudoDelVoladizo : voladizo.nudos) {
        nudoDelVoladizo.y -= 10.0;
        m.nudos.push_back(nudoDelVoladizo);
    }
    for (Barra b : voladizo.barras) {
        b.inicio += n;
        b.fin += n;
        m.barras.push_back(b);
    }
    m.cargasNudo.push_back({n + tramos, "D", 0, -P, 0});
    return m;
}

// A link of length Lv hinged at both ends along X, between a node held along
// X only by a spring of ratio times its EA/L and a node pushed by P along X,
// both on rollers; beside it, apart, a cantilever of 3 in tramos members
// under P down at its tip. The link comes first, so that its nodes keep
// their numbers.
Modelo enlaceSobreResorteJuntoAUnVoladizo(double ratio, int tramos)
{
    Modelo m;
    m.nudos = {{0, 10, 0, 1, 1, ratio * EA / Lv}, {Lv, 10, 0, 1, 1}};
    m.barras = {{0, 1, 1, 1}};
    m.cargasNudo = {{1, "D", P, 0, 0}};
    return conVoladizoAlLado(m, tramos);
}

// The cantilever of examples/voladizo.txt (3 long, EI 9000, 10 down at its
// tip) held at its tip along X by a spring, or by a link hinged at both
// ends to a pin, of stiffness k.
Modelo voladizoSujetoEnX(double k, bool conEnlace)
{
    Modelo m;
    m.nudos = {{0, 0, 1, 1, 1}, {3, 0}};
    m.barras = {{0, 1, 0, 0, 0.01, 4.5e-5, 2e8}};
    m.cargasNudo = {{1, "D", 0, -10, 0}};
    if (conEnlace) {
        m.nudos.push_back({4, 0, 1, 1, 1});
        m.barras.push_back({1, 2, 1, 1, 1.0, 1.0, k});
    } else {
        m.nudos[1].resorteX = k;
    }
    return m;
}

}  // namespace

TEST(Solucion, ElVeredictoDeUnaParteNoDependeDeLoQueTieneAlLado)
{
    for (double ratio : {1e-9, 1e-12, 1e-14}) {
        SCOPED_TRACE(ratio);
        const std::string conDiez = resolver(enlaceSobreResorteJuntoAUnVoladizo(ratio, 10));
        EXPECT_FALSE(esLineaMalCondicionada(conDiez));
        EXPECT_EQ(resolver(enlaceSobreResorteJuntoAUnVoladizo(ratio, 100)), conDiez);
        ASSERT_TRUE(modeloAnalizado);
        EXPECT_NEAR(nudo[2].getReaccionM(0), P * 3.0, 1e-9 * P * 3.0);
        const int cifras = cifrasAnunciadas(conDiez);
        EXPECT_NEAR(barra[0].getSolicitacionAxial(0, 2)(1, 0), P,
                    P * std::pow(10.0, cifras > 0 ? -cifras : -5));
    }
    // A very stiff direction is never one without stiffness.
    for (double k : {1e27, 1e34, 1e35, 1e100}) {
        for (bool conEnlace : {false, true}) {
            SCOPED_TRACE(testing::Message() << k << (conEnlace ? " enlace" : " resorte"));
            EXPECT_EQ(resolver(voladizoSujetoEnX(k, conEnlace)), "");
            ASSERT_TRUE(modeloAnalizado);
            EXPECT_NEAR(nudo[1].getDesplazamientoY(0), -0.01, 1e-12);
        }
    }
}

TEST(Solucion, UnaEstructuraInestableQueNingunaCargaMueveLoDiceUnaVez)
{
    leerModelo("datos/vigaSobreRodillos.txt");
    ASSERT_TRUE(modeloAdmitido);
    EXPECT_EQ(resolverCargado(), lineaInestable("1, dirección X"));
    ASSERT_TRUE(modeloAnalizado);
    // Two spans of 3 under 10 at the middle support's place: the simple
    // beam's midspan deflection PL³/48EI, with L = 6 and EI = 9000.
    EXPECT_NEAR(nudo[1].getDesplazamientoY(0), -10.0 * 216 / (48 * 9000), 1e-12);
    EXPECT_EQ(nudo[0].getDesplazamientoX(0), 0.0);
    // A truss's joints turn freely under no moment: no line.
    EXPECT_EQ(resolver(cercha()), "");
}

TEST(Solucion, UnaCifraSeDiceEnSingular)
{
    EXPECT_EQ(
        resolver(vigaSobreResorteAxial(1e-14)),
        "Advertencia: la estructura está mal condicionada; los resultados conservan 1 cifra significativa "
        "(nudo 10, dirección X)\n");
}

namespace {

// A bar from (0, 0) to (3, 4), A 0.01, E 2e8 (EA/L = 4e5), pinned at its
// start and held at its end by a vertical spring of EA/L, loaded there by
// (0, -1): the bar cannot stretch, so its end moves across it and the spring
// takes the whole load; the bar carries nothing.
const double kBarraInclinada = 2e8 * 0.01 / 5;
Modelo barraSinFuerzaSobreResorte(int articulada)
{
    Modelo m;
    m.nudos = {{0, 0, 1, 1, 0}, {3, 4, 0, 0, 0, 0, kBarraInclinada}};
    m.barras = {{0, 1, articulada, articulada, 0.01, 1e-4, 2e8}};
    m.cargasNudo = {{1, "D", 0, -1, 0}};
    return m;
}

// A couple Mr on a node held along X and Y and turning on a rotational
// spring kr, from which two members (4 along X, then 3 along Y) hang free:
// they carry nothing and turn with it as one rigid body.
const double Mr = 12.0, kr = 3e3;
Modelo parSobreResorteDeGiro()
{
    Modelo m;
    m.nudos = {{0, 0, 1, 1, 0, 0, 0, kr}, {4, 0}, {4, 3}};
    m.barras = {{0, 1}, {1, 2}};
    m.cargasNudo = {{0, "D", 0, 0, Mr}};
    return m;
}

}  // namespace

TEST(Solucion, LasBarrasSinFuerzaNoImpidenResolver)
{
    for (int articulada : {1, 0}) {
        SCOPED_TRACE(articulada);
        EXPECT_EQ(resolver(barraSinFuerzaSobreResorte(articulada)), "");
        ASSERT_TRUE(modeloAnalizado);
        const double uy = -1 / kBarraInclinada, ux = -uy * 4 / 3;
        EXPECT_NEAR(nudo[1].getDesplazamientoY(0), uy, 1e-12 * std::abs(uy));
        EXPECT_NEAR(nudo[1].getDesplazamientoX(0), ux, 1e-12 * std::abs(ux));
        EXPECT_NEAR(barra[0].getSolicitacionAxial(0, 2)(1, 0), 0.0, 1e-12);
        // The bar turns as a rigid body about the pin.
        const double giro = (0.6 * uy - 0.8 * ux) / 5;
        EXPECT_NEAR(nudo[1].getGiroZ(0), articulada ? 0.0 : giro, 1e-12 * std::abs(giro));
    }
    EXPECT_EQ(resolver(parSobreResorteDeGiro()), "");
    ASSERT_TRUE(modeloAnalizado);
    const double giro = Mr / kr;
    EXPECT_NEAR(nudo[0].getGiroZ(0), giro, 1e-12 * giro);
    EXPECT_NEAR(nudo[2].getDesplazamientoX(0), -3 * giro, 1e-12 * giro);
    EXPECT_NEAR(nudo[2].getDesplazamientoY(0), 4 * giro, 1e-12 * giro);
    EXPECT_NEAR(nudo[2].getGiroZ(0), giro, 1e-12 * giro);
    for (int b = 0; b < 2; ++b) {
        EXPECT_NEAR(barra[b].getSolicitacionMomento(0, 2).row(1).cwiseAbs().maxCoeff(), 0.0, 1e-9 * Mr);
    }
}

namespace {

// Two spans of 3a on a pin and two rollers, the segment from a to 2a R times
// stiffer, Pv down at a and at 4a.
Modelo continuaConTramoRigido(double R)
{
    Modelo m;
    m.nudos = {{0, 0, 1, 1, 0}, {a, 0}, {2 * a, 0}, {3 * a, 0, 0, 1, 0}, {4 * a, 0}, {6 * a, 0, 0, 1, 0}};
    m.barras = {{0, 1}, {1, 2, 0, 0, R * A, R * I}, {2, 3}, {3, 4}, {4, 5}};
    m.cargasNudo = {{1, "D", 0, -Pv, 0}, {4, "D", 0, -Pv, 0}};
    return m;
}

// A cantilever of two members of a, fixed at node 0, the outer one R times
// stiffer, under a couple Mc at its tip: the moment is Mc all along.
const double Mc = 12.0;
Modelo voladizoConTramoRigidoBajoUnPar(double R)
{
    Modelo m;
    m.nudos = {{0, 0, 1, 1, 1}, {a, 0}, {2 * a, 0}};
    m.barras = {{0, 1}, {1, 2, 0, 0, R * A, R * I}};
    m.cargasNudo = {{2, "D", 0, 0, Mc}};
    return m;
}

// The digits that an error relative to the results keeps.
double cifrasDe(double error) { return error > 0.0 ? -std::log10(error) : 17.0; }

// A sound model is solved right to the digits its line claims (five when
// it says nothing), and holds at most two more; or it is refused as
// ill-conditioned. It is never called a mechanism nor unstable.
void comprobarVeredicto(const Modelo& m, const ResultadosDeReferencia& referencia)
{
    const std::string salida = resolver(m);
    if (esLineaMalCondicionada(salida)) {
        EXPECT_FALSE(modeloAnalizado);
        return;
    }
    ASSERT_TRUE(modeloAnalizado) << salida;
    const int cifras = cifrasAnunciadas(salida);
    if (cifras == 0) {
        EXPECT_EQ(salida, "");
    }
    const double conservadas = cifrasDe(errorRelativo(resultadosDelPrograma(), referencia));
    EXPECT_GE(conservadas, cifras == 0 ? 5 : cifras);
    if (cifras > 0) {
        EXPECT_LE(conservadas, cifras + 2 + 1);
    }
}

}  // namespace

// From 1e20 on the stiff member deforms less than 1e-20 of the rest, below
// what a double shows: every such model has the results of the one at 1e20,
// whose reference in quadruple precision keeps more than 14 digits.
TEST(Solucion, UnaBarraMuchoMasRigidaNoEsUnMecanismo)
{
    const std::function<Modelo(double)> familias[] = {
        porticoConVigaRigida, vigaConTramoRigido, continuaConTramoRigido, voladizoConTramoRigidoBajoUnPar};
    for (const auto& familia : familias) {
        resolver(familia(1e20));
        const ResultadosDeReferencia referencia = resolverEnCuadruple();
        for (double R : {1e20, 1e27, 1e30, 1e40, 1e100}) {
            SCOPED_TRACE(testing::Message() << "R = " << R << ", " << &familia - familias);
            comprobarVeredicto(familia(R), referencia);
        }
    }
    // By statics: the far reaction of the isostatic beam, and the moment
    // along the cantilever.
    if (!esLineaMalCondicionada(resolver(vigaConTramoRigido(1e40)))) {
        EXPECT_NEAR(nudo[3].getReaccionY(0), Pv / 3, 1e-5 * Pv);
    }
    if (!esLineaMalCondicionada(resolver(voladizoConTramoRigidoBajoUnPar(1e40)))) {
        EXPECT_NEAR(barra[1].getSolicitacionMomento(0, 2)(1, 0), Mc, 1e-5 * Mc);
        EXPECT_NEAR(nudo[2].getGiroZ(0), Mc * a / EI, 1e-5 * Mc * a / EI);
    }
}

// A segment 1e9 times stiffer keeps nearly ten digits under a couple: the
// rounding with which the refinement of a perturbed model stops is not
// charged to the stiff segment a second time.
TEST(Solucion, UnTramoRigidoBajoUnParNoAvisaDeMas)
{
    for (double R : {1e8, 1e9}) {
        SCOPED_TRACE(R);
        resolver(voladizoConTramoRigidoBajoUnPar(R));
        comprobarVeredicto(voladizoConTramoRigidoBajoUnPar(R), resolverEnCuadruple());
    }
}

namespace {

// A random frame with one member R times stiffer, or with the X of its
// first base on a spring 1/R times the sway stiffness of the column over
// it, R = 10^U(8, 13).
Modelo porticoConUnaParteExtrema(std::mt19937& azar, bool resorte)
{
    Modelo m = porticoAleatorio(azar);
    const double R = std::pow(10.0, std::uniform_real_distribution<double>(8.0, 13.0)(azar));
    if (resorte) {
        const Barra& columna = m.barras[0];
        const double alto = m.nudos[columna.fin].y;
        m.nudos[0].apoyoX = 0;
        m.nudos[0].resorteX = 12 * columna.moduloE * columna.inercia / std::pow(alto, 3) / R;
    } else {
        Barra& b = m.barras[std::uniform_int_distribution<std::size_t>(0, m.barras.size() - 1)(azar)];
        b.area *= R;
        b.inercia *= R;
    }
    return m;
}

// The model just solved keeps the digits its line claims, in every
// combination.
void comprobarLasCifrasAnunciadas(const std::string& salida, const ResultadosDeReferencia& referencia)
{
    ASSERT_TRUE(modeloAnalizado) << salida;
    const int cifras = cifrasAnunciadas(salida);
    if (cifras == 0) {
        EXPECT_EQ(salida, "");
    }
    EXPECT_LE(errorRelativo(resultadosDelPrograma(), referencia), std::pow(10.0, cifras > 0 ? -cifras : -5));
}

}  // namespace

TEST(Solucion, UnaParteExtremaDeUnPorticoAleatorioDiceLoQueConserva)
{
    std::mt19937 azar(20261212);
    for (int k = 0; k < 300; ++k) {
        SCOPED_TRACE(k);
        const std::string salida = resolver(porticoConUnaParteExtrema(azar, k % 2 == 1));
        const ResultadosDeReferencia referencia = resolverEnCuadruple();
        if (esLineaMalCondicionada(salida)) {
            // Refused only where a plain solve in double keeps no digit.
            EXPECT_GE(errorRelativo(resolverEnDoble(), referencia), 0.1);
            continue;
        }
        comprobarLasCifrasAnunciadas(salida, referencia);
    }
}

// Many combinations of the same two cases, with factors of both signs and
// one case alone: what the digits are measured on stands for all of them,
// and no combination claims more than it keeps.
TEST(Solucion, MuchasCombinacionesDeDosCasosDicenLoQueConservan)
{
    std::mt19937 azar(20261213);
    for (int k = 0; k < 100; ++k) {
        SCOPED_TRACE(k);
        Modelo m = porticoConUnaParteExtrema(azar, k % 2 == 1);
        m.combos.clear();
        for (int c = 0; c < 12; ++c) {
            m.combos.push_back({"C" + std::to_string(c), {{1.0 + 0.1 * c, "G"}, {1.5 - 0.25 * c, "V"}}});
        }
        const std::string salida = resolver(m);
        const ResultadosDeReferencia referencia = resolverEnCuadruple();
        if (esLineaMalCondicionada(salida)) {
            // Refused only where a plain solve in double keeps no digit.
            EXPECT_GE(errorRelativo(resolverEnDoble(), referencia), 0.1);
            continue;
        }
        comprobarLasCifrasAnunciadas(salida, referencia);
    }
}

namespace {

// The digits a line claims: 5 for none, 0 for a refusal.
int veredicto(const std::string& salida)
{
    return esLineaMalCondicionada(salida) ? 0 : salida.empty() ? 5 : cifrasAnunciadas(salida);
}

}  // namespace

TEST(Solucion, ElVeredictoNoCambiaConElTamanoDelModelo)
{
    for (double R : {1e11, 1.2345e11, 1e12, 1e13}) {
        const std::function<Modelo(double)> familias[] = {
            vigaConTramoRigido, porticoConVigaRigida, [](double r) { return vigaSobreResorteAxial(1 / r); }};
        for (const auto& familia : familias) {
            SCOPED_TRACE(testing::Message() << "R = " << R << ", " << &familia - familias);
            const int solo = veredicto(resolver(familia(R)));
            for (int tramos : {10, 100, 400}) {
                EXPECT_NEAR(veredicto(resolver(conVoladizoAlLado(familia(R), tramos))), solo, 1) << tramos;
            }
        }
    }
}
