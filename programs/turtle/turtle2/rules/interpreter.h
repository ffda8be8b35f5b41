// The interpreter of turtle programs: a list of blank-separated words made of
// upper-case command words with numeric arguments, repeat blocks
// "REPETE n [ ... ]", procedures "POUR name ... FIN" and the word "LOOP", which
// stands for the pass number of the innermost running block.
//
// An error prints "Erreur dans le commande!!" and stops the run; the drawing
// made so far stays.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "turtle.h"
#include "words.h"

namespace message {
const char* const kCommandError = "Erreur dans le commande!!";
const char* const kOutsideWindow = "Fenetre trop petite!!!";
const char* const kDrawingEnd = "FIN DE DESSIN";
}  // namespace message

// At most this many procedures in one run.
const int kMaxProcedures = 20;

// Blocks and procedure calls nested deeper than this stop the run with an
// error: a procedure that calls itself without end would otherwise use up the
// stack.
const int kMaxNesting = 1000;

// Runs the words on the turtle, then prints an end of line and
// "FIN DE DESSIN" and leaves the turtle's picture shown where it stands.
void RunProgram(const Words& words, Turtle& turtle, std::ostream& out);

// Every command word the interpreter knows, synonyms included.
const std::vector<std::string>& CommandWords();
