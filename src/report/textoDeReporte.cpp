// The value forms of the report written with the standard conversion to
// characters, which gives the text of %g without the cost of a stream for
// every number.
#include "report/textoDeReporte.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <sstream>
#include <utility>

namespace {

// The precision of a standard stream in its default state.
constexpr int cifrasSignificativas = 6;
// Room for the longest text of either form: a sign, six digits, the point
// and an exponent of three digits with its sign fill 13 characters.
constexpr std::ptrdiff_t largoMaximoDeNumero = 32;
// The text is handed on once it holds this much: few writes, and little
// memory even for a structure matrix of hundreds of megabytes.
constexpr std::size_t tamanoDePieza = std::size_t{1} << 20;

// %g at the stream's precision, as the stream's default format is defined.
// Most coefficients of a structure matrix are zeros, whose text needs no
// conversion. The C runtime of Windows writes a NaN without its sign, where
// the conversion writes one: a NaN goes through a stream, as it always did.
char* escribirNumero(char* inicio, double valor)
{
    if (valor == 0 && !std::signbit(valor)) {
        *inicio = '0';
        return inicio + 1;
    }
    if (std::isnan(valor)) {
        std::ostringstream flujo;
        flujo << valor;
        const std::string nan = flujo.str();
        return std::copy(nan.begin(), nan.end(), inicio);
    }
    return std::to_chars(inicio, inicio + largoMaximoDeNumero, valor, std::chars_format::general,
                         cifrasSignificativas)
        .ptr;
}

char* escribirNumero(char* inicio, int valor)
{
    return std::to_chars(inicio, inicio + largoMaximoDeNumero, valor).ptr;
}

template <typename Escalar>
std::size_t largoDe(Escalar valor)
{
    char numero[largoMaximoDeNumero];
    return static_cast<std::size_t>(escribirNumero(numero, valor) - numero);
}

// The longest coefficient text of the whole matrix, read in the order of
// its storage.
template <typename Matriz>
std::size_t anchoDeColumna(const Matriz& matriz)
{
    std::size_t ancho = 0;
    for (Eigen::Index j = 0; j < matriz.cols(); ++j) {
        for (Eigen::Index i = 0; i < matriz.rows(); ++i) {
            ancho = std::max(ancho, largoDe(matriz(i, j)));
        }
    }
    return ancho;
}

// A row of the matrix: blanks first, then each coefficient's text copied
// right-aligned into its column of `ancho` characters, the columns one
// blank apart.
template <typename Matriz>
void escribirFila(char* fila, const Matriz& matriz, Eigen::Index i, std::size_t ancho)
{
    char numero[largoMaximoDeNumero];
    for (Eigen::Index j = 0; j < matriz.cols(); ++j) {
        const std::size_t largo = static_cast<std::size_t>(escribirNumero(numero, matriz(i, j)) - numero);
        std::memcpy(fila + ancho - largo, numero, largo);
        fila += ancho + 1;
    }
}

}  // namespace

TextoDeReporte::TextoDeReporte(Destino destino) : destino(std::move(destino)) {}

TextoDeReporte& TextoDeReporte::operator<<(std::string_view literal)
{
    texto += literal;
    volcarSiLleno();
    return *this;
}

TextoDeReporte& TextoDeReporte::operator<<(int valor)
{
    escribirValor(valor);
    return *this;
}

TextoDeReporte& TextoDeReporte::operator<<(double valor)
{
    escribirValor(valor);
    return *this;
}

template <typename Escalar>
void TextoDeReporte::escribirValor(Escalar valor)
{
    char numero[largoMaximoDeNumero];
    texto.append(numero, escribirNumero(numero, valor));
}

TextoDeReporte& TextoDeReporte::operator<<(const Eigen::MatrixXd& matriz)
{
    escribirMatriz(matriz);
    return *this;
}

TextoDeReporte& TextoDeReporte::operator<<(const Eigen::MatrixXi& matriz)
{
    escribirMatriz(matriz);
    return *this;
}

// A matrix without coefficients writes nothing, not even a line break.
template <typename Matriz>
void TextoDeReporte::escribirMatriz(const Matriz& matriz)
{
    if (matriz.size() == 0) {
        return;
    }
    const std::size_t ancho = anchoDeColumna(matriz);
    const std::size_t largoDeFila = static_cast<std::size_t>(matriz.cols()) * (ancho + 1) - 1;
    for (Eigen::Index i = 0; i < matriz.rows(); ++i) {
        if (i > 0) {
            texto += '\n';
        }
        const std::size_t inicio = texto.size();
        texto.resize(inicio + largoDeFila, ' ');
        escribirFila(texto.data() + inicio, matriz, i, ancho);
        volcarSiLleno();
    }
}

void TextoDeReporte::volcarSiLleno()
{
    if (texto.size() >= tamanoDePieza) {
        volcar();
    }
}

// Once a piece is refused the rest is not offered: the text is already
// incomplete.
bool TextoDeReporte::volcar()
{
    if (completo && !texto.empty()) {
        completo = destino(texto);
    }
    texto.clear();
    return completo;
}
