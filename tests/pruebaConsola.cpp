// Command console typed into the window: keys, command words, the
// combination-name prompt, the scale keys and the end of the program.
#include <GL/glut.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "globales.h"
#include "modeloPrueba.h"
#include "salidaPrueba.h"
#include "tecladoPrueba.h"
#include "ventanaPrueba.h"
#include "viewer/funcionPlot.h"
#include "viewer/interruptores.h"

namespace {

// A combination name that no node lists leaves this prompt; so do an empty line and a command word
// typed differently.
const std::string comboNoExiste = "el combo no existe. Ingrese Comando:";

// The state in which the window opens: supports shown, nothing else.
std::vector<int> flagsIniciales()
{
    std::vector<int> f(cantidadFlags, 0);
    f[flagPlotApoyos] = 1;
    return f;
}

// Each test starts with the window open, the modifiers chosen, the switches as the window opens,
// an empty command, no matched combination and one node listing four combinations. TearDown drops
// the node so no other test sees it.
class Consola : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The redraw request after every key needs a window.
        abrirVentanaPrueba();
        elegirModificadores();
        flags = flagsIniciales();
        dialogo = "Comando:";
        comando.clear();
        numeroComboCoincidente = -1;
        // The names are UTF-8, so AÑO is index 2 and COMBINACIÓN_1 index 3; keys typed in Latin-1
        // or with a dead key must come out as these same bytes.
        nudoConCombos({"C1", "C2", "A\xc3\x91O", "COMBINACI\xc3\x93N_1"});
    }
    void TearDown() override
    {
        nudo.clear();
        noNudos = noCombos = 0;
    }
};

// flagsCambiados lists only the slots whose final count differs from the opening state. Counts
// grow with each switching, odd shown and even hidden: plotApoyos going from 1 to 2 hides the
// supports.
struct Secuencia {
    const char* nombre;
    std::string teclas;
    std::vector<std::pair<int, int>> flagsCambiados;
    std::string dialogoFinal;
    std::string comandoFinal;
};

