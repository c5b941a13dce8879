// Member loads, combinations and equivalent nodal loads.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "model/objBarra2d.h"
#include "modeloPrueba.h"
#include "salidaPrueba.h"

namespace {

using Fila = std::array<double, 4>;
using Columna = std::array<double, 6>;

// Member 7 from (0,0) to (x2,y2), with section values 0.02, 0.0004 and 2e8 and the given end
// codes; 0.02 is the area that the self-weight cases multiply by the specific weight 25.
objBarra2d barraCon(double x2, double y2, int artInicio = 0, int artFin = 0)
{
    objBarra2d b = barraSuelta(7, 0, {0, 0}, 1, {x2, y2});
    ponerSeccion(b, 0.02, 0.0004, 2e8);
    b.setArticulacion(artInicio, artFin);
    return b;
}

// The analysis' order: stiffness (which keeps L, angle and T) before loads.
Eigen::MatrixXd equivalentesLocales(objBarra2d& b, const Fila& carga)
{
    b.getKGlobal();
    b.setCargaLocal("D", carga[0], carga[1], carga[2], carga[3]);
    b.setCombo("C1", 1.0, "D");
    // There is one combination, C1 = 1.0·D, so the result has a single column, column 0.
    return b.getCargasEquivalentesLocales();
}

// Row c of the combination matrix holds the intensities along the member at start and end (F),
// then across it (Q). A downward load of 10 on the 3-4-5 member gives F -8 and Q -6.
void esperarFilaCombo(objBarra2d& b, int c, const Fila& esperada)
{
    EXPECT_NEAR(b.getFInicioCombo(c), esperada[0], 1e-12);
    EXPECT_NEAR(b.getFFinCombo(c), esperada[1], 1e-12);
    EXPECT_NEAR(b.getQInicioCombo(c), esperada[2], 1e-12);
    EXPECT_NEAR(b.getQFinCombo(c), esperada[3], 1e-12);
}

// Rows are axial, shear and moment at the start, then the same at the end: in member axes for the
// local matrix, in global X and Y for the global one.
void esperarColumna(const Eigen::MatrixXd& m, int c, const Columna& esperada)
{
    ASSERT_EQ(m.rows(), 6);
    ASSERT_GT(m.cols(), c);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(m(i, c), esperada[static_cast<size_t>(i)], 1e-9) << "fila " << i;
    }
}

}  // namespace

// Uniform -10 on length 6. Fixed at both ends it gives wL/2 = 30 and wL²/12 = 30. Code 1 at the
// start frees that moment, giving 3wL/8 = 22.5 there, 5wL/8 = 37.5 and wL²/8 = 45 at the other
// end. Both ends freed leave shears of 30 and no moments.
TEST(BarraCargas, UniformeSobreBarraDe6PorCasoDeArticulacion)
{
    struct Caso {
        int ai, af;
        Columna esperada;
    };
    const Caso casos[] = {
        {0, 0, {0, -30, -30, 0, -30, 30}},
        {1, 0, {0, -22.5, 0, 0, -37.5, 45}},
        {0, 1, {0, -37.5, -45, 0, -22.5, 0}},
        {1, 1, {0, -30, 0, 0, -30, 0}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << k.ai << k.af);
        objBarra2d b = barraCon(6, 0, k.ai, k.af);
        esperarColumna(equivalentesLocales(b, {0, 0, -10, -10}), 0, k.esperada);
    }
}

// Triangular 0 to -12 over 5: shears 3wL/20 = 9 and 7wL/20 = 21, moments wL²/30 = 10 and wL²/20 =
// 15.
TEST(BarraCargas, TriangularSobreBarraDe5)
{
    objBarra2d b = barraCon(5, 0);
    esperarColumna(equivalentesLocales(b, {0, 0, 0, -12}), 0, {0, -9, -10, 0, -21, 15});
}

// Linear axial p1 to p2 over 3: the start takes L(2p1+p2)/6, so 4 and 1 give 4.5 and 3, and
// swapped they give 3 and 4.5.
TEST(BarraCargas, RepartoAxialEnBarraDe3)
{
    struct Caso {
        double p1, p2, F1, F4;
    };
    for (const Caso& k : {Caso{4, 1, 4.5, 3}, Caso{1, 4, 3, 4.5}, Caso{2, 2, 3, 3}}) {
        SCOPED_TRACE(testing::Message() << k.p1 << ", " << k.p2);
        objBarra2d b = barraCon(3, 0);
        esperarColumna(equivalentesLocales(b, {k.p1, k.p2, 0, 0}), 0, {k.F1, 0, 0, k.F4, 0, 0});
    }
}

TEST(BarraCargas, CargaGlobalSeResuelveEnEjesDeLaBarra)
{
    // Only the direction's sense counts, not its length: (0,-2), (0,-1) and (0,-7) all give the
    // same rows.
    for (double dy : {-2.0, -1.0, -7.0}) {
        SCOPED_TRACE(dy);
        objBarra2d b = barraCon(3, 4);
        b.setCargaGlobal("L", 10, 10, 0, dy);
        b.setCombo("C1", 1.0, "L");
        esperarFilaCombo(b, 0, {-8, -8, -6, -6});
    }
}

