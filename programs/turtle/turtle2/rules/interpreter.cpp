#include "interpreter.h"

#include <array>
#include <map>

#include "numbers.h"

namespace {

enum class Command {
    Forward, TurnRight, TurnLeft, Back, SetPosition, SetHeading, Clear, Colour, PenUp, PenDown, Repeat,
    BlockEnd, Define, None
};

const std::vector<std::pair<Command, std::vector<std::string>>>& CommandTable() {
    static const std::vector<std::pair<Command, std::vector<std::string>>> table = {
        {Command::Forward, {"AV", "AVANCE", "VA"}},
        {Command::TurnRight, {"TD", "TOURNEDROITE", "TOURNE_DROITE", "DROITE", "DR"}},
        {Command::TurnLeft, {"TG", "TOURNEGAUCHE", "TOURNE_GAUCHE", "GAUCHE", "GA"}},
        {Command::Back, {"REC", "RECULE", "RE"}},
        {Command::SetPosition, {"FPOS", "FIXEXY"}},
        {Command::SetHeading, {"FCAP", "FIXECAP", "FIXCAP"}},
        {Command::Clear, {"VE", "VIDEECRAN", "VIDE_ECRAN", "NETTOIE"}},
        {Command::Colour, {"FCC", "COULEUR", "COULEUR_CRAYON"}},
        {Command::PenUp, {"LC", "LEVECRAYON", "LEVE_CRAYON", "MARCHER", "LEVEPLUME", "LP"}},
        {Command::PenDown, {"BC", "BAISSECRAYON", "BAISSE_CRAYON", "DESSINER", "BAISSEPLUME", "BP"}},
        {Command::Repeat, {"REPETE"}},
        {Command::BlockEnd, {"]"}},
        {Command::Define, {"POUR"}},
    };
    return table;
}

// Words are compared exactly: "av" is no command.
Command CommandOf(const std::string& word) {
    static const std::map<std::string, Command> byWord = [] {
        std::map<std::string, Command> map;
        for (const auto& entry : CommandTable())
            for (const std::string& synonym : entry.second) map[synonym] = entry.first;
        return map;
    }();
    const auto found = byWord.find(word);
    return found == byWord.end() ? Command::None : found->second;
}

const char* const kLoopWord = "LOOP";
const char* const kBlockOpen = "[";
const char* const kBlockClose = "]";
const char* const kProcedureEnd = "FIN";

// One run of a word list. Every reading position is checked against the end
// of its list (the program's words or a procedure's), so that a missing "]",
// "FIN" or argument stops the run with the error line instead of reading past it.
class Run {
public:
    Run(Turtle& turtle, std::ostream& out) : turtle(turtle), out(out) {}

    void Program(const Words& words) {
        for (int index = 0; index < Size(words) && keepGoing; ++index) Interpret2(words, index);
        out << std::endl << message::kDrawingEnd << std::endl;
        turtle.ShowFinal();
    }

private:
    static int Size(const Words& words) { return static_cast<int>(words.size()); }

    void CommandError() {
        out << message::kCommandError << std::endl;
        keepGoing = false;
    }

    void LeaveWindow() {
        out << message::kOutsideWindow << std::endl;
        keepGoing = false;
    }

    // Runs the one command at `index`; leaves `index` on the last word it consumed.
    void Interpret2(const Words& words, int& index) {
        const Command command = CommandOf(words[index]);
        switch (command) {
            case Command::Repeat: RepeatBlock(words, index); return;
            case Command::SetPosition: FixPosition(words, index); return;
            case Command::Define: DefineProcedure(words, index); return;
            case Command::BlockEnd: loopValue = 0; return;
            case Command::Clear: turtle.ClearScreen(); return;
            case Command::PenUp: turtle.PenUp(); return;
            case Command::PenDown: turtle.PenDown(); return;
            case Command::None: CallProcedures(words[index]); return;
            default: break;
        }
        double n = 0.0;
        if (!ArgValue(words, index, n)) return;
        switch (command) {
            case Command::Forward: Forward(WholeNumber(n)); break;
            case Command::TurnRight: turtle.Turn(-n); break;
            case Command::TurnLeft: turtle.Turn(n); break;
            case Command::Back:
                turtle.Turn(180.0);
                Forward(WholeNumber(n));
                turtle.Turn(180.0);
                break;
            case Command::SetHeading: turtle.SetHeading(n + 90.0); break;  // n is measured from straight up
            case Command::Colour: turtle.SetColour(WholeNumber(n)); break;
            default: break;
        }
    }