// In the keys '\r' runs the line and '\b' erases. Switching one result layer zeroes the others, so
// plotN then plotDef leaves axial at 0 and deformed at 1. At the prompt, combo is first looked up,
// fails with the no-such-combo message, and then reopens the prompt. Outside the prompt only exact
// command words act; anything else keeps the previous answer.
const std::vector<Secuencia> secuencias = {
    {"plotApoyos oculta los apoyos al abrir",
     "plotApoyos\r",
     {{flagPlotApoyos, 2}},
     "Graficacion de Apoyos Desactivada. Ingrese Comando:",
     ""},
    {"plotApoyos dos veces los vuelve a mostrar",
     "plotApoyos\rplotApoyos\r",
     {{flagPlotApoyos, 3}},
     "Graficacion de Apoyos Activada. Ingrese Comando:",
     ""},
    {"plotN y luego plotDef deja solo la deformada",
     "plotN\rplotDef\r",
     {{flagPlotDeformada, 1}},
     "Deformaciones Activadas. Ingrese Comando:",
     ""},
    {"plotN dos veces apaga las axiales",
     "plotN\rplotN\r",
     {{flagPlotAxial, 2}},
     "Fuerzas Axiales Desactivadas. Ingrese Comando:",
     ""},
    {"plotV", "plotV\r", {{flagPlotCortante, 1}}, "Fuerzas Cortantes Activadas. Ingrese Comando:", ""},
    {"plotM dos veces",
     "plotM\rplotM\r",
     {{flagPlotMomento, 2}},
     "Momentos Flectores Desactivados. Ingrese Comando:",
     ""},
    {"plotCarga",
     "plotCarga\r",
     {{flagPlotCarga, 1}},
     "Graficacion de Cargas Activada. Ingrese Comando:",
     ""},
    {"plotR apaga el momento",
     "plotM\rplotR\r",
     {{flagPlotReacciones, 1}},
     "Graficacion de Reacciones Activada. Ingrese Comando:",
     ""},
    {"cada capa de resultados apaga las demas",
     "plotDef\rplotN\rplotV\rplotM\rplotCarga\rplotR\rplotR\r",
     {{flagPlotReacciones, 2}},
     "Graficacion de Reacciones Desactivada. Ingrese Comando:",
     ""},
    {"las capas de texto son independientes",
     "tagNudos\rtagBarras\rsecciones\rplotM\r",
     {{flagTagNudos, 1}, {flagTagBarras, 1}, {flagSecciones, 1}, {flagPlotMomento, 1}},
     "Momentos Flectores Activados. Ingrese Comando:",
     ""},
    {"tagNudos dos veces", "tagNudos\rtagNudos\r", {{flagTagNudos, 2}}, "Ingrese Comando:", ""},
    {"noTags sin textos encendidos", "noTags\r", {}, "Ingrese Comando:", ""},
    {"noTags apaga los tres textos y nada mas",
     "tagNudos\rtagBarras\rsecciones\rplotDef\rnoTags\r",
     {{flagPlotDeformada, 1}},
     "Ingrese Comando:",
     ""},
    {"combo y un nombre activan el combo", "combo\rC2\r", {{flagCombo(1), 1}}, comboConmutado, ""},
    {"combo y el mismo nombre otra vez lo desactivan",
     "combo\rC2\rcombo\rC2\r",
     {{flagCombo(1), 2}},
     comboConmutado,
     ""},
    {"combo abre el aviso", "combo\r", {}, promptCombo, ""},
    {"una palabra de comando en el aviso corre como comando",
     "combo\rplotM\r",
     {{flagPlotMomento, 1}},
     "Momentos Flectores Activados. Ingrese Comando:",
     ""},
    {"combo en el aviso se busca y vuelve a pedir el nombre", "combo\rcombo\r", {}, promptCombo, ""},
    {"un nombre inexistente en el aviso", "combo\rC7\r", {}, comboNoExiste, ""},
    {"la linea vacia en el aviso se busca como nombre", "combo\r\r", {}, comboNoExiste, ""},
    {"otras mayusculas en el aviso se buscan como nombre", "combo\rplotm\r", {}, comboNoExiste, ""},
    {"un blanco delante en el aviso se busca como nombre", "combo\r plotM\r", {}, comboNoExiste, ""},
    {"otras mayusculas fuera del aviso no hacen nada", "PlotM\r", {}, "Comando:", ""},
    {"un blanco detras fuera del aviso no hace nada", "plotM \r", {}, "Comando:", ""},
    {"un nombre de combo fuera del aviso no hace nada", "C1\r", {}, "Comando:", ""},
    {"una linea desconocida deja la respuesta anterior",
     "plotM\rxyz\r\r",
     {{flagPlotMomento, 1}},
     "Momentos Flectores Activados. Ingrese Comando:",
     ""},
    {"retroceso borra el ultimo byte",
     "plotMx\b\r",
     {{flagPlotMomento, 1}},
     "Momentos Flectores Activados. Ingrese Comando:",
     ""},
    {"retroceso con el comando vacio no hace nada", "\b\bab", {}, "Comando:", "ab"},
    {"mas y menos nunca forman parte del comando",
     "plot+M-\r",
     {{flagPlotMomento, 1}},
     "Momentos Flectores Activados. Ingrese Comando:",
     ""},
    {"tabulador y suprimir se agregan como bytes", "a\tb\x7f", {}, "Comando:", "a\tb\x7f"},
    // The keyboard hands over Latin-1: Ñ is 0xd1, ó 0xf3.
    {"una letra Latin-1 entra en UTF-8", "A\xd1O a\xf3", {}, "Comando:", "A\xc3\x91O a\xc3\xb3"},
    {"retroceso borra la letra entera", "A\xd1\b", {}, "Comando:", "A"},
    {"un combo con eñe se conmuta tecleado", "combo\rA\xd1O\r", {{flagCombo(2), 1}}, comboConmutado, ""},
    // A dead key reaches the window as its accent, ´ 0xb4, before the vowel.
    {"la tecla muerta y la vocal forman la letra",
     "COMBINACI\xb4ON_1",
     {},
     "Comando:",
     "COMBINACI\xc3\x93N_1"},
    {"un combo con tilde se conmuta tecleado con la tecla muerta",
     "combo\rCOMBINACI\xb4ON_1\r",
     {{flagCombo(3), 1}},
     comboConmutado,
     ""},
    {"retroceso borra el acento que espera", "\xb4\xb4\bO", {}, "Comando:", "\xc2\xb4O"},
};

}  // namespace

