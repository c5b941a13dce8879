// The report's text in its value forms, gathered in memory and handed on in
// pieces: integers in decimal digits; reals as a standard stream writes them
// in its default state (six significant digits, fixed or exponent notation
// as %g chooses, no trailing zeros); matrices as the linear-algebra library
// writes them by default (every coefficient right-aligned to the longest
// coefficient text of the whole matrix, one blank between coefficients, a
// line break between rows and none after the last).
#ifndef TRELVIK2D_TEXTODEREPORTE_H
#define TRELVIK2D_TEXTODEREPORTE_H

#include <functional>
#include <string>
#include <string_view>

#include <Eigen/Dense>

class TextoDeReporte {
public:
    // Where each piece of text goes; false when it could not be taken.
    using Destino = std::function<bool(std::string_view)>;

    explicit TextoDeReporte(Destino destino);

    TextoDeReporte& operator<<(std::string_view literal);
    TextoDeReporte& operator<<(int valor);
    TextoDeReporte& operator<<(double valor);
    TextoDeReporte& operator<<(const Eigen::MatrixXd& matriz);
    TextoDeReporte& operator<<(const Eigen::MatrixXi& matriz);

    // Hands on the text still held; true when the destination took every
    // piece.
    bool volcar();

private:
    template <typename Escalar>
    void escribirValor(Escalar valor);
    template <typename Matriz>
    void escribirMatriz(const Matriz& matriz);
    void volcarSiLleno();

    Destino destino;
    std::string texto;
    bool completo = true;
};

#endif
