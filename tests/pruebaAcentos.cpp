// The dead keys of a Spanish keyboard, which reach the viewer as characters
// of their own: ´ or ¨ then a vowel, ~ then n, compose into the letter.
#include <gtest/gtest.h>

#include <string>

#include "viewer/acentos.h"

namespace {

// The keys as the keyboard hands them over (Latin-1).
const std::string agudo = "\xb4";
const std::string dieresis = "\xa8";

// The text that these keys type.
std::string escribir(const std::string& teclas)
{
    std::string texto;
    unsigned char pendiente = 0;
    for (unsigned char tecla : teclas) {
        escribirTecla(texto, pendiente, tecla);
    }
    return texto;
}

// The accent's dead key before each of the keys.
std::string conAcento(const std::string& acento, const std::string& teclas)
{
    std::string resultado;
    for (char tecla : teclas) {
        resultado += acento + tecla;
    }
    return resultado;
}

}  // namespace

TEST(Acentos, LaTeclaMuertaYLaLetraFormanUnaLetra)
{
    struct Caso {
        const char* nombre;
        std::string teclas;
        std::string texto;
    };
    const Caso casos[] = {
        {"´ y O", "COMBINACI" + agudo + "ON_1", "COMBINACIÓN_1"},
        {"´ y cada vocal", conAcento(agudo, "aeiouAEIOU"), "áéíóúÁÉÍÓÚ"},
        {"¨ y cada vocal", conAcento(dieresis, "aeiouAEIOU"), "äëïöüÄËÏÖÜ"},
        {"~ y n", "A~NO a~no", "AÑO año"},
        {"un blanco deja el acento solo", conAcento(agudo, " ") + conAcento(dieresis, " ") + "~ ", "´¨~"},
        {"un blanco tras el acento no compone lo que sigue", agudo + " O", "´O"},
        {"otra letra o una cifra sigue al acento", agudo + "x~a" + dieresis + "n" + agudo + "1", "´x~a¨n´1"},
        {"otro acento sigue al primero y espera", agudo + agudo + "O", "´Ó"},
        {"el acento al final espera sin perderse", "A" + agudo, "A´"},
        {"una letra que ya trae su acento", "A\xd1O \xf3", "AÑO ó"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(escribir(c.teclas), c.texto) << c.nombre;
    }
}

// An accent waits only while it ends the text: once the text was emptied
// (a command run), the next vowel is a vowel.
TEST(Acentos, UnAcentoQueYaNoTerminaElTextoNoCompone)
{
    std::string texto = "\xc2\xb4";
    unsigned char pendiente = acentoAgudo;
    texto.clear();
    escribirTecla(texto, pendiente, 'O');
    EXPECT_EQ(texto, "O");
    EXPECT_EQ(pendiente, 0);
}

TEST(Acentos, SoloLasVocalesYLaEneSeComponen)
{
    EXPECT_EQ(letraCompuesta(acentoAgudo, 'o'), "ó");
    EXPECT_EQ(letraCompuesta(acentoDieresis, 'U'), "Ü");
    EXPECT_EQ(letraCompuesta(acentoTilde, 'N'), "Ñ");
    EXPECT_EQ(letraCompuesta(acentoAgudo, 'n'), "");
    EXPECT_EQ(letraCompuesta(acentoTilde, 'a'), "");
    EXPECT_EQ(letraCompuesta(acentoDieresis, 'y'), "");
    EXPECT_EQ(letraCompuesta('a', 'e'), "");
}