// SetUp runs again for each sequence, so every one starts from the fixture's state; the expected
// switches are the opening ones with the listed changes.
TEST_F(Consola, SecuenciasDeTeclas)
{
    for (const Secuencia& s : secuencias) {
        SetUp();
        teclear(s.teclas);
        std::vector<int> esperados = flagsIniciales();
        for (const auto& cambio : s.flagsCambiados) {
            esperados[cambio.first] = cambio.second;
        }
        EXPECT_EQ(flags, esperados) << s.nombre;
        EXPECT_EQ(dialogo, s.dialogoFinal) << s.nombre;
        EXPECT_EQ(comando, s.comandoFinal) << s.nombre;
    }
}

// With a combination named combo, the lookup at the prompt switches combo 0 before the word
// reopens the prompt, and C2 then switches index 1.
TEST_F(Consola, UnComboLlamadoComboSeConmutaDesdeElAviso)
{
    nudoConCombos({"combo", "C2"});
    teclear("combo\rcombo\r");
    EXPECT_EQ(flags[flagCombo(0)], 1);
    EXPECT_EQ(dialogo, promptCombo);
    teclear("C2\r");
    EXPECT_EQ(flags[flagCombo(1)], 1);
    EXPECT_EQ(dialogo, comboConmutado);
    EXPECT_EQ(numeroComboCoincidente, 1);
}

// plotM runs as a command and changes the prompt, so no name is looked up and combination 0, named
// plotM, never switches.
TEST_F(Consola, UnComboConNombreDeComandoNuncaSeConmuta)
{
    nudoConCombos({"plotM"});
    teclear("combo\rplotM\r");
    EXPECT_EQ(flags[flagCombo(0)], 0);
    EXPECT_EQ(flags[flagPlotMomento], 1);
    EXPECT_EQ(numeroComboCoincidente, -1);
}

// With no node the lookup gives -1 at once, and no switch changes.
TEST_F(Consola, SinNudosElAvisoNoEncuentraCombos)
{
    nudo.clear();
    noNudos = 0;
    teclear("combo\rC1\r");
    EXPECT_EQ(dialogo, comboNoExiste);
    EXPECT_EQ(numeroComboCoincidente, -1);
    EXPECT_EQ(flags, flagsIniciales());
}

// 102 names, C0 to C101, each at its own index. C99 is the last one that switches; C100 is found
// but refused; C101 is refused too, and the switch vector keeps its size.
TEST_F(Consola, SoloLosCienPrimerosCombosSeConmutan)
{
    std::vector<std::string> nombres;
    for (int c = 0; c < 102; ++c) {
        nombres.push_back("C" + std::to_string(c));
    }
    nudoConCombos(nombres);
    teclear("combo\rC99\r");
    EXPECT_EQ(flags[flagCombo(99)], 1);
    EXPECT_EQ(dialogo, comboConmutado);
    teclear("combo\rC100\r");
    EXPECT_EQ(dialogo, "solo se pueden activar los 100 primeros combos. Ingrese Comando:");
    EXPECT_EQ(numeroComboCoincidente, 100);
    teclear("combo\rC101\r");
    EXPECT_EQ(flags.size(), static_cast<size_t>(cantidadFlags));
    std::vector<int> esperados = flagsIniciales();
    esperados[flagCombo(99)] = 1;
    EXPECT_EQ(flags, esperados);
}

