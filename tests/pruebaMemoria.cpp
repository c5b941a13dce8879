// Models and files too large for the memory: the dense matrices weighed
// before the analysis allocates them, the limits the program reads, and a
// file refused at start-up instead of ending the program.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "analysis/memoria.h"
#include "archivoPrueba.h"
#include "arranque.h"
#include "globales.h"
#include "modeloPrueba.h"
#include "salidaPrueba.h"

namespace {

// AddressSanitizer ends the program at an allocation of operator new that
// fails, where the standard one throws std::bad_alloc.
#if defined(__SANITIZE_ADDRESS__)
const bool newTerminaSinMemoria = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
const bool newTerminaSinMemoria = true;
#else
const bool newTerminaSinMemoria = false;
#endif
#else
const bool newTerminaSinMemoria = false;
#endif

const double MiB = 1024.0 * 1024.0;
const double GiB = 1024.0 * MiB;
const double sinLimite = std::numeric_limits<double>::infinity();
const std::string sinMemoria =
    "No hay memoria suficiente para las matrices de la estructura; no se resuelve la estructura\n";

// A chain of nodes along X, the first one fixed, with one combination.
void cadena(int nudos)
{
    vaciarModelo();
    for (int n = 0; n < nudos; ++n) {
        agregarNudo(n + 1, n, 0.0);
    }
    nudo[0].setApoyo(1, 1, 1);
    noCombos = 1;
}

// The address space that the process takes now, in bytes.
double espacioDelProceso()
{
    std::ifstream statm("/proc/self/statm");
    double paginas = 0.0;
    statm >> paginas;
    return paginas * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// For its life, the process may take only this much more address space than
// it holds now (ulimit -v).
class LimiteDeEspacio {
public:
    explicit LimiteDeEspacio(double margen)
    {
        getrlimit(RLIMIT_AS, &anterior);
        rlimit limitado = anterior;
        limitado.rlim_cur = static_cast<rlim_t>(espacioDelProceso() + margen);
        setrlimit(RLIMIT_AS, &limitado);
    }
    ~LimiteDeEspacio() { setrlimit(RLIMIT_AS, &anterior); }
    LimiteDeEspacio(const LimiteDeEspacio&) = delete;
    LimiteDeEspacio& operator=(const LimiteDeEspacio&) = delete;

private:
    rlimit anterior{};
};

void escribirLimite(const std::filesystem::path& carpeta, const std::string& archivo,
                    const std::string& valor)
{
    std::filesystem::create_directories(carpeta);
    escribirArchivo((carpeta / archivo).string(), valor + "\n");
}

}  // namespace

// Two nodes, the first fixed: 6 degrees of freedom, 3 free, 2 combinations.
// The stiffness 6 × 6, its free block and that block's factorisation 3 × 3
// each, the loads, displacements and reactions 6 × 2 each, the free loads
// and displacements 3 × 2 each: 102 doubles.
TEST(Memoria, LasMatricesDeUnModeloPequenoSeCuentanUnaAUna)
{
    cadena(2);
    noCombos = 2;
    const double bytes = 102 * sizeof(double);
    std::string salida = salidaDe([&] { EXPECT_TRUE(matricesCabenEn(bytes)); });
    EXPECT_EQ(salida, "");
    modeloAdmitido = true;
    salida = salidaDe([&] { EXPECT_FALSE(matricesCabenEn(bytes - 1)); });
    EXPECT_EQ(salida, sinMemoria);
    EXPECT_FALSE(modeloAdmitido);
}

// 4,000 nodes, 12,000 degrees of freedom: the stiffness alone is 12,000² ×
// 8 bytes = 1.15 GB, and the analysis holds three such matrices at once.
TEST(Memoria, UnaCadenaDeCuatroMilNudosNoCabeEnUnCgroupDeGigaYMedio)
{
    cadena(4000);
    modeloAdmitido = true;
    EXPECT_EQ(salidaDe([] { EXPECT_FALSE(matricesCabenEn(1.5 * GiB)); }), sinMemoria);
    EXPECT_FALSE(modeloAdmitido);
    modeloAdmitido = true;
    EXPECT_EQ(salidaDe([] { EXPECT_TRUE(matricesCabenEn(3.3 * GiB)); }), "");
    EXPECT_TRUE(modeloAdmitido);
    vaciarModelo();
}

TEST(Memoria, ElLimiteDeCgroupsVieneDelPropioYDeSusAntecesores)
{
    // A host's hierarchy, whose root cgroup has no limit, and a container's,
    // whose own cgroup it sees as the root.
    CarpetaTemporal anfitrion;
    CarpetaTemporal contenedor;
    const std::filesystem::path a = anfitrion.getRuta();
    const std::filesystem::path c = contenedor.getRuta();
    escribirLimite(a / "usuario" / "sesion", "memory.max", "1610612736");
    escribirLimite(a / "usuario", "memory.max", "max");
    escribirLimite(a / "sistema" / "servicio", "memory.max", "max");
    escribirLimite(a / "sistema", "memory.max", "1000000");
    escribirLimite(a / "memory" / "docker" / "abc", "memory.limit_in_bytes", "3000000");
    escribirLimite(a / "memory", "memory.limit_in_bytes", "9223372036854771712");
    escribirLimite(c, "memory.max", "2000000");
    escribirLimite(c / "memory", "memory.limit_in_bytes", "4000000");
    struct Caso {
        const char* nombre;
        const std::filesystem::path& raiz;
        std::string cgroups;
        double limite;
    };
    const Caso casos[] = {
        {"v2, el propio", a, "0::/usuario/sesion\n", 1610612736.0},
        {"v2, sin limite propio: el del antecesor", a, "0::/sistema/servicio\n", 1000000.0},
        {"v2, sin archivos ni limite arriba", a, "0::/otro\n", sinLimite},
        {"v2, la raiz de un contenedor", c, "0::/\n", 2000000.0},
        {"v1, el controlador de memoria", a, "12:cpu,cpuacct:/docker/abc\n4:memory:/docker/abc\n", 3000000.0},
        {"v1 con otros controladores", a, "5:cpuacct,memory:/docker/abc\n", 3000000.0},
        {"v1 y v2 a la vez: el menor", a, "4:memory:/docker/abc\n0::/sistema\n", 1000000.0},
        {"v1 sin limite", a, "4:memory:/\n", 9223372036854771712.0},
        {"v1 en un contenedor: el suyo, en la raiz", c, "4:memory:/docker/abc\n", 4000000.0},
        {"un controlador que no es de memoria", a, "3:memoryless:/docker/abc\n", sinLimite},
        {"lineas sin forma", a, "basura\n1:\n", sinLimite},
        {"nada", a, "", sinLimite},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(limiteDeCgroups(caso.cgroups, caso.raiz.string()), caso.limite) << caso.nombre;
    }
}

TEST(Memoria, LaMemoriaDisponibleSigueAlLimiteDeEspacio)
{
    vaciarModelo();
    const double libre = memoriaDisponible();
    EXPECT_GT(libre, 0.0);
    EXPECT_LE(libre, static_cast<double>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE));
    LimiteDeEspacio limite(256 * MiB);
    const double disponible = memoriaDisponible();
    EXPECT_LE(disponible, 256 * MiB);
    EXPECT_GT(disponible, 192 * MiB);
}

// The copy of the file cannot be allocated: the reading ends with its one
// line instead of the program, and no model is left.
TEST(Memoria, UnArchivoDemasiadoGrandeSeRechazaAlArrancar)
{
    if (newTerminaSinMemoria) {
        GTEST_SKIP() << "AddressSanitizer ends the program at a failed allocation";
    }
    TrabajoEnCarpetaTemporal trabajo;
    const std::string ruta = (trabajo.getRuta() / "grande.txt").string();
    std::ofstream(ruta).close();
    std::filesystem::resize_file(ruta, static_cast<std::uintmax_t>(GiB));
    cadena(3);
    modeloAdmitido = true;
    nombreArchivo = ruta;
    std::string salida;
    {
        LimiteDeEspacio limite(128 * MiB);
        salida = salidaDe(leerYAnalizarArchivo);
    }
    EXPECT_EQ(salida, "Error: el archivo de datos " + ruta + " es demasiado grande para la memoria\n");
    EXPECT_FALSE(modeloAdmitido);
    EXPECT_EQ(noNudos, 0);
    EXPECT_TRUE(nudo.empty());
    EXPECT_FALSE(std::filesystem::exists(trabajo.getRuta() / "resultados.txt"));
}
