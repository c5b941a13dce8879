// UTF-8 one character at a time, the keys of the window's Latin-1 keyboard
// in UTF-8, and the texts of the window in the codes of its two fonts.
#include <gtest/gtest.h>

#include <string>

#include "textoUtf8.h"
#include "viewer/glifos.h"

namespace {

// One decoding case: the text, the code that caracterUtf8En must read at offset 0 and the bytes it
// takes; a code of 0 with a length of 0 marks a sequence that must be rejected.
class CasoCaracter {
public:
    const char* nombre;
    std::string texto;
    char32_t codigo;
    std::size_t largo;
};

}  // namespace

TEST(TextoUtf8, UnCaracterPorVez)
{
    // The rejected cases cover values past 0x10FFFF, a stray continuation byte, a Latin-1 byte
    // followed by a non-continuation byte, a cut sequence, overlong forms and a surrogate; each
    // must give length 0 rather than a partial read.
    const CasoCaracter casos[] = {
        {"ASCII", "A", 0x41, 1},
        {"Ñ en dos bytes", "\xc3\x91", 0xd1, 2},
        {"euro en tres", "\xe2\x82\xac", 0x20ac, 3},
        {"fuera del plano básico en cuatro", "\xf0\x9f\x98\x80", 0x1f600, 4},
        {"el mayor código", "\xf4\x8f\xbf\xbf", 0x10ffff, 4},
        {"más allá del mayor código", "\xf4\x90\x80\x80", 0, 0},
        {"byte de continuación suelto", "\x91", 0, 0},
        {"Ñ en Latin-1", "\xd1O", 0, 0},
        {"secuencia cortada", "\xe2\x82", 0, 0},
        {"forma larga de la barra", "\xc0\xaf", 0, 0},
        {"forma larga en tres bytes", "\xe0\x80\xaf", 0, 0},
        {"sustituto", "\xed\xa0\x80", 0, 0},
        {"byte que ninguna secuencia empieza", "\xff", 0, 0},
        {"texto vacío", "", 0, 0},
    };
    for (const CasoCaracter& caso : casos) {
        const CaracterUtf8 c = caracterUtf8En(caso.texto, 0);
        EXPECT_EQ(c.codigo, caso.codigo) << caso.nombre;
        EXPECT_EQ(c.largo, caso.largo) << caso.nombre;
    }
    // The offset is a byte index: in "A" followed by ó, index 1 starts the two-byte sequence,
    // which decodes to 0xF3, and an offset equal to the text's size reads nothing.
    EXPECT_EQ(caracterUtf8En("A\xc3\xb3", 1).codigo, 0xf3u);
    EXPECT_EQ(caracterUtf8En("A", 1).largo, 0u) << "más allá del final";
}

// Controls, format characters (category Cf) and the no-break space show
// nothing as themselves; their neighbours do.
TEST(TextoUtf8, CaracteresInvisibles)
{
    // Each invisible range is bracketed by visible neighbours, e.g. 0x1F and 0x7F are invisible
    // while 0x20 and 0x7E are not, so an off-by-one at either end of a range fails.
    const std::pair<char32_t, bool> casos[] = {
        {0x0, true},      {0x1f, true},      {0x20, false},   {0x7e, false},   {0x7f, true},
        {0x9f, true},     {0xa0, true},      {0xa1, false},   {0xac, false},   {0xad, true},
        {0xd1, false},    {0x600, true},     {0x61c, true},   {0x200a, false}, {0x200b, true},
        {0x200f, true},   {0x2010, false},   {0x202e, true},  {0x202f, false}, {0x2064, true},
        {0x2065, false},  {0x206a, true},    {0x206f, true},  {0xfeff, true},  {0xfffb, true},
        {0xfffc, false},  {0x1d173, true},   {0xe0001, true}, {0xe007f, true}, {0xe0080, false},
        {0x1f600, false}, {0x10ffff, false},
    };
    for (const auto& [codigo, invisible] : casos) {
        EXPECT_EQ(esInvisible(codigo), invisible) << std::hex << static_cast<unsigned long>(codigo);
    }
}