namespace {

// capa is the keys typed first to show a layer; escalaCambiada is the one scale that should
// change, by factor, or nullptr where none should.
struct TeclaDeEscala {
    const char* nombre;
    int modificadores;
    unsigned char tecla;
    const char* capa;
    double* escalaCambiada;
    double factor;
};

struct EscalasIniciales {
    // Every scale that + and - can touch starts non-zero, since a zero scale times 1.1 is still
    // zero and would not show a change.
    double def = 100.0, n = 0.01, v = 0.1, m = 0.1, carga = 0.1, texto = 0.15, apoyo = 0.0;
    int decimales = 3;
};

void ponerEscalas(const EscalasIniciales& e)
{
    escalaDef = e.def;
    escalaN = e.n;
    escalaV = e.v;
    escalaM = e.m;
    escalaCarga = e.carga;
    escalaTexto = e.texto;
    escalaApoyo = e.apoyo;
    precision = e.decimales;
}

}  // namespace

// Modifiers are compared with shift for equality, so only shift alone sizes the text; shift with
// ctrl, alt, ctrl alone or no modifier goes to the result layer shown.
TEST_F(Consola, MasYMenosSegunModificadoresYCapa)
{
    const int shift = GLUT_ACTIVE_SHIFT, ctrl = GLUT_ACTIVE_CTRL, alt = GLUT_ACTIVE_ALT;
    const std::vector<TeclaDeEscala> casos = {
        {"shift solo agranda el texto", shift, '+', "plotM\r", &escalaTexto, 1.1},
        {"shift solo achica el texto", shift, '-', "plotM\r", &escalaTexto, 1 / 1.1},
        {"shift y ctrl van a la capa", shift | ctrl, '+', "plotM\r", &escalaM, 1.1},
        {"sin modificador va a la capa", 0, '+', "plotM\r", &escalaM, 1.1},
        {"alt va a la capa", alt, '-', "plotN\r", &escalaN, 1 / 1.1},
        {"deformada", 0, '-', "plotDef\r", &escalaDef, 1 / 1.1},
        {"cortante", ctrl, '+', "plotV\r", &escalaV, 1.1},
        {"cargas", 0, '+', "plotCarga\r", &escalaCarga, 1.1},
        {"sin capa de resultados nada cambia", 0, '+', "", nullptr, 1.0},
        {"las reacciones no tienen escala", 0, '+', "plotR\r", nullptr, 1.0},
        {"una capa apagada no cambia", 0, '+', "plotM\rplotM\r", nullptr, 1.0},
    };
    const EscalasIniciales iniciales;
    for (const TeclaDeEscala& caso : casos) {
        SetUp();
        ponerEscalas(iniciales);
        teclear(caso.capa);
        // These are the six scales before the key; each one that should not change must match
        // within 1e-12 of its own value.
        double antes[] = {escalaDef, escalaN, escalaV, escalaM, escalaCarga, escalaTexto};
        double* escalas[] = {&escalaDef, &escalaN, &escalaV, &escalaM, &escalaCarga, &escalaTexto};
        modificadoresElegidos = caso.modificadores;
        teclado(caso.tecla, 0, 0);
        for (int i = 0; i < 6; ++i) {
            const double esperado = escalas[i] == caso.escalaCambiada ? antes[i] * caso.factor : antes[i];
            EXPECT_NEAR(*escalas[i], esperado, 1e-12 * antes[i]) << caso.nombre << ", escala " << i;
        }
        EXPECT_EQ(escalaApoyo, iniciales.apoyo) << caso.nombre;
        EXPECT_EQ(precision, iniciales.decimales) << caso.nombre;
        // Neither + nor - ever enters the command.
        EXPECT_EQ(comando, "") << caso.nombre;
    }
}

