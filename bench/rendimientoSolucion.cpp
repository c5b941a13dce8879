// Cost of the whole solution of rectangular plane frames against the cost of
// the factorisation of their free block alone, from about 100 to about 3,000
// free degrees of freedom.
#include <benchmark/benchmark.h>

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

BENCHMARK_MAIN();
