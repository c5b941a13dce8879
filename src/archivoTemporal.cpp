// A file replaced whole or not at all through a new file beside it, with the
// steps that differ between Windows and the POSIX systems, and the guard
// that removes the new file when a signal ends the program.
#include "archivoTemporal.h"

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The new file is named after the old one, with a dot and a suffix of its
// own of these letters.
constexpr std::string_view caracteresDeSufijo =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int largoDeSufijo = 6;
// Names already taken are passed over; a folder that holds this many of them
// in a row takes no new file.
constexpr int intentosDeNombre = 100;

// A file that its owner made read-only, or that this user may not write,
// stays as it is, since the rename would replace it all the same. Root may
// write any file, so a file that grants writing to no one is kept for root as
// well. A link is no file of its own and is replaced, never followed.
#ifdef _WIN32
// The C runtime's mode for a test of writing; Windows names none.
constexpr int modoEscritura = 2;
bool puedeEscribir(const char* ruta) { return _access(ruta, modoEscritura) == 0; }
#else
bool puedeEscribir(const char* ruta) { return faccessat(AT_FDCWD, ruta, W_OK, AT_EACCESS) == 0; }
#endif

bool archivoProtegido(const char* ruta)
{
    std::error_code error;
    const fs::file_status estado = fs::symlink_status(ruta, error);
    if (error || !fs::is_regular_file(estado)) {
        return false;
    }
    const fs::perms escritura = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (estado.permissions() & escritura) == fs::perms::none || !puedeEscribir(ruta);
}

