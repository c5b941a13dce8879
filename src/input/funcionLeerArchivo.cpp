#include "input/funcionLeerArchivo.h"

#include <algorithm>
#include <climits>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "globales.h"
#include "input/claseLeerArchivo.h"

namespace {

// A node or member table: its tag, the word for its numbers in messages and
// the map from user number to row. A table whose own reading reported a
// fault is not checked further against the other blocks: one fault, one line.
struct tablaNumerada {
    const char* etiqueta;
    const char* nombre;
    const char* articulo;
    std::map<int, int> puntero;
    bool leidaBien = true;
};

// The block that gave a node or member its support, spring, hinge or
// section, as a line names it, and the block it replaced there, if any.
struct dador {
    int bloque = 0;  // the blocks of a reading are counted from 1
    std::string nombre;
    std::vector<double> fijos;
    std::string numero;  // the node or member as the block names it
    std::string reemplazado;
};

// For each node or member (internal index) of one kind of block that a later
// block replaces, the block that gave it its values.
using dadores = std::map<int, dador>;

const char* const etiquetaNudos = "nudos:";
const char* const etiquetaBarras = "barras:";
// A row of either table: a number and two coordinates, or a number and two
// nodes.
constexpr size_t columnasDeTabla = 3;

// What one reading carries from step to step.
struct lectura {
    claseLeerArchivo archivo;
    tablaNumerada nudos{etiquetaNudos, "nudo", "el", {}};
    tablaNumerada barras{etiquetaBarras, "barra", "la", {}};
    std::vector<combinacion> combos;
    int noEtiquetasCombo = 0;
    std::vector<bool> barraConExtremos;
    std::vector<bool> barraConSeccion;
    std::set<std::pair<int, int>> nudosUnidos;  // the ends of each member, the lower index first
    std::set<std::string> casosDeCarga;         // named by a load block or by the self-weight
    std::set<std::string> nombres;              // every name field read: no tag among them
    int noBloques = 0;                          // list blocks read so far
    dadores apoyos;
    dadores resortes;
    dadores articulaciones;
    dadores secciones;
};

// Faults of the reading so far, the queries' and the reader's own.
int errores(const lectura& l) { return l.archivo.getNoErrores(); }

// A table is read wrong once a fault was reported since antes.
void marcarTabla(lectura& l, tablaNumerada& t, int antes)
{
    t.leidaBien = t.leidaBien && errores(l) == antes;
}

void anotarNombre(lectura& l, const std::string& nombre, bool esCaso)
{
    l.nombres.insert(nombre);
    if (esCaso) {
        l.casosDeCarga.insert(nombre);
    }
}

std::string texto(double valor)
{
    std::ostringstream salida;
    salida.precision(15);
    salida << valor;
    return salida.str();
}

// A node or member number as the user wrote it; -1 when it cannot be one.
int numeroUsuario(double valor)
{
    int numero = -1;
    return comoEntero(valor, numero) == valorEntero::valido && numero >= 0 ? numero : -1;
}

// A number that names a node or member, or a code, with a fraction: the
// whole number it was meant to be is no safer a guess than any other.
bool informarSiFraccion(lectura& l, double valor, const std::string& etiqueta)
{
    int entero = 0;
    if (comoEntero(valor, entero) != valorEntero::conFraccion) {
        return false;
    }
    l.archivo.informarError(valorNoEntero(texto(valor), etiqueta));
    return true;
}

// A table tag read with its count line; the table is given once.
Eigen::MatrixXd leerTabla(lectura& l, tablaNumerada& t, const char* lineaCuenta, int& cuenta)
{
    const int antes = errores(l);
    Eigen::MatrixXd tabla = l.archivo.getMatriz(t.etiqueta, static_cast<int>(columnasDeTabla));
    cuenta = static_cast<int>(tabla.rows());
    std::cout << lineaCuenta << cuenta << std::endl;
    const int veces = l.archivo.getNoEtiquetas(t.etiqueta);
    if (veces > 1) {
        l.archivo.informarError(std::string("la etiqueta ") + t.etiqueta + " aparece " +
                                std::to_string(veces) + " veces; la tabla se da una sola vez");
    }
    marcarTabla(l, t, antes);
    return tabla;
}

// Row j of the table bears the number of its first column.
void construirPuntero(lectura& l, tablaNumerada& t, const Eigen::MatrixXd& tabla)
{
    const int antes = errores(l);
    t.puntero.clear();
    for (Eigen::Index j = 0; j < tabla.rows(); ++j) {
        if (informarSiFraccion(l, tabla(j, 0), t.etiqueta)) {
            continue;
        }
        const int numero = numeroUsuario(tabla(j, 0));
        if (numero < 0) {
            l.archivo.informarError(std::string("número de ") + t.nombre + " no válido en la tabla " +
                                    t.etiqueta + " " + texto(tabla(j, 0)));
            continue;
        }
        if (t.puntero.count(numero) != 0) {
            l.archivo.informarError(std::string("el número de ") + t.nombre + " " + std::to_string(numero) +
                                    " se repite en la tabla " + t.etiqueta);
        }
        t.puntero[numero] = static_cast<int>(j);
    }
    marcarTabla(l, t, antes);
}

// Internal index of a number that a block names; -1 when it has a fraction
// or no row bears it, reported unless the table, or the one that names it
// (comprobar false), was read wrong.
int indiceDe(lectura& l, const tablaNumerada& t, double valor, const std::string& etiqueta,
             bool comprobar = true)
{
    if (comprobar && informarSiFraccion(l, valor, etiqueta)) {
        return -1;
    }
    const auto fila = t.puntero.find(numeroUsuario(valor));
    if (fila != t.puntero.end()) {
        return fila->second;
    }
    if (t.leidaBien && comprobar) {
        l.archivo.informarError("la etiqueta " + etiqueta + " nombra el número de " + t.nombre + " " +
                                texto(valor) + ", que no está en la tabla " + t.etiqueta);
    }
    return -1;
}

// Both tables with their count lines, then both maps. A table that stopped
// short has had its line: it is not called empty as well.
void leerTablas(lectura& l, Eigen::MatrixXd& tablaNudos, Eigen::MatrixXd& tablaBarras)
{
    tablaNudos = leerTabla(l, l.nudos, "lectura de nudos OK Num Nudos = ", noNudos);
    if (noNudos == 0 && l.nudos.leidaBien) {
        l.archivo.informarError(std::string("la tabla ") + l.nudos.etiqueta + " no tiene ningún nudo");
        l.nudos.leidaBien = false;
    }
    tablaBarras = leerTabla(l, l.barras, "lectura de barras OK Num Barras = ", noBarras);
    construirPuntero(l, l.nudos, tablaNudos);
    std::cout << "punteros de nudos internos OK" << std::endl;
    if (noBarras != 0) {
        construirPuntero(l, l.barras, tablaBarras);
        std::cout << "puntero de barras internas OK" << std::endl;
    }
}

void crearNudos(const Eigen::MatrixXd& tabla)
{
    nudo.assign(static_cast<size_t>(noNudos), objNudo2d());
    for (int m = 0; m < noNudos; ++m) {
        nudo[m].setNumeroNudoUsuario(numeroUsuario(tabla(m, 0)));
        nudo[m].setNumeroDeNudo(m);
        nudo[m].setCoordenadas(tabla(m, 1), tabla(m, 2));
    }
    std::cout << "transferencia de coord a nudos[i] OK" << std::endl;
}

struct bloqueLista {
    std::string nombre;
    std::vector<double> valores;
};

// What the name field of a list block names, if it has one.
enum class nombreBloque { ninguno, seccion, caso };

// A fixed field that takes only values above 0 (estricto) or not below 0.
struct limite {
    size_t campo;
    const char* nombre;
    bool estricto;
};

// A list block: fixed fields, then node or member numbers. A named block
// with fewer numbers than its fixed fields is a fault; an unnamed one
// (supports, springs, hinges) changes nothing, and says so. Blocks of codes
// take them only within [minimo, maximo], fields with a limit only values
// within it, and a block with a direction only one that is not (0, 0).
struct tipoBloque {
    const char* etiqueta;
    nombreBloque nombre;
    size_t noFijos;
    const char* codigosInvalidos = nullptr;
    int minimo = 0;
    int maximo = 0;
    std::vector<limite> limites = {};
    bool conDireccion = false;
};

// The direction (dx, dy) of a load given in global axes.
constexpr size_t campoDx = 2;
constexpr size_t campoDy = 3;

// One row per block kind, laid out as a table.
// clang-format off
const tipoBloque bloqueApoyo{"apoyo:", nombreBloque::ninguno, 3, "de apoyo fuera de rango", INT_MIN, INT_MAX};
const tipoBloque bloqueResorte{
    "resorte:", nombreBloque::ninguno, 3, nullptr, 0, 0,
    {{0, "la rigidez en X", false}, {1, "la rigidez en Y", false}, {2, "la rigidez al giro", false}}};
const tipoBloque bloquePuntual{"puntual:", nombreBloque::caso, 3};
const tipoBloque bloqueSeccionRectangular{"seccionRectangular:", nombreBloque::seccion, 4, nullptr, 0, 0,
                                          {{0, "b", true}, {1, "h", true}, {2, "E", true}}};
const tipoBloque bloqueSeccionGenerica{"seccionGenerica:", nombreBloque::seccion, 4, nullptr, 0, 0,
                                       {{0, "A", false}, {1, "I", false}, {2, "E", true}}};
const tipoBloque bloqueArticulacion{"articulacion:", nombreBloque::ninguno, 2,
                                    "de articulación distintos de 0 y 1", 0, 1};
const tipoBloque bloqueDistribuidaLocal{"distribuidaLocal:", nombreBloque::caso, 4};
const tipoBloque bloqueDistribuidaGlobal{"distribuidaGlobal:", nombreBloque::caso, 4, nullptr, 0, 0, {}, true};
// clang-format on
const tipoBloque* const bloques[] = {
    &bloqueApoyo,           &bloqueResorte,      &bloquePuntual,          &bloqueSeccionRectangular,
    &bloqueSeccionGenerica, &bloqueArticulacion, &bloqueDistribuidaLocal, &bloqueDistribuidaGlobal,
};
const char* const etiquetaPesoPropio = "pesoPropio:";
const char* const etiquetaCombo = "combo:";

bool conNombre(const tipoBloque& tipo) { return tipo.nombre != nombreBloque::ninguno; }

// "puntual: P", or "resorte:" for a block without a name.
std::string etiquetaYNombre(const bloqueLista& b, const tipoBloque& tipo)
{
    return conNombre(tipo) ? tipo.etiqueta + (" " + tokenVisible(b.nombre)) : tipo.etiqueta;
}

// "bloque puntual: P", or "bloque resorte:" for a block without a name.
std::string bloque(const bloqueLista& b, const tipoBloque& tipo)
{
    return "bloque " + etiquetaYNombre(b, tipo);
}

// " (nudo 3)", " (barras 1 2)": the numbers a block names, as written.
std::string destinos(const bloqueLista& b, const tipoBloque& tipo, const tablaNumerada& t)
{
    const size_t cuenta = b.valores.size() - tipo.noFijos;
    if (cuenta == 0) {
        return "";
    }
    std::string lista = std::string(" (") + t.nombre + (cuenta > 1 ? "s" : "");
    for (size_t i = tipo.noFijos; i < b.valores.size(); ++i) {
        lista += " " + texto(b.valores[i]);
    }
    return lista + ")";
}

bool codigosValidos(lectura& l, const bloqueLista& b, const tipoBloque& tipo)
{
    bool validos = true;
    std::string valores;
    for (size_t i = 0; i < tipo.noFijos; ++i) {
        if (informarSiFraccion(l, b.valores[i], tipo.etiqueta)) {
            return false;
        }
        int codigo = 0;
        validos = comoEntero(b.valores[i], codigo) == valorEntero::valido && codigo >= tipo.minimo &&
                  codigo <= tipo.maximo && validos;
        valores += " " + texto(b.valores[i]);
    }
    if (!validos) {
        l.archivo.informarError(std::string("códigos ") + tipo.codigosInvalidos + " en la etiqueta " +
                                tipo.etiqueta + valores);
    }
    return validos;
}

// The end of the line of a block that is read and changes nothing.
const char* const sinEfecto = "; no cambia nada";

// A block that stopped short names the value, if any, where its run
// stopped: a fault for a named block; for an unnamed one a spoilt number
// where a value was due is a fault, anything else a warning.
bool bloqueCompleto(lectura& l, const bloqueLista& b, const tipoBloque& tipo, const finDeCorrida& fin)
{
    if (b.valores.size() >= tipo.noFijos) {
        return true;
    }
    const std::string faltan = "faltan datos en el " + bloque(b, tipo) + (conNombre(tipo) ? ": " : " ") +
                               "tiene " + std::to_string(b.valores.size()) + " de sus " +
                               std::to_string(tipo.noFijos) + " números fijos" +
                               (fin.token.empty() ? "" : "; " + lecturaDetenidaEn(fin.token));
    if (conNombre(tipo)) {
        l.archivo.informarError(faltan);
    } else if (!l.archivo.informarCorridaCortada(tipo.etiqueta, fin, true)) {
        informarAdvertencia(faltan + sinEfecto);
    }
    return false;
}

// "apoyo: 1 1  4", meant as two codes for node 4, reads three codes and no
// node; "puntual: P 0 -10 0" gives its load to no node.
void avisarSinDestinos(const bloqueLista& b, const tipoBloque& tipo, const tablaNumerada& t)
{
    if (b.valores.size() > tipo.noFijos) {
        return;
    }
    informarAdvertencia("el " + bloque(b, tipo) + " tiene sus " + std::to_string(tipo.noFijos) +
                        " números fijos y ningún número de " + t.nombre + sinEfecto);
}

// The first value that no section or spring can have: a section named, a
// spring's nodes listed.
bool dentroDeLimites(lectura& l, const bloqueLista& b, const tipoBloque& tipo, const tablaNumerada& t)
{
    for (const limite& campo : tipo.limites) {
        const double valor = b.valores[campo.campo];
        if (campo.estricto ? valor > 0.0 : valor >= 0.0) {
            continue;
        }
        l.archivo.informarError("el valor " + texto(valor) + " de " + campo.nombre + " del " +
                                bloque(b, tipo) + (campo.estricto ? " no es mayor que 0" : " es negativo") +
                                (conNombre(tipo) ? "" : destinos(b, tipo, t)));
        return false;
    }
    return true;
}

bool direccionDefinida(lectura& l, const bloqueLista& b, const tipoBloque& tipo, const tablaNumerada& t)
{
    if (!tipo.conDireccion || b.valores[campoDx] != 0.0 || b.valores[campoDy] != 0.0) {
        return true;
    }
    l.archivo.informarError("la dirección (dx, dy) del " + bloque(b, tipo) + " es nula" +
                            destinos(b, tipo, t));
    return false;
}

bool bloqueValido(lectura& l, const bloqueLista& b, const tipoBloque& tipo, const tablaNumerada& t)
{
    return (tipo.codigosInvalidos == nullptr || codigosValidos(l, b, tipo)) &&
           dentroDeLimites(l, b, tipo, t) && direccionDefinida(l, b, tipo, t);
}

// "apoyo: 1 1 1" or "seccionGenerica: VIGA": the tag and the name, or the
// fixed numbers of a block without a name.
std::string nombreDeBloque(const bloqueLista& b, const tipoBloque& tipo)
{
    std::string nombre = etiquetaYNombre(b, tipo);
    for (size_t i = 0; i < tipo.noFijos && !conNombre(tipo); ++i) {
        nombre += " " + texto(b.valores[i]);
    }
    return nombre;
}

// Block bloque gives the node or member numero its values; a block that
// gives other values than an earlier one replaces it.
void anotarDador(dadores& d, int indice, int bloque, const bloqueLista& b, const tipoBloque& tipo,
                 double numero)
{
    dador nuevo{
        bloque, nombreDeBloque(b, tipo),
        std::vector<double>(b.valores.begin(), b.valores.begin() + static_cast<std::ptrdiff_t>(tipo.noFijos)),
        texto(numero), ""};
    const auto anterior = d.find(indice);
    if (anterior != d.end()) {
        const dador& a = anterior->second;
        const bool otrosValores = a.nombre != nuevo.nombre || a.fijos != nuevo.fijos;
        nuevo.reemplazado = a.bloque != bloque && otrosValores ? a.nombre : a.reemplazado;
    }
    d[indice] = std::move(nuevo);
}

// Once for each node or member: the block whose values it keeps and the one
// that block replaced.
void avisarReemplazos(const dadores& d, const tablaNumerada& t)
{
    for (const auto& [indice, a] : d) {
        if (!a.reemplazado.empty()) {
            informarAdvertencia("el bloque " + a.nombre + " reemplaza al bloque " + a.reemplazado + " en " +
                                t.articulo + " " + t.nombre + " " + a.numero);
        }
    }
}

// Calls aplicar(block, internal index) for every number the block names,
// and notes the block as the giver of each in reemplazables, when given;
// returns the number of blocks of the tag. A block with a value that did not
// convert, or cut by a spoilt number, has had its line: it is neither
// applied nor checked further. A block cut by a word is applied up to it.
template <class F>
int aplicarBloques(lectura& l, const tipoBloque& tipo, const tablaNumerada& t, F aplicar,
                   dadores* reemplazables = nullptr)
{
    const int cuenta = l.archivo.getNoEtiquetas(tipo.etiqueta);
    const int saltar = conNombre(tipo) ? 1 : 0;
    for (int k = 1; k <= cuenta; ++k) {
        bloqueLista b;
        if (conNombre(tipo)) {
            b.nombre = l.archivo.getString(tipo.etiqueta, k);
            anotarNombre(l, b.nombre, tipo.nombre == nombreBloque::caso);
        }
        const int antes = errores(l);
        b.valores = l.archivo.getMatrizEtiquetaRepetida(tipo.etiqueta, k, saltar);
        if (errores(l) != antes) {
            continue;
        }
        const finDeCorrida fin = l.archivo.getFinDeCorrida(tipo.etiqueta, k, saltar);
        if (!bloqueCompleto(l, b, tipo, fin)) {
            continue;
        }
        // Past the fixed numbers, a node or member number is due.
        const bool cortado = l.archivo.informarCorridaCortada(tipo.etiqueta, fin, true);
        if (errores(l) != antes || !bloqueValido(l, b, tipo, t)) {
            continue;
        }
        if (!cortado) {
            avisarSinDestinos(b, tipo, t);
        }
        const int bloque = ++l.noBloques;
        for (size_t i = tipo.noFijos; i < b.valores.size(); ++i) {
            const int indice = indiceDe(l, t, b.valores[i], tipo.etiqueta);
            if (indice < 0) {
                continue;
            }
            aplicar(b, indice);
            if (reemplazables != nullptr) {
                anotarDador(*reemplazables, indice, bloque, b, tipo, b.valores[i]);
            }
        }
    }
    return cuenta;
}

void imprimirSi(int cuenta, const char* linea)
{
    if (cuenta != 0) {
        std::cout << linea << std::endl;
    }
}

// Codes are whole numbers; the block test keeps them in the int range.
int codigo(const bloqueLista& b, size_t i) { return static_cast<int>(b.valores[i]); }

void leerApoyosYResortes(lectura& l)
{
    imprimirSi(
        aplicarBloques(
            l, bloqueApoyo, l.nudos,
            [](const bloqueLista& b, int n) { nudo[n].setApoyo(codigo(b, 0), codigo(b, 1), codigo(b, 2)); },
            &l.apoyos),
        "transferencia de apoyos a nudo[i] OK");
    avisarReemplazos(l.apoyos, l.nudos);
    imprimirSi(
        aplicarBloques(
            l, bloqueResorte, l.nudos,
            [](const bloqueLista& b, int n) { nudo[n].setResorte(b.valores[0], b.valores[1], b.valores[2]); },
            &l.resortes),
        "transferencia de resortes a nudo[i] OK");
    avisarReemplazos(l.resortes, l.nudos);
    imprimirSi(aplicarBloques(l, bloquePuntual, l.nudos,
                              [](const bloqueLista& b, int n) {
                                  nudo[n].setCargaPuntual(b.nombre, b.valores[0], b.valores[1], b.valores[2]);
                              }),
               "transferencia de cargas puntuales a nudo[i] OK");
}

// A block without pairs is no combination; a repeated name adds its pairs
// to the first block of that name; a factor without its case is dropped.
void leerCombos(lectura& l)
{
    l.combos.clear();
    std::unordered_map<std::string, size_t> posicionDelNombre;
    l.noEtiquetasCombo = l.archivo.getNoEtiquetas(etiquetaCombo);
    for (int k = 1; k <= l.noEtiquetasCombo; ++k) {
        const std::string nombre = l.archivo.getString(etiquetaCombo, k);
        const std::vector<double> factores = l.archivo.getFactoresEtiqueta(etiquetaCombo, k, 1);
        const std::vector<std::string> casos = l.archivo.getNombresDeFactores(etiquetaCombo, k, 1);
        anotarNombre(l, nombre, false);
        for (const std::string& caso : casos) {
            anotarNombre(l, caso, false);
        }
        const size_t noPares = std::min(factores.size(), casos.size());
        if (factores.size() > noPares) {
            l.archivo.informarError("al combo " + tokenVisible(nombre) +
                                    " le falta el caso de carga de su último factor " +
                                    texto(factores.back()));
        }
        if (nombre.empty()) {
            l.archivo.informarError("la etiqueta combo: al final del archivo no tiene nombre");
            continue;
        }
        if (noPares == 0) {
            l.archivo.informarError("el combo " + tokenVisible(nombre) +
                                    " no tiene ningún par de factor y caso de carga");
            continue;
        }
        const auto [posicion, nuevo] = posicionDelNombre.emplace(nombre, l.combos.size());
        if (nuevo) {
            l.combos.push_back(combinacion{nombre, {}});
        } else {
            l.archivo.informarError("el nombre de combo " + tokenVisible(nombre) + " se repite");
        }
        combinacion& combo = l.combos[posicion->second];
        for (size_t i = 0; i < noPares; ++i) {
            combo.pares.emplace_back(factores[i], casos[i]);
        }
    }
    noCombos = static_cast<int>(l.combos.size());
}

template <class T>
void transferirCombos(const lectura& l, std::vector<T>& objetos, const char* linea)
{
    for (T& objeto : objetos) {
        objeto.setCombos(l.combos);
    }
    imprimirSi(l.noEtiquetasCombo, linea);
}

// A member row of a table read wrong is not checked against the nodes. The
// length is the member's own: nodes closer than its rounding give 0 too.
void darExtremos(lectura& l, objBarra2d& b, const Eigen::MatrixXd& tabla, int r)
{
    const bool comprobar = l.barras.leidaBien;
    const int i = indiceDe(l, l.nudos, tabla(r, 1), l.barras.etiqueta, comprobar);
    const int f = indiceDe(l, l.nudos, tabla(r, 2), l.barras.etiqueta, comprobar);
    if (i >= 0) {
        b.setNudoInicio(i, nudo[i].getX(), nudo[i].getY());
    }
    if (f >= 0) {
        b.setNudoFinal(f, nudo[f].getX(), nudo[f].getY());
    }
    b.setNudoInicioUsuario(numeroUsuario(tabla(r, 1)));
    b.setNudoFinalUsuario(numeroUsuario(tabla(r, 2)));
    l.barraConExtremos[r] = i >= 0 && f >= 0;
    if (l.barraConExtremos[r]) {
        l.nudosUnidos.insert(std::minmax(i, f));
    }
    if (l.barraConExtremos[r] && comprobar && l.nudos.leidaBien && !(b.getLongitud() > 0.0)) {
        l.archivo.informarError("la barra " + texto(tabla(r, 0)) + " tiene longitud nula (nudos " +
                                texto(tabla(r, 1)) + " y " + texto(tabla(r, 2)) + ")");
    }
}

void leerBarras(lectura& l, const Eigen::MatrixXd& tabla)
{
    barra.assign(static_cast<size_t>(noBarras), objBarra2d());
    l.barraConExtremos.assign(barra.size(), false);
    l.barraConSeccion.assign(barra.size(), false);
    for (int r = 0; r < noBarras; ++r) {
        objBarra2d& b = barra[r];
        b.resetFlags();
        b.setNumeroBarraUsuario(numeroUsuario(tabla(r, 0)));
        b.setNumeroDeBarra(r);
        darExtremos(l, b, tabla, r);
    }
    std::cout << "transferencia de coord a barra[i] OK" << std::endl;
}

void leerSecciones(lectura& l, const tipoBloque& tipo, void (objBarra2d::*darSeccion)(double, double),
                   const char* linea)
{
    aplicarBloques(
        l, tipo, l.barras,
        [&](const bloqueLista& b, int m) {
            (barra[m].*darSeccion)(b.valores[0], b.valores[1]);
            barra[m].setModuloE(b.valores[2]);
            barra[m].setPesoEspecifico(b.valores[3]);
            barra[m].setNombreDeSeccion(b.nombre);
            l.barraConSeccion[m] = true;
        },
        &l.secciones);
    std::cout << linea << std::endl;
}

// A member that no section block names has no stiffness. The check waits for
// a sound member table and sound section blocks, so as to add no line to
// theirs.
void comprobarSecciones(lectura& l, int erroresAntes)
{
    if (!l.barras.leidaBien || errores(l) != erroresAntes) {
        return;
    }
    for (int m = 0; m < noBarras; ++m) {
        if (!l.barraConSeccion[m]) {
            l.archivo.informarError("la barra " + std::to_string(barra[m].getNoBarraUsuario()) +
                                    " no tiene sección; ningún bloque " + bloqueSeccionRectangular.etiqueta +
                                    " ni " + bloqueSeccionGenerica.etiqueta + " la nombra");
        }
    }
}

void leerArticulaciones(lectura& l)
{
    imprimirSi(aplicarBloques(
                   l, bloqueArticulacion, l.barras,
                   [](const bloqueLista& b, int m) { barra[m].setArticulacion(codigo(b, 0), codigo(b, 1)); },
                   &l.articulaciones),
               "transferencia de articulaciones a barra[i] OK");
    avisarReemplazos(l.articulaciones, l.barras);
}

// A member without its end nodes (reported) takes no load: it has no axes.
void leerDistribuidas(lectura& l, const tipoBloque& tipo,
                      void (objBarra2d::*cargar)(std::string, double, double, double, double),
                      const char* linea)
{
    imprimirSi(aplicarBloques(l, tipo, l.barras,
                              [&](const bloqueLista& b, int m) {
                                  const std::vector<double>& v = b.valores;
                                  if (l.barraConExtremos[m]) {
                                      (barra[m].*cargar)(b.nombre, v[0], v[1], v[2], v[3]);
                                  }
                              }),
               linea);
}

// Steps that need the member table: ends, then sections.
void leerBarrasYSecciones(lectura& l, const Eigen::MatrixXd& tablaBarras)
{
    if (noBarras == 0) {
        return;
    }
    leerBarras(l, tablaBarras);
    const int antes = errores(l);
    leerSecciones(l, bloqueSeccionRectangular, &objBarra2d::setSeccionRectangular,
                  "transferencia de secciones rect a barra[i] OK");
    leerSecciones(l, bloqueSeccionGenerica, &objBarra2d::setSeccionGenerica,
                  "transferencia de secciones gen a barra[i] OK");
    avisarReemplazos(l.secciones, l.barras);
    comprobarSecciones(l, antes);
}

bool esEtiquetaDelFormato(const std::string& token);

// The token after the tag names its case, unless the tag ends the file or
// another tag follows it at once.
bool nombraUnCaso(const std::string& token) { return !token.empty() && !esEtiquetaDelFormato(token); }

// Every case the tag names is a load case, also when the tag is repeated.
void leerPesoPropio(lectura& l)
{
    const int cuenta = l.archivo.getNoEtiquetas(etiquetaPesoPropio);
    std::vector<std::string> casos;
    for (int k = 1; k <= cuenta; ++k) {
        casos.push_back(l.archivo.getString(etiquetaPesoPropio, k));
        if (nombraUnCaso(casos.back())) {
            anotarNombre(l, casos.back(), true);
        }
    }
    const bool sinCaso = cuenta == 1 && !nombraUnCaso(casos[0]);
    if (sinCaso) {
        l.archivo.informarError(std::string("falta el caso de carga de la etiqueta ") + etiquetaPesoPropio);
    }
    if (cuenta == 0) {
        std::cout << "No se calculará el peso propio de la estructura" << std::endl;
    } else if (cuenta == 1) {
        for (size_t m = 0; m < barra.size() && !sinCaso; ++m) {
            if (l.barraConExtremos[m]) {
                barra[m].setPesoPropio(casos[0]);
            }
        }
        std::cout << "Lectura de pesoPropio ---> OK" << std::endl;
    } else {
        l.archivo.informarError("No usar la etiqueta *pesoPropio:* más de una vez", lineaDeError::sinPrefijo);
    }
}

// Two nodes at one point that no member joins stand apart in the analysis:
// two cantilevers where one beam was meant. Each node is paired with the
// first of the table at its point; a member that joins them has had its
// line. Nothing is said about tables read wrong.
void avisarNudosCoincidentes(const lectura& l)
{
    if (!l.nudos.leidaBien || !l.barras.leidaBien) {
        return;
    }
    std::map<std::pair<double, double>, int> primeroEnElPunto;
    for (int n = 0; n < noNudos; ++n) {
        const auto punto = std::make_pair(nudo[n].getX(), nudo[n].getY());
        const auto [primero, esElPrimero] = primeroEnElPunto.emplace(punto, n);
        if (esElPrimero || l.nudosUnidos.count({primero->second, n}) != 0) {
            continue;
        }
        informarAdvertencia("los nudos " + std::to_string(nudo[primero->second].getNoNudoUsuario()) + " y " +
                            std::to_string(nudo[n].getNoNudoUsuario()) + " están en el mismo punto (" +
                            texto(primero->first.first) + ", " + texto(primero->first.second) +
                            ") y ninguna barra los une");
    }
}

// A case that no load names is most likely misspelt: the combination would
// take nothing from it.
void avisarCasosSinCargas(const lectura& l)
{
    for (const combinacion& c : l.combos) {
        std::set<std::string> avisados;
        for (const auto& par : c.pares) {
            if (l.casosDeCarga.count(par.second) == 0 && avisados.insert(par.second).second) {
                informarAdvertencia("el combo " + tokenVisible(c.nombre) + " nombra el caso de carga " +
                                    tokenVisible(par.second) + ", que ninguna carga usa");
            }
        }
    }
}

struct ajuste {
    const char* etiqueta;
    double* real;
    int* entero;
    double porDefecto;
};

// In the order of their queries, so that missing-tag warnings keep it.
const ajuste ajustes[] = {
    {"escalaDeflexion:", &escalaDef, nullptr, 100.0},
    {"escalaM:", &escalaM, nullptr, 0.1},
    {"escalaV:", &escalaV, nullptr, 0.1},
    {"escalaN:", &escalaN, nullptr, 0.01},
    {"escalaTexto:", &escalaTexto, nullptr, 0.15},
    {"escalaApoyo:", &escalaApoyo, nullptr, 0.0},
    {"precision:", nullptr, &precision, 3},
    {"escalaCarga:", &escalaCarga, nullptr, 0.1},
};

// What follows a tag of the format: a name or not, and the fewest numbers
// its block holds (a row of a table, the fixed numbers of a list block, the
// first factor of a combination, the value of a setting).
struct formaDeBloque {
    bool conNombre = false;
    size_t numeros = 0;
};

// False for a token that is no tag of the format.
bool formaDe(std::string_view token, formaDeBloque& forma)
{
    for (const tipoBloque* b : bloques) {
        if (token == b->etiqueta) {
            forma = {conNombre(*b), b->noFijos};
            return true;
        }
    }
    for (const ajuste& a : ajustes) {
        if (token == a.etiqueta) {
            forma = {false, 1};
            return true;
        }
    }
    if (token == etiquetaNudos || token == etiquetaBarras) {
        forma = {false, columnasDeTabla};
    } else if (token == etiquetaCombo) {
        forma = {true, 1};
    } else if (token == etiquetaPesoPropio) {
        forma = {true, 0};
    } else {
        return false;
    }
    return true;
}

bool esEtiquetaDelFormato(const std::string& token)
{
    formaDeBloque forma;
    return formaDe(token, forma);
}

// A token that ends in ':', opens numbers and is neither a tag nor a name
// read is most likely a misspelt tag, whose block no query reads; words of
// free text between blocks pass.
void avisarEtiquetasAjenas(lectura& l)
{
    for (const std::string& token : l.archivo.getEtiquetasConDatos()) {
        if (!esEtiquetaDelFormato(token) && l.nombres.count(token) == 0) {
            informarAdvertencia("la etiqueta " + tokenVisible(token) + " no es del formato y se ignora");
        }
    }
}

// The tag of the format that a word without a colon is, but for its colon
// ("puntual"), or that a word begins with, glued to its first field
// ("apoyo:0"); empty for any other word.
std::string etiquetaEnLaPalabra(std::string_view palabra)
{
    // Every tag of the format begins with a small letter; a number never
    // does, and numbers are most of the tokens.
    if (palabra.empty() || palabra[0] < 'a' || palabra[0] > 'z') {
        return "";
    }
    const size_t dosPuntos = palabra.find(':');
    if (dosPuntos == std::string_view::npos) {
        const std::string etiqueta = std::string(palabra) + ":";
        return esEtiquetaDelFormato(etiqueta) ? etiqueta : "";
    }
    const std::string etiqueta(palabra.substr(0, dosPuntos + 1));
    const bool pegada = dosPuntos + 1 < palabra.size() && palabra.back() != ':';
    return pegada && esEtiquetaDelFormato(etiqueta) ? etiqueta : "";
}

// Such a word followed by its tag's numbers, after a name where the tag
// takes one, is most likely the tag mistyped: no query reads its block. A
// word glued to a tag holds its first field. Prose that names nodes or
// members ("los nudos 3 y 4") is seldom followed by as many numbers. A word
// that a line has named already, or that is a name read, passes.
void avisarEtiquetasMalEscritas(lectura& l)
{
    std::set<std::string> avisadas;
    for (const palabraConDatos& p :
         l.archivo.getPalabrasConDatos([](std::string_view t) { return !etiquetaEnLaPalabra(t).empty(); })) {
        const std::string etiqueta = etiquetaEnLaPalabra(p.palabra);
        formaDeBloque forma;
        formaDe(etiqueta, forma);
        const bool pegada = p.palabra.size() > etiqueta.size();
        const bool nombreAparte = forma.conNombre && !pegada;
        const size_t numeros = nombreAparte ? p.numerosTrasNombre : p.numeros;
        const size_t campoPegado = pegada && !forma.conNombre ? 1 : 0;
        const size_t necesarios = std::max<size_t>(forma.numeros - std::min(forma.numeros, campoPegado), 1);
        if (numeros < necesarios || l.archivo.interrumpioUnaCorrida(p.palabra) ||
            l.nombres.count(p.palabra) != 0 || !avisadas.insert(p.palabra).second) {
            continue;
        }
        const char* const falta =
            pegada ? "le falta un espacio tras los dos puntos" : "le faltan los dos puntos";
        informarAdvertencia("la palabra " + tokenVisible(p.palabra) + " no es la etiqueta " + etiqueta +
                            " (" + falta + ") y su bloque se ignora");
    }
}

void ponerAjustesPorDefecto()
{
    for (const ajuste& a : ajustes) {
        if (a.entero != nullptr) {
            *a.entero = static_cast<int>(a.porDefecto);
        } else {
            *a.real = a.porDefecto;
        }
    }
}

// A display tag's value is taken only when its rule accepts it: a real
// above 0, a precision other than -1.
void leerAjustes(lectura& l)
{
    ponerAjustesPorDefecto();
    for (const ajuste& a : ajustes) {
        if (a.entero != nullptr) {
            const int valor = l.archivo.getEntero(a.etiqueta);
            *a.entero = valor != -1 ? valor : *a.entero;
        } else {
            const double valor = l.archivo.getReal(a.etiqueta);
            *a.real = valor > 0.0 ? valor : *a.real;
        }
    }
}

}  // namespace

