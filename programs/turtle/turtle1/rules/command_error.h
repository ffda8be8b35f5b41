// A command file that cannot go on: the message to print and the exit code.
#pragma once
#include <stdexcept>
#include <string>

class CommandError : public std::runtime_error {
public:
    CommandError(const std::string& message, int exitCode) : std::runtime_error(message), exitCode(exitCode) {}
    int ExitCode() const { return exitCode; }

private:
    int exitCode;
};

// The messages the interpreter prints before it stops (all end the program with code 0).
namespace message {
const char* const kUnknownFunction = "probleme: je ne reconnais pas la fonction";
const char* const kUnknownProcedure = "probleme: je ne reconnais pas la fonction a executer";
const char* const kUnknownInstruction = "probleme: je ne reconnais pas l'instruction";
const char* const kRandomBrackets = "problème: hasard doit avoir des crochets [ ] ";
const char* const kRandomEmptyRange = "probleme: hasard doit avoir une borne basse plus petite que la borne haute";
const char* const kBlockWithoutEnd = "probleme: il manque } a la fin du bloc de repete";
const char* const kProcedureWithoutEnd = "probleme: il manque . a la fin de la procedure";
const char* const kEndlessProcedure = "probleme: trop de procedures imbriquees, une procedure s'execute-t-elle sans fin?";
const char* const kTooManyBlocks = "probleme: trop de blocs repete imbriques les uns dans les autres";
const char* const kTooFar = "probleme: la tortue est partie trop loin de l'ecran";
// These are followed by the word concerned.
const char* const kMissingArgument = "probleme: il manque un argument a l'instruction ";
const char* const kNotANumber = "probleme: ce n'est pas un nombre: ";
const char* const kNumberTooLarge = "probleme: ce nombre est trop grand: ";
const char* const kUnknownColour = "probleme: je ne connais pas la couleur ";
}  // namespace message

inline CommandError CommandStop(const std::string& text) { return CommandError(text, 0); }
