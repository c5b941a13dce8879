// Cost of a whole run on a solved-to-be frame, the solution and its report
// written to the disk, against the cost of the factorisation of the free
// block alone, at about 1,000 and 3,000 free degrees of freedom.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "analysis/funcionSolucionU.h"
#include "archivoPrueba.h"
#include "globales.h"
#include "porticoDeMedicion.h"
#include "report/funcionImprimirResultados.h"

namespace {

// The report goes to a temporary folder, on the disk that holds it.
void solucionYReporte(benchmark::State& estado)
{
    construirPortico(static_cast<int>(estado.range(0)));
    const TrabajoEnCarpetaTemporal carpeta;
    for (auto _ : estado) {
        funcionSolucionU();
        funcionImprimirResultados();
    }
    if (!modeloAnalizado || !std::filesystem::exists("resultados.txt")) {
        estado.SkipWithError("no se escribió el reporte");
        return;
    }
    estado.counters["gdlLibres"] = noLibres;
    estado.counters["bytesDelReporte"] = static_cast<double>(std::filesystem::file_size("resultados.txt"));
}

// Storeys giving 18 free degrees of freedom each: 1,008 and 3,006.
void tamanos(benchmark::internal::Benchmark* b) { b->Arg(56)->Arg(167)->Unit(benchmark::kMillisecond); }

}  // namespace

BENCHMARK(solucionYReporte)->Apply(tamanos);
BENCHMARK(soloFactorizacion)->Apply(tamanos);

BENCHMARK_MAIN();