void funcionLeerArchivo()
{
    modeloAnalizado = false;
    modeloAdmitido = false;
    lectura l;
    l.archivo.setNombreArchivo(nombreArchivo);
    noNudos = noBarras = noCombos = 0;
    nudo.clear();
    barra.clear();
    if (!l.archivo.archivoLegible()) {
        ponerAjustesPorDefecto();
        return;
    }
    Eigen::MatrixXd tablaNudos;
    Eigen::MatrixXd tablaBarras;
    leerTablas(l, tablaNudos, tablaBarras);
    crearNudos(tablaNudos);
    leerApoyosYResortes(l);
    leerCombos(l);
    transferirCombos(l, nudo, "transferencia de combos a nudo[i] OK");
    leerBarrasYSecciones(l, tablaBarras);
    leerArticulaciones(l);
    leerDistribuidas(l, bloqueDistribuidaLocal, &objBarra2d::setCargaLocal,
                     "transferencia de cargas Locales a barra[i] OK");
    leerDistribuidas(l, bloqueDistribuidaGlobal, &objBarra2d::setCargaGlobal,
                     "transferencia de cargas globales a barra[i] OK");
    leerPesoPropio(l);
    transferirCombos(l, barra, "transferencia de combos a barra[i] OK");
    avisarNudosCoincidentes(l);
    avisarCasosSinCargas(l);
    avisarEtiquetasAjenas(l);
    avisarEtiquetasMalEscritas(l);
    leerAjustes(l);
    modeloAdmitido = l.archivo.getLecturaSinErrores();
}
