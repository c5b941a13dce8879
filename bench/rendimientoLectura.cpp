// Cost of reading model files that grow in one direction at a time: blocks
// (1,000, 4,000 and 16,000), loads on one node and one member, load cases
// named by one combination, and combinations (4,000, 16,000 and 64,000
// each). The time per unit ("porUnidad", in seconds: per block, load, case or
// combination) stays the same within a shape when the reading is linear in
// the size of the file. scripts/medirLectura.sh checks it.
#include <benchmark/benchmark.h>

#include <string>

#include "archivoPrueba.h"
#include "globales.h"
#include "input/funcionLeerArchivo.h"
#include "salidaPrueba.h"

namespace {

const int luzVano = 4;

std::string numero(int n) { return " " + std::to_string(n); }

// A continuous beam of as many spans as blocks, fixed at its first node,
// with one section and self-weight; then one one-line block per span, by
// turns a point load on the span's end node and a distributed load on its
// member; and two combinations.
std::string modeloDeBloques(int bloques)
{
    std::string nudos = "nudos:";
    std::string barras = "barras:";
    std::string seccion = "seccionRectangular: VIGA 0.3 0.5 2.5e7 24";
    std::string cargas;
    for (int i = 1; i <= bloques + 1; ++i) {
        nudos += numero(i) + numero(luzVano * (i - 1)) + " 0\n";
    }
    for (int b = 1; b <= bloques; ++b) {
        barras += numero(b) + numero(b) + numero(b + 1) + "\n";
        seccion += numero(b);
        cargas += b % 2 != 0 ? "puntual: P 0 -10 0" + numero(b + 1) + "\n"
                             : "distribuidaLocal: Q 0 0 -5 -5" + numero(b) + "\n";
    }
    return nudos + barras + seccion + "\napoyo: 1 1 1 1\npesoPropio: PP\n" + cargas +
           "combo: U 1.2 PP 1.6 Q\ncombo: S 1 PP 1 P 1 Q\nprecision: 2\n";
}

// A cantilever of one member, node 1 fixed, with self-weight; the rest of
// each shape's file follows.
const std::string voladizo = "nudos: 1 0 0  2 4 0\nbarras: 1 1 2\n"
                             "seccionRectangular: VIGA 0.3 0.5 2.5e7 24 1\napoyo: 1 1 1 1\npesoPropio: PP\n";

// One point-load block that names the free node as many times as loads, and
// one distributed-load block that names the member as often: each listed
// number is one more load of the case.
std::string modeloDeCargas(int cargas)
{
    std::string puntual = "puntual: P 0 -10 0";
    std::string distribuida = "distribuidaLocal: Q 0 0 -5 -5";
    for (int i = 0; i < cargas; ++i) {
        puntual += " 2";
        distribuida += " 1";
    }
    return voladizo + puntual + "\n" + distribuida + "\ncombo: U 1.2 PP 1.6 P 1.6 Q\n";
}

// As many load cases, each a point load on the free node and a distributed
// load on the member, and one combination that names every one of them.
std::string modeloDeCasos(int casos)
{
    std::string cargas;
    std::string combo = "combo: U 1.2 PP";
    for (int k = 1; k <= casos; ++k) {
        const std::string caso = "C" + std::to_string(k);
        cargas += "puntual: " + caso + " 0 -1 0 2\ndistribuidaLocal: " + caso + " 0 0 -1 -1 1\n";
        combo += " 1.6 " + caso;
    }
    return voladizo + cargas + combo + "\n";
}

// Two load cases and as many combinations of them, each of its own name.
std::string modeloDeCombos(int combos)
{
    std::string texto = voladizo + "puntual: P 0 -10 0 2\ndistribuidaLocal: Q 0 0 -5 -5 1\n";
    for (int c = 1; c <= combos; ++c) {
        texto += "combo: U" + std::to_string(c) + " 1.2 PP 1.6 P " + numero(c % 3) + " Q\n";
    }
    return texto;
}

// Reads the file of the shape's size as the program does, and counts the
// time per unit of that size. Every reading after the first replaces the
// model of the one before, as F5 does.
template <std::string (*modelo)(int)>
void lectura(benchmark::State& estado, int barrasEsperadas)
{
    const int unidades = static_cast<int>(estado.range(0));
    nombreArchivo = archivoTemporal(modelo(unidades));
    for (auto _ : estado) {
        benchmark::DoNotOptimize(salidaDe(funcionLeerArchivo));
    }
    if (!modeloAdmitido || noBarras != barrasEsperadas) {
        estado.SkipWithError("el modelo no se leyó bien");
    }
    estado.counters["porUnidad"] = benchmark::Counter(
        unidades, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void lecturaDeBloques(benchmark::State& estado)
{
    lectura<modeloDeBloques>(estado, static_cast<int>(estado.range(0)));
}
void lecturaDeCargas(benchmark::State& estado) { lectura<modeloDeCargas>(estado, 1); }
void lecturaDeCasos(benchmark::State& estado) { lectura<modeloDeCasos>(estado, 1); }
void lecturaDeCombos(benchmark::State& estado) { lectura<modeloDeCombos>(estado, 1); }

}  // namespace

BENCHMARK(lecturaDeBloques)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(lecturaDeCargas)->Arg(4000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);
BENCHMARK(lecturaDeCasos)->Arg(4000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);
BENCHMARK(lecturaDeCombos)->Arg(4000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