    // Moves to the next word and gives its value; false (after the error line)
    // when the list ends first.
    bool ArgValue(const Words& words, int& index, double& value) {
        if (index + 1 >= Size(words)) {
            CommandError();
            return false;
        }
        ++index;
        value = words[index] == kLoopWord ? loopValue : ReadReal(words[index]);
        return true;
    }

    void Forward(int steps) {
        if (!turtle.Forward(steps)) LeaveWindow();
    }

    // "FPOS [ x y ]": accepted when "[" follows, or else when the word three
    // places on is "]".
    void FixPosition(const Words& words, int& index) {
        const int first = index + 1;
        if (first >= Size(words) ||
            (words[first] != kBlockOpen && (first + 3 >= Size(words) || words[first + 3] != kBlockClose))) {
            CommandError();
            return;
        }
        index = first;
        double x = 0.0, y = 0.0;
        if (!ArgValue(words, index, x) || !ArgValue(words, index, y)) return;
        if (index + 1 >= Size(words)) {  // no closing bracket
            CommandError();
            return;
        }
        ++index;
        if (!InsideWindow(x, y)) {
            LeaveWindow();
            return;
        }
        turtle.SetPosition(x, y);
    }

    // Each block and each procedure call goes one level deeper.
    bool Enter() {
        if (nesting >= kMaxNesting) {
            CommandError();
            return false;
        }
        ++nesting;
        return true;
    }
    void Leave() { --nesting; }

    // Runs commands from `index` until the next unconsumed word is `closing`
    // (left at `index`) or the run stops; the list ending first is an error.
    void RunUntil(const Words& words, int& index, const char* closing) {
        while (keepGoing) {
            if (index >= Size(words)) {
                CommandError();
                return;
            }
            if (words[index] == closing) return;
            Interpret2(words, index);
            ++index;
        }
    }

    // "REPETE n [ ... ]": LOOP is the pass number inside the block, and the
    // value around it again after it. A count below 1 ends the command on "[",
    // so that the block's words are read on as ordinary words.
    void RepeatBlock(const Words& words, int& index) {
        double n = 0.0;
        if (!ArgValue(words, index, n)) return;
        const int count = WholeNumber(n);
        if (index + 1 >= Size(words) || words[index + 1] != kBlockOpen) {
            CommandError();
            return;
        }
        ++index;
        if (count < 1) return;
        if (!Enter()) return;
        const int open = index;
        const int outerLoopValue = loopValue;
        // Counted so that a count of INT_MAX never steps the pass number past it.
        for (int pass = 1; keepGoing; ++pass) {
            loopValue = pass;
            index = open + 1;
            RunUntil(words, index, kBlockClose);
            if (pass >= count) break;
        }
        loopValue = outerLoopValue;
        Leave();
    }

    // "POUR name ... FIN": the words from the name up to and including the
    // next "FIN" become the next procedure; the index rests on that "FIN".
    void DefineProcedure(const Words& words, int& index) {
        if (procedureCount >= kMaxProcedures) {
            CommandError();
            return;
        }
        Words procedure;
        int at = index + 1;
        for (;;) {
            if (at >= Size(words)) {
                CommandError();
                return;
            }
            procedure.push_back(words[at]);
            if (words[at] == kProcedureEnd) break;
            ++at;
        }
        // A slot is filled once per run, so a running procedure's words never move.
        procedures[procedureCount++] = std::move(procedure);
        index = at;
    }

    // A word that is no command calls every procedure of that name.
    void CallProcedures(const std::string& name) {
        bool found = false;
        for (int p = 0; p < procedureCount && keepGoing; ++p) {
            if (procedures[p][0] != name) continue;
            found = true;
            CallProcedure(p);
        }
        if (!found) CommandError();
    }

    // Runs the procedure's words after its name up to its "FIN"; LOOP keeps the caller's value.
    void CallProcedure(int p) {
        if (!Enter()) return;
        const Words& body = procedures[p];
        int index = 1;
        RunUntil(body, index, kProcedureEnd);
        Leave();
    }

    Turtle& turtle;
    std::ostream& out;
    std::array<Words, kMaxProcedures> procedures;
    int procedureCount = 0;
    int loopValue = 0;
    bool keepGoing = true;
    int nesting = 0;
};

}  // namespace

void RunProgram(const Words& words, Turtle& turtle, std::ostream& out) { Run(turtle, out).Program(words); }

const std::vector<std::string>& CommandWords() {
    static const std::vector<std::string> words = [] {
        std::vector<std::string> all;
        for (const auto& entry : CommandTable()) all.insert(all.end(), entry.second.begin(), entry.second.end());
        return all;
    }();
    return words;
}
