#include "model/reglaDeCombos.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_map>

namespace {

// A load row or its factored sum, held in place, so that summing asks
// nothing of the heap.
using filaDeCarga = Eigen::Matrix<double, 1, Eigen::Dynamic, Eigen::RowMajor, 1, columnasMaximasDeCarga>;

// The rows of each load case of one table, in row order, as a chain: the
// first and last rows of the case, and from each row the next one of its
// case. Built once for a filling of the combinations, so that each pair reads
// only its own rows.
constexpr size_t sinFila = static_cast<size_t>(-1);

struct casosIndexados {
    const tablaDeCargas& tabla;
    std::unordered_map<std::string_view, std::pair<size_t, size_t>> primeraYUltima;
    std::vector<size_t> siguienteFila;
};

casosIndexados indexarCasos(const tablaDeCargas& tabla)
{
    casosIndexados indice{tabla, {}, std::vector<size_t>(tabla.casos.size(), sinFila)};
    for (size_t i = 0; i < tabla.casos.size(); ++i) {
        const auto [filas, primera] = indice.primeraYUltima.try_emplace(tabla.casos[i], i, i);
        if (!primera) {
            indice.siguienteFila[filas->second.second] = i;
            filas->second.second = i;
        }
    }
    return indice;
}

// Factor times the sum of the rows of the case, from zero, in row order.
filaDeCarga sumaDelCaso(const casosIndexados& indice, const std::string& caso, double factor)
{
    const Eigen::Index columnas = indice.tabla.columnas;
    filaDeCarga suma = filaDeCarga::Zero(columnas);
    const auto filas = indice.primeraYUltima.find(caso);
    const size_t desde = filas == indice.primeraYUltima.end() ? sinFila : filas->second.first;
    for (size_t i = desde; i != sinFila; i = indice.siguienteFila[i]) {
        suma += factor * Eigen::Map<const filaDeCarga>(indice.tabla.valores.data() + i * columnas, columnas);
    }
    return suma;
}

using tablasIndexadas = std::vector<casosIndexados>;

tablasIndexadas indexarTablas(const tablasDeCargas& tablas)
{
    tablasIndexadas indices;
    for (const tablaDeCargas* tabla : tablas) {
        indices.push_back(indexarCasos(*tabla));
    }
    return indices;
}

// What one (factor, case) pair adds: the sum of each table, added in table
// order.
filaDeCarga sumaDelPar(const tablasIndexadas& indices, double factor, const std::string& caso)
{
    filaDeCarga suma = sumaDelCaso(indices[0], caso, factor);
    for (size_t t = 1; t < indices.size(); ++t) {
        suma = suma + sumaDelCaso(indices[t], caso, factor);
    }
    return suma;
}

}  // namespace

void agregarCarga(tablaDeCargas& tabla, std::string caso, std::initializer_list<double> fila)
{
    const size_t columnas = static_cast<size_t>(tabla.columnas);
    const size_t inicio = tabla.valores.size();
    tabla.valores.resize(inicio + columnas, 0.0);
    std::copy_n(fila.begin(), std::min(columnas, fila.size()), tabla.valores.begin() + inicio);
    tabla.casos.push_back(std::move(caso));
}

int indiceDeNombre(const std::vector<std::string>& nombres, const std::string& nombre)
{
    const auto encontrado = std::find(nombres.begin(), nombres.end(), nombre);
    if (encontrado == nombres.end()) {
        return -1;
    }
    return static_cast<int>(std::distance(nombres.begin(), encontrado));
}

void sumarAlCombo(std::vector<std::string>& nombresCombos, Eigen::MatrixXd& filasCombos,
                  std::string nombreCombo, double factor, const std::string& caso,
                  const tablasDeCargas& tablas)
{
    const filaDeCarga suma = sumaDelPar(indexarTablas(tablas), factor, caso);
    const int existente = indiceDeNombre(nombresCombos, nombreCombo);
    if (existente >= 0) {
        filasCombos.row(existente) += suma;
        return;
    }
    const Eigen::Index nueva = filasCombos.rows();
    filasCombos.conservativeResize(nueva + 1, suma.size());
    filasCombos.row(nueva) = suma;
    nombresCombos.push_back(std::move(nombreCombo));
}

// The first pair writes the row and every later one adds into it, as one
// call of sumarAlCombo per pair would.
void llenarCombos(std::vector<std::string>& nombresCombos, Eigen::MatrixXd& filasCombos,
                  const std::vector<combinacion>& combos, const tablasDeCargas& tablas)
{
    const tablasIndexadas indices = indexarTablas(tablas);
    nombresCombos.clear();
    nombresCombos.reserve(combos.size());
    filasCombos.setZero(static_cast<Eigen::Index>(combos.size()), tablas.front()->columnas);
    for (size_t c = 0; c < combos.size(); ++c) {
        nombresCombos.push_back(combos[c].nombre);
        const Eigen::Index fila = static_cast<Eigen::Index>(c);
        bool primera = true;
        for (const auto& [factor, caso] : combos[c].pares) {
            const filaDeCarga suma = sumaDelPar(indices, factor, caso);
            if (primera) {
                filasCombos.row(fila) = suma;
            } else {
                filasCombos.row(fila) += suma;
            }
            primera = false;
        }
    }
}
