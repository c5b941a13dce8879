// The combination rule that nodes and members share: loads are kept one row
// per load, each row tagged with its load case, and every combination owns one
// row that holds the factored sum of the loads it names.
#ifndef TRELVIK2D_REGLADECOMBOS_H
#define TRELVIK2D_REGLADECOMBOS_H

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <Eigen/Dense>

// One combination: its name and its (factor, load case) pairs, in order.
struct combinacion {
    std::string nombre;
    std::vector<std::pair<double, std::string>> pares;
};

// The most columns a load row has: a distributed load's four.
constexpr Eigen::Index columnasMaximasDeCarga = 4;

// The loads of one kind that an object holds, one row per load in the order
// given, each with its load case. The rows lie one after another in valores,
// so that a load is appended in constant time however many there are.
struct tablaDeCargas {
    Eigen::Index columnas;
    std::vector<std::string> casos;
    std::vector<double> valores;
};

// The load tables of an object, in the order in which a combination adds
// their sums.
using tablasDeCargas = std::vector<const tablaDeCargas*>;

// Appends one row of load case `caso`: the table's columns, from the values
// given, zeros where they fall short.
void agregarCarga(tablaDeCargas& tabla, std::string caso, std::initializer_list<double> fila);

// Position of a name in the list, or -1. Every name stands at most once.
int indiceDeNombre(const std::vector<std::string>& nombres, const std::string& nombre);

// One (factor, load case) pair of combination `nombreCombo`: factor times
// the sum of the rows of the case in every table (the tables' sums added in
// table order, rows summed in row order) is added to the combination's row,
// or becomes the new last row of a name new to the object. A case that no row
// bears adds zeros, so every combination named gets its row, loads or not.
void sumarAlCombo(std::vector<std::string>& nombresCombos, Eigen::MatrixXd& filasCombos,
                  std::string nombreCombo, double factor, const std::string& caso,
                  const tablasDeCargas& tablas);

// The combinations of a whole file, of distinct names, in place of the
// object's: row c is combination c, its pairs summed as sumarAlCombo sums
// them, one after another. Each object's loads are indexed by case once, so
// that a pair reads only the rows of its case.
void llenarCombos(std::vector<std::string>& nombresCombos, Eigen::MatrixXd& filasCombos,
                  const std::vector<combinacion>& combos, const tablasDeCargas& tablas);

#endif