// Two steps of 1.1 up and two down return to the start within 1e-15, for the layer scale and, with
// shift, for the text scale.
TEST_F(Consola, MasYLuegoMenosDevuelveLaEscala)
{
    ponerEscalas(EscalasIniciales());
    teclear("plotM\r++--");
    EXPECT_NEAR(escalaM, 0.1, 1e-15);
    modificadoresElegidos = GLUT_ACTIVE_SHIFT;
    teclear("+-");
    EXPECT_NEAR(escalaTexto, 0.15, 1e-15);
}

TEST_F(Consola, UnaEscalaNoSaleDelRangoDeLosReales)
{
    struct Caso {
        double inicial;
        char tecla;
        double esperada;
    };
    const double mayor = std::numeric_limits<double>::max();
    const double menor = std::numeric_limits<double>::min();
    // The largest double times 1.1 overflows to inf, and the smallest normal one divided by 1.1 is
    // subnormal. Neither result is normal, so the scale stays, while the step the other way is
    // taken.
    const Caso casos[] = {
        {mayor, '+', mayor},
        {mayor, '-', mayor / 1.1},
        {menor, '-', menor},
        {menor, '+', menor * 1.1},
    };
    for (const Caso& caso : casos) {
        SetUp();
        teclear("plotM\r");
        escalaM = caso.inicial;
        teclado(caso.tecla, 0, 0);
        EXPECT_EQ(escalaM, caso.esperada) << caso.inicial << " " << caso.tecla;
        // Then the same step is taken with shift, on the text scale.
        modificadoresElegidos = GLUT_ACTIVE_SHIFT;
        escalaTexto = caso.inicial;
        teclado(caso.tecla, 0, 0);
        EXPECT_EQ(escalaTexto, caso.esperada) << caso.inicial << " " << caso.tecla;
    }
}

// Only F5 reloads: every other special key prints nothing and leaves the prompt, the half-typed
// command and the one node as they were.
TEST_F(Consola, OtrasTeclasEspecialesNoHacenNada)
{
    teclear("combo\rpl");
    const std::string salida = salidaDe([] {
        for (int tecla :
             {GLUT_KEY_F1, GLUT_KEY_F4, GLUT_KEY_F6, GLUT_KEY_F12, GLUT_KEY_LEFT, GLUT_KEY_HOME}) {
            tecladoEspecial(tecla, 0, 0);
        }
    });
    EXPECT_EQ(salida, "");
    EXPECT_EQ(dialogo, promptCombo);
    EXPECT_EQ(comando, "pl");
    EXPECT_EQ(noNudos, 1);
    EXPECT_EQ(nudo.size(), 1u);
}

class ConsolaFin : public Consola {
protected:
    void SetUp() override
    {
        // The threadsafe style runs each death test in a newly started copy of the test program,
        // which runs this SetUp again before the statement.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        Consola::SetUp();
    }
};

TEST_F(ConsolaFin, EscTerminaConEstadoCero)
{
    EXPECT_EXIT(teclado(teclaEsc, 0, 0), testing::ExitedWithCode(0), "");
}

TEST_F(ConsolaFin, ExitYSalirTerminanConEstadoCero)
{
    EXPECT_EXIT(teclear("exit\r"), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(teclear("salir\r"), testing::ExitedWithCode(0), "");
    // The exit words are checked before anything else, even at the name prompt.
    EXPECT_EXIT(teclear("combo\rsalir\r"), testing::ExitedWithCode(0), "");
}

TEST_F(ConsolaFin, OtrasMayusculasNoTerminan)
{
    // Only the exact lowercase words end the program. A capital or a trailing blank makes a line
    // that does nothing, so the prompt stays as opened.
    teclear("Exit\rSALIR\rexit \r");
    EXPECT_EQ(dialogo, "Comando:");
}
