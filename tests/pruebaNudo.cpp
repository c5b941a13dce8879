// Node: combination rule, combination index, degrees of freedom and the
// spring rule of the reactions.
#include <gtest/gtest.h>

#include <vector>

#include "model/objNudo2d.h"
#include "salidaPrueba.h"

namespace {

objNudo2d nudoConCargas()
{
    objNudo2d n;
    n.setNumeroNudoUsuario(7);
    n.setNumeroDeNudo(0);
    n.setCoordenadas(0.0, 0.0);
    n.setCargaPuntual("D", 10, 0, 0);
    n.setCargaPuntual("D", 0, -5, 2);
    n.setCargaPuntual("L", 0, -3, 0);
    return n;
}

void combinar(objNudo2d& n)
{
    n.setCombo("C1", 1.2, "D");
    n.setCombo("C1", 1.6, "L");
    n.setCombo("C2", 1.0, "D");
}

// The two roads to the combination rows: one call per pair, as the rule is
// stated, and the combinations of a whole file at once, as the reader gives
// them.
enum class via { porPar, deUnaVez };

void combinarPor(via v, objNudo2d& n, const std::vector<combinacion>& combos)
{
    if (v == via::deUnaVez) {
        n.setCombos(combos);
        return;
    }
    for (const combinacion& c : combos) {
        for (const auto& [factor, caso] : c.pares) {
            n.setCombo(c.nombre, factor, caso);
        }
    }
}

// 1e17 + 1 rounds back to 1e17 (its doubles lie 16 apart): a sum of 1,
// 1e17 and -1e17 is 0 in that order and 1 in any order that adds the 1 last.
const double grande = 1e17;

}  // namespace

TEST(Nudo, UnNudoNuevoEstaLibreYSinResortes)
{
    objNudo2d n;
    EXPECT_EQ(n.getApoyo(), Eigen::Vector3i(0, 0, 0));
    EXPECT_EQ(n.getResorteX(), 0.0);
    EXPECT_EQ(n.getResorteY(), 0.0);
    EXPECT_EQ(n.getResorteGiro(), 0.0);
    EXPECT_EQ(n.getCantidadDeCombos(), 0);
    EXPECT_EQ(n.getCargasGlobales().size(), 0);
}

TEST(Nudo, CombosSinCargasCreanFilasDeCeros)
{
    objNudo2d n;
    combinar(n);
    ASSERT_EQ(n.getCantidadDeCombos(), 2);
    EXPECT_EQ(n.getNombreCombo(1), "C2");
    EXPECT_EQ(n.getNumeroDeCombo("C2"), 1);
    EXPECT_TRUE(n.getCargasGlobales().isZero());
    EXPECT_EQ(n.getCargasGlobales().rows(), 2);
}

TEST(Nudo, CombosSumanLasCargasFactorizadasDeCadaCaso)
{
    objNudo2d n = nudoConCargas();
    combinar(n);
    struct Caso {
        int c;
        double px, py, mz;
    };
    for (const Caso& k : {Caso{0, 12.0, -10.8, 2.4}, Caso{1, 10.0, -5.0, 2.0}}) {
        SCOPED_TRACE(k.c);
        EXPECT_NEAR(n.getPxCombo(k.c), k.px, 1e-12);
        EXPECT_NEAR(n.getPyCombo(k.c), k.py, 1e-12);
        EXPECT_NEAR(n.getMzCombo(k.c), k.mz, 1e-12);
    }
}

TEST(Nudo, LosCombosDeUnArchivoLlenanCadaFilaPorSuIndice)
{
    objNudo2d n = nudoConCargas();
    n.setCombos({{"C1", {{1.2, "D"}, {1.6, "L"}}}, {"C2", {{1.0, "D"}}}, {"C3", {{2.0, "NADA"}}}});
    ASSERT_EQ(n.getCantidadDeCombos(), 3);
    EXPECT_EQ(n.getNombreCombo(0), "C1");
    EXPECT_EQ(n.getNumeroDeCombo("C3"), 2);
    Eigen::MatrixXd esperadas(3, 3);
    esperadas << 12.0, -10.8, 2.4, 10.0, -5.0, 2.0, 0.0, 0.0, 0.0;
    EXPECT_TRUE(n.getCargasGlobales().isApprox(esperadas, 1e-12)) << n.getCargasGlobales();
}

// Rows of one case are summed in the order they were given, also when rows
// of other cases stand between them; the pairs of a combination in their
// order. Both roads give the same bits.
TEST(Nudo, LasCargasYLosParesSeSumanEnSuOrden)
{
    for (const via v : {via::porPar, via::deUnaVez}) {
        SCOPED_TRACE(v == via::porPar ? "por par" : "de una vez");
        objNudo2d n;
        n.setCargaPuntual("D", 1, 0, 0);
        n.setCargaPuntual("L", 5, 0, 0);
        n.setCargaPuntual("D", grande, 0, 0);
        n.setCargaPuntual("D", -grande, 0, 0);
        n.setCargaPuntual("A", 0, 0, 1);
        n.setCargaPuntual("B", 0, 0, grande);
        n.setCargaPuntual("C", 0, 0, -grande);
        combinarPor(v, n, {{"D", {{1.0, "D"}}}, {"ABC", {{1.0, "A"}, {1.0, "B"}, {1.0, "C"}}}});
        EXPECT_EQ(n.getPxCombo(0), 0.0);
        EXPECT_EQ(n.getMzCombo(1), 0.0);
    }
}

