// The accents of a keyboard's dead keys, which the window library hands
// over as characters of their own: on a Spanish keyboard the dead key ´ and
// then O arrive as "´" and "O". The command is composed as the keyboard
// would compose it.
#ifndef TRELVIK2D_ACENTOS_H
#define TRELVIK2D_ACENTOS_H

#include <string>

// The Latin-1 codes of the dead keys: the acute accent, the diaeresis and
// the acentoTilde.
const unsigned char acentoAgudo = 0xb4;
const unsigned char acentoDieresis = 0xa8;
const unsigned char acentoTilde = '~';

// The letter, in UTF-8, that the dead key makes of the key typed after it
// (´ and a vowel, ¨ and a vowel, ~ and n, small or capital); empty when it
// makes none.
std::string letraCompuesta(unsigned char muerta, unsigned char tecla);

// Adds a key (Latin-1) to a text typed in UTF-8. A dead key shows at once
// and waits in pendiente: the next key, when it composes with it, takes its
// place (´ then O gives Ó); a blank leaves the accent alone; any other key
// follows it. pendiente is 0 when no accent waits; an accent waits only
// while it still ends the text.
void escribirTecla(std::string& texto, unsigned char& pendiente, unsigned char tecla);

#endif
