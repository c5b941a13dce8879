// The report's value forms against the ones the report was written in
// before: a standard stream in its default state for numbers, and the
// linear-algebra library's stream operator for matrices; and the text
// handed on in pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <Eigen/Dense>

#include "report/textoDeReporte.h"

namespace {

template <typename T>
std::string segunFlujo(const T& valor)
{
    std::ostringstream flujo;
    flujo << valor;
    return flujo.str();
}

template <typename T>
std::string segunReporte(const T& valor)
{
    std::string recibido;
    TextoDeReporte texto([&recibido](std::string_view pieza) {
        recibido += pieza;
        return true;
    });
    texto << valor;
    EXPECT_TRUE(texto.volcar());
    return recibido;
}

constexpr double infinito = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The edges of %g at six significant digits: where fixed notation gives way
// to exponent notation, values that round across a power of ten, exact ties
// (rounded to even), the extremes of the type and the values that are no
// numbers.
const double limites[] = {0.0,
                          -0.0,
                          1.0,
                          -1.0,
                          0.1 + 0.2,
                          1.0 / 3.0,
                          0.0001,
                          0.000099999949999,
                          0.00009999995,
                          0.0000999999,
                          123.4567,
                          123456.5,
                          123457.5,
                          999999.4,
                          999999.5,
                          1e6,
                          2.5e-05,
                          1.5e7,
                          2.1e8,
                          -6.02214076e23,
                          1e100,
                          1e-100,
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::lowest(),
                          std::numeric_limits<double>::min(),
                          std::numeric_limits<double>::denorm_min(),
                          infinito,
                          -infinito,
                          nan,
                          -nan};

TEST(TextoDeReporte, RealesEnLosLimitesDeLaForma)
{
    for (const double v : limites) {
        EXPECT_EQ(segunReporte(v), segunFlujo(v)) << segunFlujo(v);
    }
}

// The value forms as %g defines them, written out.
TEST(TextoDeReporte, FormaFijaYExponencial)
{
    const std::pair<double, const char*> casos[] = {
        {0.0001, "0.0001"},  {123.4567, "123.457"}, {2.5e-05, "2.5e-05"}, {1.5e7, "1.5e+07"},
        {2.1e8, "2.1e+08"},  {-0.0, "-0"},          {123456.5, "123456"}, {123457.5, "123458"},
        {999999.5, "1e+06"}, {100000, "100000"},    {-12.5, "-12.5"},     {1e100, "1e+100"},
        {infinito, "inf"},   {-infinito, "-inf"},
    };
    for (const auto& [valor, esperado] : casos) {
        EXPECT_EQ(segunReporte(valor), esperado);
    }
}

// Random doubles of every bit pattern, and of every magnitude that a model
// may hold.
TEST(TextoDeReporte, RealesAlAzar)
{
    std::mt19937_64 generador(20261212);
    std::uniform_real_distribution<double> exponente(-30.0, 30.0);
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = generador();
        double cualquiera = 0;
        std::memcpy(&cualquiera, &bits, sizeof cualquiera);
        const double magnitud = std::pow(10.0, exponente(generador)) * (i % 2 == 0 ? 1 : -1);
        ASSERT_EQ(segunReporte(cualquiera), segunFlujo(cualquiera)) << bits;
        ASSERT_EQ(segunReporte(magnitud), segunFlujo(magnitud)) << magnitud;
    }
}

TEST(TextoDeReporte, Enteros)
{
    for (const int v :
         {0, 7, -1, 123456789, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        EXPECT_EQ(segunReporte(v), segunFlujo(v));
    }
}

// A matrix of these dimensions whose coefficients mix zeros of both signs,
// small and large magnitudes and the limits above.
Eigen::MatrixXd matrizAlAzar(Eigen::Index filas, Eigen::Index columnas, std::mt19937_64& generador)
{
    std::uniform_real_distribution<double> exponente(-8.0, 9.0);
    std::uniform_int_distribution<int> clase(0, 9);
    std::uniform_int_distribution<std::size_t> limite(0, std::size(limites) - 1);
    Eigen::MatrixXd m(filas, columnas);
    for (Eigen::Index j = 0; j < columnas; ++j) {
        for (Eigen::Index i = 0; i < filas; ++i) {
            const int c = clase(generador);
            m(i, j) = c < 4    ? 0.0
                      : c == 4 ? limites[limite(generador)]
                               : std::pow(10.0, exponente(generador));
            m(i, j) *= c % 2 == 0 ? 1 : -1;
        }
    }
    return m;
}

// Every coefficient aligned to the longest text of the whole matrix; a
// matrix without coefficients writes nothing.
TEST(TextoDeReporte, MatricesComoLasEscribeLaBiblioteca)
{
    std::mt19937_64 generador(7);
    const std::pair<Eigen::Index, Eigen::Index> formas[] = {{0, 0}, {0, 3}, {3, 0}, {1, 1},  {1, 6},
                                                            {6, 1}, {6, 6}, {7, 4}, {30, 30}};
    for (const auto& [filas, columnas] : formas) {
        for (int vez = 0; vez < 20; ++vez) {
            const Eigen::MatrixXd m = matrizAlAzar(filas, columnas, generador);
            ASSERT_EQ(segunReporte(m), segunFlujo(m)) << filas << " x " << columnas;
        }
    }
    const Eigen::MatrixXd ceros = Eigen::MatrixXd::Zero(3, 2);
    EXPECT_EQ(segunReporte(ceros), "0 0\n0 0\n0 0");
    EXPECT_EQ(segunReporte(Eigen::MatrixXd(0, 4)), "");
}

TEST(TextoDeReporte, MatricesDeEnteros)
{
    Eigen::MatrixXi gdl(1, 6);
    gdl << 7, 8, 9, 31, 32, 33;
    EXPECT_EQ(segunReporte(gdl), " 7  8  9 31 32 33");
    Eigen::MatrixXi m(3, 3);
    m << 0, -1, std::numeric_limits<int>::min(), 5, 12, 0, std::numeric_limits<int>::max(), -40, 3;
    EXPECT_EQ(segunReporte(m), segunFlujo(m));
}

// A matrix of several megabytes reaches the destination in several pieces
// that together are its text.
TEST(TextoDeReporte, TextoGrandeEnPiezas)
{
    std::mt19937_64 generador(3);
    const Eigen::MatrixXd m = matrizAlAzar(500, 500, generador);
    std::string recibido;
    int piezas = 0;
    TextoDeReporte texto([&](std::string_view pieza) {
        recibido += pieza;
        ++piezas;
        return true;
    });
    texto << "K:\n" << m << "\n";
    EXPECT_TRUE(texto.volcar());
    EXPECT_GT(piezas, 1);
    EXPECT_EQ(recibido, "K:\n" + segunFlujo(m) + "\n");
}

// Once the destination refuses a piece, the text is incomplete: nothing more
// is offered, and the end says so.
TEST(TextoDeReporte, PiezaRechazada)
{
    std::mt19937_64 generador(5);
    const Eigen::MatrixXd m = matrizAlAzar(500, 500, generador);
    int ofrecidas = 0;
    TextoDeReporte texto([&ofrecidas](std::string_view) {
        ++ofrecidas;
        return false;
    });
    texto << m << m;
    EXPECT_FALSE(texto.volcar());
    EXPECT_EQ(ofrecidas, 1);
}

}  // namespace
