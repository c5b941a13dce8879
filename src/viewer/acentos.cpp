/*
 * Composes the command typed into the window from Latin-1 keys. A dead key's accent is appended at
 * once in UTF-8 and remembered in the caller's pendiente. The next key either replaces that accent
 * with the letter the table gives, is swallowed when it is a blank, or is appended after it.
 * letraCompuesta only searches the table; escribirTecla keeps the text and pendiente in step.
 */
#include "viewer/acentos.h"

#include <utility>

#include "textoUtf8.h"

namespace {

struct Composicion {
    unsigned char muerta;
    unsigned char tecla;
    const char* letra;
};

const Composicion composiciones[] = {
    {acentoAgudo, 'a', "á"},    {acentoAgudo, 'e', "é"},    {acentoAgudo, 'i', "í"},
    {acentoAgudo, 'o', "ó"},    {acentoAgudo, 'u', "ú"},    {acentoAgudo, 'A', "Á"},
    {acentoAgudo, 'E', "É"},    {acentoAgudo, 'I', "Í"},    {acentoAgudo, 'O', "Ó"},
    {acentoAgudo, 'U', "Ú"},    {acentoDieresis, 'a', "ä"}, {acentoDieresis, 'e', "ë"},
    {acentoDieresis, 'i', "ï"}, {acentoDieresis, 'o', "ö"}, {acentoDieresis, 'u', "ü"},
    {acentoDieresis, 'A', "Ä"}, {acentoDieresis, 'E', "Ë"}, {acentoDieresis, 'I', "Ï"},
    {acentoDieresis, 'O', "Ö"}, {acentoDieresis, 'U', "Ü"}, {acentoTilde, 'n', "ñ"},
    {acentoTilde, 'N', "Ñ"},
};

bool esTeclaMuerta(unsigned char tecla)
{
    return tecla == acentoAgudo || tecla == acentoDieresis || tecla == acentoTilde;
}

bool terminaCon(const std::string& texto, const std::string& final)
{
    return texto.size() >= final.size() &&
           texto.compare(texto.size() - final.size(), final.size(), final) == 0;
}

}  // namespace

std::string letraCompuesta(unsigned char muerta, unsigned char tecla)
{
    for (const Composicion& c : composiciones) {
        if (c.muerta == muerta && c.tecla == tecla) {
            return c.letra;
        }
    }
    return "";
}

void escribirTecla(std::string& texto, unsigned char& pendiente, unsigned char tecla)
{
    // Clearing pendiente first means at most one accent waits: ´ ´ O appends both accents, and
    // only the second, set again below, composes with O.
    const unsigned char muerta = std::exchange(pendiente, 0);
    const std::string acento = utf8DeLatin1(muerta);
    // An emptied text no longer ends with the accent, so the key is appended as itself.
    if (muerta != 0 && terminaCon(texto, acento)) {
        const std::string letra = letraCompuesta(muerta, tecla);
        if (!letra.empty()) {
            texto.replace(texto.size() - acento.size(), acento.size(), letra);
            return;
        }
        if (tecla == ' ') {
            return;
        }
    }
    texto += utf8DeLatin1(tecla);
    if (esTeclaMuerta(tecla)) {
        pendiente = tecla;
    }
}