TEST(Nudo, UnNombreRepetidoSumaEnSuFila)
{
    objNudo2d n = nudoConCargas();
    combinar(n);
    n.setCombo("C1", 1.0, "D");
    ASSERT_EQ(n.getCantidadDeCombos(), 2);
    EXPECT_NEAR(n.getPxCombo(0), 22.0, 1e-12);
    EXPECT_NEAR(n.getPyCombo(0), -15.8, 1e-12);
}

TEST(Nudo, CasoDeCargaSeComparaExacto)
{
    objNudo2d n = nudoConCargas();
    n.setCombo("C1", 1.0, "d");
    EXPECT_EQ(n.getPxCombo(0), 0.0);
    EXPECT_EQ(n.getNumeroDeCombo("c1"), -1);
    EXPECT_EQ(n.getNumeroDeCombo("C1 "), -1);
    EXPECT_EQ(n.getNumeroDeCombo("X"), -1);
    EXPECT_EQ(n.getNumeroDeCombo("C1"), 0);
}

TEST(Nudo, UnaCargaPosteriorAlComboNoEntraEnEl)
{
    objNudo2d n;
    n.setCombo("C1", 1.0, "D");
    n.setCargaPuntual("D", 5, 0, 0);
    EXPECT_EQ(n.getPxCombo(0), 0.0);
}

TEST(Nudo, GradosDeLibertadDelIndiceInterno)
{
    objNudo2d n;
    n.setNumeroDeNudo(4);
    EXPECT_EQ(n.getGdl(), Eigen::Vector3i(12, 13, 14));
    n.setNumeroDeNudo(0);
    EXPECT_EQ(n.getGdl(), Eigen::Vector3i(0, 1, 2));
}

TEST(Nudo, ReglaDelResorte)
{
    objNudo2d n;
    n.setApoyo(0, 1, 0);
    n.setResorte(1000, 0, 0);
    n.setCombo("C1", 1.0, "D");
    Eigen::MatrixXd D(3, 1);
    D << 0.002, 0.0, 0.001;
    n.setDesplazamientos(D);
    Eigen::MatrixXd R(3, 1);
    R << 55.0, 7.0, -3.0;
    n.setReacciones(R);
    EXPECT_NEAR(n.getReaccionX(0), -2.0, 1e-12);
    EXPECT_EQ(n.getReaccionY(0), 7.0);
    EXPECT_EQ(n.getReaccionM(0), -3.0);
}

// A restrained direction reports the support's reaction, the spring's share
// (zero, the direction does not move) included; only the free rotation
// reports its spring's moment.
TEST(Nudo, ResorteEnDireccionRestringidaDaLaReaccionDelApoyo)
{
    objNudo2d n;
    n.setApoyo(1, 1, 0);
    n.setResorte(200, 500, 300);
    n.setCombo("C1", 1.0, "D");
    Eigen::MatrixXd D(3, 1);
    D << 0.0, 0.0, 0.01;
    n.setDesplazamientos(D);
    Eigen::MatrixXd R(3, 1);
    R << -7.0, 40.0, 99.0;
    n.setReacciones(R);
    EXPECT_EQ(n.getReaccionX(0), -7.0);
    EXPECT_EQ(n.getReaccionY(0), 40.0);
    EXPECT_NEAR(n.getReaccionM(0), -3.0, 1e-12);
}

TEST(Nudo, DesplazamientosConColumnasDeMenosAvisanUnaVez)
{
    objNudo2d n;
    n.setCombo("C1", 1.0, "D");
    n.setCombo("C2", 1.0, "D");
    Eigen::MatrixXd D(3, 1);
    D << 1.0, 2.0, 3.0;
    EXPECT_EQ(salidaDe([&] { n.setDesplazamientos(D); }),
              "La cantidad de combos de desplazamientos no es igual a la cantidad de combos en "
              "Ingreso de Datos\n");
    EXPECT_EQ(n.getDesplazamientoY(0), 2.0);
}

TEST(Nudo, IndicesFueraDeRangoNoLeenFueraDeLasMatrices)
{
    objNudo2d n;
    n.setCombo("C1", 1.0, "D");
    EXPECT_EQ(n.getPxCombo(5), 0.0);
    EXPECT_EQ(n.getPyCombo(-1), 0.0);
    EXPECT_EQ(n.getDesplazamientoX(0), 0.0);
    EXPECT_EQ(n.getReaccionM(3), 0.0);
    EXPECT_EQ(n.getNombreCombo(1), "");
}
