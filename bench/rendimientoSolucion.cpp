// Cost of the whole solution of rectangular plane frames against the cost of
// the factorisation of their free block alone, from about 100 to about 3,000
// free degrees of freedom.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/funcionSolucionU.h"
#include "globales.h"
#include "porticoDeMedicion.h"

namespace {

void solucionCompleta(benchmark::State& estado)
{
    construirPortico(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        funcionSolucionU();
        benchmark::DoNotOptimize(reacciones.data());
    }
    estado.counters["gdlLibres"] = noLibres;
}

// Storeys of a frame of about a thousand free degrees of freedom, for the
// cost of many combinations.
const int pisosConCombos = 56;

// The frame of 1,008 free degrees of freedom under n combinations, each
// its own mix of the two cases.
void muchosCombos(benchmark::State& estado)
{
    const int n = static_cast<int>(estado.range(0));
    std::vector<ParDeCombo> combos;
    for (int c = 0; c < n; ++c) {
        const std::string nombre = "C" + std::to_string(c);
        combos.push_back({nombre, 1.0 + c / static_cast<double>(n), "lateral"});
        combos.push_back({nombre, 1.0, "gravedad"});
    }
    construirPortico(pisosConCombos, combos);
    for (auto _ : estado) {
        funcionSolucionU();
        benchmark::DoNotOptimize(reacciones.data());
    }
    estado.counters["gdlLibres"] = noLibres;
}

// Storeys giving 18 free degrees of freedom each: 108 to 3,006.
const int pisos[] = {6, 17, 33, 67, 111, 167};

void tamanos(benchmark::internal::Benchmark* b)
{
    for (int s : pisos) {
        b->Arg(s);
    }
    b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(solucionCompleta)->Apply(tamanos);
BENCHMARK(soloFactorizacion)->Apply(tamanos);
BENCHMARK(muchosCombos)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