// The descriptor of a file created only where nothing, not even a link,
// holds its name yet, with the permissions an ordinary creation gives;
// negative when none was created. The file is written through it, so that
// what is written is always the file created here.
#ifdef _WIN32
// In text mode, as the lines of Windows text files end in CR LF.
int crearSiLibre(const char* ruta)
{
    return _open(ruta, _O_CREAT | _O_EXCL | _O_WRONLY | _O_TEXT | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

// The count of the C runtime's write is an unsigned int; a piece of text is
// about a megabyte.
long escribirParte(int descriptor, std::string_view texto)
{
    return _write(descriptor, texto.data(), static_cast<unsigned>(texto.size()));
}

bool cerrarDescriptor(int descriptor) { return _close(descriptor) == 0; }

// The standard library offers no step that sends a file or a folder to the
// disk on Windows: they are left to the system's cache.
bool bajarAlDisco(int) { return true; }

void bajarCarpetaAlDisco(const fs::path&) {}
#else
int crearSiLibre(const char* ruta) { return open(ruta, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666); }

long escribirParte(int descriptor, std::string_view texto)
{
    return write(descriptor, texto.data(), texto.size());
}

bool cerrarDescriptor(int descriptor) { return close(descriptor) == 0; }

// The written file down to the disk before it takes the name, so that a
// crash of the system right after the rename cannot leave an empty file.
bool bajarAlDisco(int descriptor) { return fsync(descriptor) == 0; }

// The rename down to the disk, so that after a crash of the system the name
// holds the new file. The new file is in place by then: a folder that cannot
// be synced (some file systems refuse it) leaves the rename to the system's
// cache.
void bajarCarpetaAlDisco(const fs::path& ruta)
{
    const fs::path carpeta = ruta.has_parent_path() ? ruta.parent_path() : fs::path(".");
    const int descriptor = open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        static_cast<void>(fsync(descriptor));
        close(descriptor);
    }
}
#endif

// The whole text, however few bytes each write takes; a write that a signal
// interrupts before it wrote anything is tried again.
bool escribirTodo(int descriptor, std::string_view texto)
{
    while (!texto.empty()) {
        const long escritos = escribirParte(descriptor, texto);
        if (escritos < 0 && errno == EINTR) {
            continue;
        }
        if (escritos <= 0) {
            return false;
        }
        texto.remove_prefix(static_cast<std::size_t>(escritos));
    }
    return true;
}

// The signals that end the program from outside: one of them while the new
// file is written must not leave it behind, and then ends the program as it
// would have. A signal the program was started to ignore stays ignored.
#ifdef _WIN32
// Windows has no hang-up; Ctrl+C and Ctrl+Break arrive on a thread of their
// own while the file is still open, and an open file cannot be removed
// there, so the signal is noted and raised again once the new file is in
// place or gone.
constexpr int senalesDeFin[] = {SIGTERM, SIGINT, SIGBREAK};
using Disposicion = void (*)(int);

std::atomic<int> senalRecibida{0};

void anotarSenal(int senal) { senalRecibida = senal; }

Disposicion leerYCapturar(int senal)
{
    const Disposicion anterior = std::signal(senal, anotarSenal);
    if (anterior != SIG_DFL) {
        std::signal(senal, anterior);
    }
    return anterior;
}

void restaurar(int senal, Disposicion anterior) { std::signal(senal, anterior); }

int crearYAnotar(const char* ruta) { return crearSiLibre(ruta); }

void olvidarTemporal() {}

// Once the new file is in place or gone, a signal noted meanwhile ends the
// program.
void cerrarGuardia()
{
    const int senal = senalRecibida.exchange(0);
    if (senal != 0) {
        std::raise(senal);
    }
}
#else
// Every signal whose default action ends the process and that a handler may
// catch, but the one for the file-size limit, which the program ignores so
// that a write past the limit just fails.
constexpr int senalesDeFin[] = {SIGTERM, SIGINT,  SIGHUP,    SIGQUIT, SIGUSR1, SIGUSR2,
                                SIGALRM, SIGPIPE, SIGVTALRM, SIGPROF, SIGXCPU};
using Disposicion = struct sigaction;

// The name of the new file while it exists, set once the name is finished,
// so that the handler calls nothing but unlink on a whole name.
std::atomic<const char*> temporalEnCurso{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free, "the handler reads the name");

// The disposition is back to the default on entry, and the signal stays
// blocked until the handler returns, so it then ends the program.
void borrarTemporalYTerminar(int senal)
{
    const char* temporal = temporalEnCurso;
    if (temporal != nullptr) {
        unlink(temporal);
    }
    raise(senal);
}

Disposicion leerYCapturar(int senal)
{
    Disposicion anterior{};
    sigaction(senal, nullptr, &anterior);
    if (anterior.sa_handler == SIG_DFL) {
        Disposicion captura{};
        captura.sa_handler = borrarTemporalYTerminar;
        sigemptyset(&captura.sa_mask);
        captura.sa_flags = SA_RESETHAND;
        sigaction(senal, &captura, nullptr);
    }
    return anterior;
}

void restaurar(int senal, const Disposicion& anterior) { sigaction(senal, &anterior, nullptr); }

// The ending signals wait while the file is made and its name noted, so that
// the handler knows every file made and no file of anyone else.
int crearYAnotar(const char* ruta)
{
    sigset_t senales;
    sigset_t anteriores;
    sigemptyset(&senales);
    for (const int senal : senalesDeFin) {
        sigaddset(&senales, senal);
    }
    pthread_sigmask(SIG_BLOCK, &senales, &anteriores);
    const int descriptor = crearSiLibre(ruta);
    if (descriptor >= 0) {
        temporalEnCurso = ruta;
    }
    pthread_sigmask(SIG_SETMASK, &anteriores, nullptr);
    return descriptor;
}

// Once the new file is in place or gone, its name is no longer removed.
void olvidarTemporal() { temporalEnCurso = nullptr; }

void cerrarGuardia() {}
#endif

constexpr std::size_t cantidadDeSenales = sizeof senalesDeFin / sizeof senalesDeFin[0];

// For its life, the ending signals remove the new file before they end the
// program.
class GuardiaDeSenales {
public:
    GuardiaDeSenales()
    {
        for (std::size_t i = 0; i < cantidadDeSenales; ++i) {
            anteriores[i] = leerYCapturar(senalesDeFin[i]);
        }
    }
    ~GuardiaDeSenales()
    {
        for (std::size_t i = 0; i < cantidadDeSenales; ++i) {
            restaurar(senalesDeFin[i], anteriores[i]);
        }
        cerrarGuardia();
    }
    GuardiaDeSenales(const GuardiaDeSenales&) = delete;
    GuardiaDeSenales& operator=(const GuardiaDeSenales&) = delete;

private:
    Disposicion anteriores[cantidadDeSenales];
};

// A new empty file beside the destination, so that the text is never
// written through a link or into a pipe; its name drawn at random, so that
// two programs in one folder never share it. Unless it took the
// destination's name, it is removed when the object goes.
class ArchivoTemporal {
public:
    explicit ArchivoTemporal(const char* ruta);
    ~ArchivoTemporal();
    ArchivoTemporal(const ArchivoTemporal&) = delete;
    ArchivoTemporal& operator=(const ArchivoTemporal&) = delete;

    bool creado() const { return descriptor >= 0; }
    bool escribir(std::string_view texto) const { return escribirTodo(descriptor, texto); }
    // Down to the disk, closed, and in the destination's place.
    bool reemplazar();

private:
    bool cerrar();

    fs::path destino;
    // Empty unless the file stands under it.
    std::string nombre;
    int descriptor = -1;
};

ArchivoTemporal::ArchivoTemporal(const char* ruta) : destino(ruta)
{
    static std::mt19937 generador{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letra(0, caracteresDeSufijo.size() - 1);
    for (int intento = 0; intento < intentosDeNombre && !creado(); ++intento) {
        nombre = std::string(ruta) + ".";
        for (int i = 0; i < largoDeSufijo; ++i) {
            nombre += caracteresDeSufijo[letra(generador)];
        }
        descriptor = crearYAnotar(nombre.c_str());
    }
    if (!creado()) {
        nombre.clear();
    }
}

// Removed before its name is forgotten, so that a signal in between finds
// it gone or removes it.
ArchivoTemporal::~ArchivoTemporal()
{
    cerrar();
    if (!nombre.empty()) {
        std::error_code error;
        fs::remove(nombre, error);
        olvidarTemporal();
    }
}

bool ArchivoTemporal::cerrar()
{
    if (!creado()) {
        return true;
    }
    const bool cerrado = cerrarDescriptor(descriptor);
    descriptor = -1;
    return cerrado;
}

// Windows renames no open file. The file system's rename replaces an older
// file on every system, where the C runtime's fails on Windows when the name
// is taken.
bool ArchivoTemporal::reemplazar()
{
    const bool enDisco = bajarAlDisco(descriptor);
    if (!cerrar() || !enDisco) {
        return false;
    }
    std::error_code error;
    fs::rename(nombre, destino, error);
    if (error) {
        return false;
    }
    olvidarTemporal();
    nombre.clear();
    bajarCarpetaAlDisco(destino);
    return true;
}

}  // namespace

bool escribirArchivoEntero(const char* ruta,
                           const std::function<bool(const EscrituraDeTexto&)>& escribirTexto)
{
    if (archivoProtegido(ruta)) {
        return false;
    }
    const GuardiaDeSenales guardia;
    ArchivoTemporal temporal(ruta);
    return temporal.creado() &&
           escribirTexto([&temporal](std::string_view texto) { return temporal.escribir(texto); }) &&
           temporal.reemplazar();
}
