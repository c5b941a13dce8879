// The size of the analysis' dense matrices beside the memory that the
// program may still take.
#include "analysis/memoria.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

#include "analysis/solucionInterna.h"
#include "globales.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
// The standard library may have kept windows.h from defining min and max.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

const double sinLimite = std::numeric_limits<double>::infinity();
const double bytesPorCoeficiente = sizeof(double);

// The limits of cgroup v2 and of the memory controller of v1, and where
// that controller's hierarchy is mounted below the cgroup file system.
const char* const limiteV2 = "memory.max";
const char* const limiteV1 = "memory.limit_in_bytes";
const char* const jerarquiaMemoriaV1 = "/memory";
const char* const raizDeCgroups = "/sys/fs/cgroup";

// A number of bytes in the file; infinity for "max" or a file that is not
// there.
double limiteEn(const std::string& ruta)
{
    std::ifstream archivo(ruta);
    unsigned long long bytes = 0;
    return archivo >> bytes ? static_cast<double>(bytes) : sinLimite;
}

// The least limit of the cgroup at this path and of its ancestors up to the
// root: a limit set on an enclosing cgroup (a container's, a slice's) holds
// for it too.
double limiteDeLaRama(const std::string& directorio, std::string ruta, const char* archivo)
{
    if (!ruta.empty() && ruta.back() == '/') {
        ruta.pop_back();
    }
    double menor = limiteEn(directorio + ruta + "/" + archivo);
    while (!ruta.empty()) {
        const size_t barra = ruta.find_last_of('/');
        ruta.erase(barra == std::string::npos ? 0 : barra);
        menor = std::min(menor, limiteEn(directorio + ruta + "/" + archivo));
    }
    return menor;
}

bool tieneControladorDeMemoria(const std::string& controladores)
{
    std::istringstream lista(controladores);
    std::string controlador;
    while (std::getline(lista, controlador, ',')) {
        if (controlador == "memory") {
            return true;
        }
    }
    return false;
}

// Each line of /proc/self/cgroup is "id:controllers:path"; cgroup v2 has no
// controllers there.
double limiteDeLinea(const std::string& linea, const std::string& raiz)
{
    const size_t primero = linea.find(':');
    const size_t segundo = primero == std::string::npos ? primero : linea.find(':', primero + 1);
    if (segundo == std::string::npos) {
        return sinLimite;
    }
    const std::string controladores = linea.substr(primero + 1, segundo - primero - 1);
    const std::string ruta = linea.substr(segundo + 1);
    if (controladores.empty()) {
        return limiteDeLaRama(raiz, ruta, limiteV2);
    }
    if (tieneControladorDeMemoria(controladores)) {
        return limiteDeLaRama(raiz + jerarquiaMemoriaV1, ruta, limiteV1);
    }
    return sinLimite;
}

int libresDelModelo()
{
    int libres = 0;
    const int nudos = std::min(noNudos, static_cast<int>(nudo.size()));
    for (int n = 0; n < nudos; ++n) {
        const Eigen::Vector3i apoyo = nudo[n].getApoyo();
        for (int a = 0; a < 3; ++a) {
            libres += solucion::esLibre(apoyo(a)) ? 1 : 0;
        }
    }
    return libres;
}

// What the analysis globals hold now, which the next analysis frees before
// it allocates its own.
double bytesDelAnalisisAnterior()
{
    const Eigen::Index coeficientes = kEstructura.size() + kLL.size() + pL.size() + pCombo.size() +
                                      uLibres.size() + u.size() + reacciones.size();
    return bytesPorCoeficiente * static_cast<double>(coeficientes);
}

// The process's memory: its address space and what of it is resident.
struct usoDeMemoria {
    double espacio = 0.0;
    double residente = 0.0;
};

#ifdef _WIN32
// Windows refuses at allocation what it cannot give, which the analysis
// answers with the same line; only physical memory is checked before.
double memoriaFisica()
{
    MEMORYSTATUSEX estado{};
    estado.dwLength = sizeof estado;
    return GlobalMemoryStatusEx(&estado) ? static_cast<double>(estado.ullTotalPhys) : sinLimite;
}

usoDeMemoria usoDelProceso() { return {}; }

double limiteDeCgroupsDelProceso() { return sinLimite; }

double limiteDeEspacio() { return sinLimite; }
#else
double bytesPorPagina() { return static_cast<double>(sysconf(_SC_PAGESIZE)); }

double memoriaFisica()
{
    const long paginas = sysconf(_SC_PHYS_PAGES);
    return paginas > 0 ? static_cast<double>(paginas) * bytesPorPagina() : sinLimite;
}

// /proc/self/statm: the size of the address space and the resident pages;
// nothing where there is no /proc.
usoDeMemoria usoDelProceso()
{
    std::ifstream statm("/proc/self/statm");
    double espacio = 0.0, residente = 0.0;
    if (!(statm >> espacio >> residente)) {
        return {};
    }
    return {espacio * bytesPorPagina(), residente * bytesPorPagina()};
}

double limiteDeCgroupsDelProceso()
{
    std::ifstream archivo("/proc/self/cgroup");
    std::ostringstream cgroups;
    cgroups << archivo.rdbuf();
    return limiteDeCgroups(cgroups.str(), raizDeCgroups);
}

double limiteDeEspacio()
{
    rlimit limite{};
    if (getrlimit(RLIMIT_AS, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY) {
        return sinLimite;
    }
    return static_cast<double>(limite.rlim_cur);
}
#endif

}  // namespace

double bytesDeMatricesDensas(double gdl, double libres, double combos)
{
    const double cuadradas = gdl * gdl + 2.0 * libres * libres;
    const double porCombo = combos * (3.0 * gdl + 2.0 * libres);
    return bytesPorCoeficiente * (cuadradas + porCombo);
}

double limiteDeCgroups(const std::string& cgroups, const std::string& raiz)
{
    std::istringstream lineas(cgroups);
    std::string linea;
    double menor = sinLimite;
    while (std::getline(lineas, linea)) {
        menor = std::min(menor, limiteDeLinea(linea, raiz));
    }
    return menor;
}

double memoriaDisponible()
{
    const usoDeMemoria uso = usoDelProceso();
    const double liberable = bytesDelAnalisisAnterior();
    const double residente = std::max(0.0, uso.residente - liberable);
    const double espacio = std::max(0.0, uso.espacio - liberable);
    return std::min(
        {memoriaFisica() - residente, limiteDeCgroupsDelProceso() - residente, limiteDeEspacio() - espacio});
}

bool matricesCabenEn(double disponible)
{
    const double gdl = 3.0 * noNudos;
    if (bytesDeMatricesDensas(gdl, libresDelModelo(), noCombos) <= disponible) {
        return true;
    }
    avisarMemoriaInsuficiente();
    modeloAdmitido = false;
    return false;
}

void avisarMemoriaInsuficiente()
{
    std::cout << "No hay memoria suficiente para las matrices de la estructura" << solucion::noSeResuelve
              << std::endl;
}