// Bytes up to 0x7F pass unchanged; 0x80 to 0xFF become two bytes, e.g. 0xD1 gives 0xC3 (0xC0 plus
// its top two bits) and 0x91 (0x80 plus its low six bits).
TEST(TextoUtf8, LasTeclasLatin1EntranEnUtf8)
{
    EXPECT_EQ(utf8DeLatin1('a'), "a");
    EXPECT_EQ(utf8DeLatin1(0x7f), "\x7f");
    EXPECT_EQ(utf8DeLatin1(0xd1), "\xc3\x91");  // Ñ
    EXPECT_EQ(utf8DeLatin1(0xf3), "\xc3\xb3");  // ó
    EXPECT_EQ(utf8DeLatin1(0x80), "\xc2\x80");
    EXPECT_EQ(utf8DeLatin1(0xff), "\xc3\xbf");  // ÿ
}

// Removal goes back over a whole multi-byte character, so the three-byte euro leaves the empty
// string, and an empty text stays empty.
TEST(TextoUtf8, BorrarQuitaElUltimoCaracterEntero)
{
    const std::pair<std::string, std::string> casos[] = {
        {"A\xc3\x91", "A"}, {"\xe2\x82\xac", ""}, {"x\xf0\x9f\x98\x80", "x"},
        {"ab", "a"},        {"a\x91", "a"},  // a byte that ends no character goes alone
        {"", ""},
    };
    for (const auto& [texto, queda] : casos) {
        std::string t = texto;
        borrarUltimoCaracter(t);
        EXPECT_EQ(t, queda) << texto;
    }
}

namespace {

// A UTF-8 input with the text each font must receive: Latin-1 bytes for the bitmap font, plain
// ASCII for the stroke font.
class CasoFuente {
public:
    const char* nombre;
    std::string texto;
    std::string bitmap;
    std::string trazos;
};

}  // namespace

// The bitmap font draws Latin-1, the stroke font ASCII: a letter beyond it
// loses its accent.
TEST(Glifos, CadaFuenteRecibeSusCodigos)
{
    // Characters beyond a font's range become '?', a combining accent is dropped, bytes that are
    // not valid UTF-8 are written as escaped hex in both fonts, and line breaks pass through
    // unchanged.
    const CasoFuente casos[] = {
        {"ASCII", "plotM 1.5", "plotM 1.5", "plotM 1.5"},
        {"Ó", "COMBINACI\xc3\x93N_1", "COMBINACI\xd3N_1", "COMBINACION_1"},
        {"Á", "VIGA_\xc3\x81REA", "VIGA_\xc1REA", "VIGA_AREA"},
        {"Ñ y ñ", "A\xc3\x91O a\xc3\xb1o", "A\xd1O a\xf1o", "ANO ano"},
        {"minúsculas acentuadas", "\xc3\xa1\xc3\xa9\xc3\xad\xc3\xb3\xc3\xba\xc3\xbc",
         "\xe1\xe9\xed\xf3\xfa\xfc", "aeiouu"},
        {"signos sin letra", "\xc2\xbf\xc3\x97", "\xbf\xd7", "??"},
        {"más allá de Latin-1", "\xe2\x82\xac\xc5\x91", "??", "??"},
        {"acento combinable", "A\xcc\x81rea", "Area", "Area"},
        {"bytes que no son UTF-8", "A\xd1O\xff", "A\\xd1O\\xff", "A\\xd1O\\xff"},
        {"salto de línea del panel", "Comando:\n/>", "Comando:\n/>", "Comando:\n/>"},
    };
    // Both fonts are checked on the same input, so each case fixes the whole conversion for either
    // font.
    for (const CasoFuente& caso : casos) {
        EXPECT_EQ(textoParaFuente(caso.texto, finFuenteBitmap), caso.bitmap) << caso.nombre;
        EXPECT_EQ(textoParaFuente(caso.texto, finFuenteTrazos), caso.trazos) << caso.nombre;
    }
}