TEST(BarraCargas, IntensidadesDistintasYDireccionInclinada)
{
    // Horizontal member, load along (1, 1): half of each intensity·√2 per axis.
    objBarra2d b = barraCon(4, 0);
    b.setCargaGlobal("L", 2, -4, 1, 1);
    b.setCombo("C1", 1.0, "L");
    const double r = std::sqrt(0.5);
    esperarFilaCombo(b, 0, {2 * r, -4 * r, 2 * r, -4 * r});
}

// Weight w = 0.5 per unit length straight down. On the 3-4-5 member that is -0.8w = -0.4 along and
// -0.6w = -0.3 across; on a horizontal member all of it is across.
TEST(BarraCargas, PesoPropio)
{
    struct Caso {
        double x2, y2;
        Fila esperada;
    };
    const double w = 0.02 * 25;
    for (const Caso& k : {Caso{3, 4, {-0.4, -0.4, -0.3, -0.3}}, Caso{6, 0, {0, 0, -w, -w}}}) {
        SCOPED_TRACE(testing::Message() << k.x2 << ", " << k.y2);
        objBarra2d b = barraCon(k.x2, k.y2);
        b.setPesoEspecifico(25);
        b.setPesoPropio("PP");
        b.setCombo("C1", 1.0, "PP");
        esperarFilaCombo(b, 0, k.esperada);
    }
}

TEST(BarraCargas, PesoPropioDeUnaBarraRasante)
{
    // Rise 6e-6 over 6, either way along X: sin θ = 1e-6 to 12 digits, and
    // the weight's share along the member is w·sin θ towards the lower end.
    const double w = 0.02 * 25, seno = 6e-6 / std::hypot(6.0, 6e-6);
    for (double x2 : {6.0, -6.0}) {
        SCOPED_TRACE(x2);
        objBarra2d b = barraCon(x2, 6e-6);
        b.setPesoEspecifico(25);
        b.setPesoPropio("PP");
        b.setCombo("C1", 1.0, "PP");
        EXPECT_NEAR(b.getFInicioCombo(0), -w * seno, 1e-12 * w * seno);
        // The across share takes the sign of the member's direction: run leftwards (x2 = -6), it
        // is +w.
        EXPECT_NEAR(b.getQInicioCombo(0), -w * x2 / std::abs(x2), 1e-12 * w);
    }
}

// U takes only D, both its local (1,2,3,4) and its global 10 downward (-8,-8,-6,-6), times 1.5; V
// stays out.
TEST(BarraCargas, ComboSumaAmbosEjesDelMismoCaso)
{
    objBarra2d b = barraCon(3, 4);
    b.setCargaLocal("D", 1, 2, 3, 4);
    b.setCargaGlobal("D", 10, 10, 0, -1);
    b.setCargaLocal("V", 100, 100, 100, 100);
    b.setCombo("U", 1.5, "D");
    esperarFilaCombo(b, 0, {1.5 * (1 - 8), 1.5 * (2 - 8), 1.5 * (3 - 6), 1.5 * (4 - 6)});
}

// Each pair sums the loads in member axes and those given in global axes
// apart, each in row order, and then adds the two: 1 + ((1e17) + -1e17) is
// 1, where one sum over all rows would give 0. The reader's filling of all
// combinations at once keeps it.
TEST(BarraCargas, CadaEjeSeSumaAparteYLuegoSeJuntan)
{
    const double grande = 1e17;
    // Both the single-combination setter and setCombos, which fills every combination at once,
    // must keep the two sums apart.
    for (const bool deUnaVez : {false, true}) {
        SCOPED_TRACE(deUnaVez);
        objBarra2d b = barraCon(5, 0);
        b.setCargaLocal("D", 1, 0, 0, 0);
        b.setCargaGlobal("D", grande, grande, 1, 0);
        b.setCargaGlobal("D", -grande, -grande, 1, 0);
        if (deUnaVez) {
            b.setCombos({{"U", {{1.0, "D"}}}});
        } else {
            b.setCombo("U", 1.0, "D");
        }
        EXPECT_EQ(b.getFInicioCombo(0), 1.0);
        EXPECT_EQ(b.getFFinCombo(0), 0.0);
    }
}

// Setting A again adds a term, giving 1.2·D + 0.5·V: Q is -1.2-1 = -2.2 and -1.2-2 = -3.2. B names
// a case with no loads and still gets a zero row, so there are three rows in all.
TEST(BarraCargas, ReglaDeCombinacion)
{
    objBarra2d b = barraCon(5, 0);
    b.setCargaLocal("D", 0, 0, -1, -1);
    b.setCargaLocal("V", 0, 0, -2, -4);
    b.setCombo("A", 1.2, "D");
    b.setCombo("B", 1.0, "NADA");
    b.setCombo("A", 0.5, "V");
    b.setCombo("C", 1.0, "V");
    const Eigen::MatrixXd m = b.getMatrizCargasCombo();
    ASSERT_EQ(m.rows(), 3);
    ASSERT_EQ(m.cols(), 4);
    esperarFilaCombo(b, 0, {0, 0, -2.2, -3.2});
    esperarFilaCombo(b, 1, {0, 0, 0, 0});
    esperarFilaCombo(b, 2, {0, 0, -2, -4});
}

TEST(BarraCargas, GettersFueraDeRangoDanCero)
{
    objBarra2d b = barraCon(5, 0);
    b.setCargaLocal("D", 1, 2, 3, 4);
    b.setCombo("A", 1.0, "D");
    // Only combination 0 exists, so -1, 1 and 100 all fall outside and read as zero.
    for (int c : {-1, 1, 100}) {
        SCOPED_TRACE(c);
        esperarFilaCombo(b, c, {0, 0, 0, 0});
    }
}

TEST(BarraCargas, GlobalesSeGuardanHastaResetFlags)
{
    // (0,0)-(3,4), L = 5, uniform q = -10 across: local F2 = -25, M3 = -125/6.
    objBarra2d b = barraCon(3, 4);
    b.getKGlobal();
    b.setCargaLocal("D", 0, 0, -10, -10);
    b.setCombo("A", 1.0, "D");
    const Eigen::MatrixXd primera = b.getCargasEquivalentesGlobales();
    esperarColumna(primera, 0, {20, -15, -125.0 / 6, 20, -15, 125.0 / 6});

    // A second 1.0·D makes A twice D, but the global matrix stays as first computed until
    // resetFlags; after that it shows the doubled loads.
    b.setCombo("A", 1.0, "D");
    EXPECT_EQ(b.getCargasEquivalentesGlobales(), primera);

    b.resetFlags();
    esperarColumna(b.getCargasEquivalentesGlobales(), 0, {40, -30, -125.0 / 3, 40, -30, 125.0 / 3});
}

// With no combination the matrices keep their six rows and have no columns.
TEST(BarraCargas, SinCombosMatricesDe6Por0)
{
    objBarra2d b = barraCon(5, 0);
    b.getKGlobal();
    b.setCargaLocal("D", 1, 2, 3, 4);
    const Eigen::MatrixXd locales = b.getCargasEquivalentesLocales();
    const Eigen::MatrixXd globales = b.getCargasEquivalentesGlobales();
    EXPECT_EQ(locales.rows(), 6);
    EXPECT_EQ(locales.cols(), 0);
    EXPECT_EQ(globales.rows(), 6);
    EXPECT_EQ(globales.cols(), 0);
}

TEST(BarraCargas, SinAnguloLaCargaGlobalSeDescarta)
{
    // A member with no nodes has no angle, so the global load prints three lines and is discarded,
    // and the combination stays zero.
    objBarra2d b;
    b.resetFlags();
    b.setNumeroDeBarra(2);
    EXPECT_EQ(salidaDe([&] { b.setCargaGlobal("L", 5, 5, 0, -1); }),
              "Definir nudos del elemento\n"
              "no se puede calcular el angulo. Faltan datos\n"
              "el ángulo no está definido para calcular cargas globales de barra\n");
    b.setCombo("A", 1.0, "L");
    esperarFilaCombo(b, 0, {0, 0, 0, 0});
}

TEST(BarraCargas, DireccionNulaSeDescartaConUnaLinea)
{
    objBarra2d b = barraCon(3, 4);
    // A zero direction is refused with one line naming member 7; a later valid load in the same
    // case still counts.
    EXPECT_EQ(salidaDe([&] { b.setCargaGlobal("L", 5, 5, 0, 0); }),
              "Dirección nula de carga global en Elemento: 7\n");
    b.setCargaGlobal("L", 10, 10, 0, -1);
    b.setCombo("A", 1.0, "L");
    esperarFilaCombo(b, 0, {-8, -8, -6, -6});
}

TEST(BarraCargas, BarraSinRigidezNoDaCargasEquivalentes)
{
    struct Caso {
        double x2;
        int ai, af;
    };
    // With end codes 2 or -1, or a zero length, whatever the stiffness call prints is swallowed,
    // and the equivalent loads still come out as one column of zeros.
    for (const Caso& k : {Caso{4, 2, 0}, Caso{4, 0, -1}, Caso{0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << k.x2 << " " << k.ai << k.af);
        objBarra2d b = barraCon(k.x2, 0, k.ai, k.af);
        salidaDe([&] { b.getKGlobal(); });
        b.setCargaLocal("D", 3, 1, -10, -5);
        b.setCombo("A", 1.0, "D");
        const Eigen::MatrixXd locales = b.getCargasEquivalentesLocales();
        ASSERT_EQ(locales.cols(), 1);
        EXPECT_TRUE(locales.isZero());
        EXPECT_TRUE(b.getCargasEquivalentesGlobales().isZero());
    }
}
