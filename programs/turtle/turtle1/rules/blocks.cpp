#include "blocks.h"

#include "arguments.h"
#include "command_error.h"

void LoopCounters::Push() {
    for (int i = kDepth - 1; i > 0; --i) saved[i] = saved[i - 1];
    saved[0] = current;
    current = 0;
}

void LoopCounters::Pop() {
    current = saved[0];
    for (int i = 0; i < kDepth - 1; ++i) saved[i] = saved[i + 1];
}

LoopCounters& TheLoopCounters() {
    static LoopCounters counters;
    return counters;
}

namespace {

bool IsRepeatKeyword(const std::string& word) { return word == "repete" || word == "rep"; }

// Index of the "}" that closes the block starting at `start`: blocks opened by
// repeat keywords inside it are skipped over.
int BlockEnd(const Words& words, int start) {
    int depth = 1;
    int i = start;
    const int size = static_cast<int>(words.size());
    for (;;) {
        int end = i;
        while (end < size && words[end] != "}") ++end;
        if (end >= size) throw CommandStop(message::kBlockWithoutEnd);
        for (int j = i; j < end; ++j)
            if (IsRepeatKeyword(words[j])) ++depth;
        if (--depth == 0) return end;
        i = end + 1;
    }
}

// How many procedures are executing inside one another right now.
int procedureDepth = 0;

struct ProcedureDepthGuard {
    ProcedureDepthGuard() {
        if (procedureDepth >= kMaxProcedureDepth) throw CommandStop(message::kEndlessProcedure);
        ++procedureDepth;
    }
    ~ProcedureDepthGuard() { --procedureDepth; }
};

// How many repeat blocks are running inside one another right now.
int blockDepth = 0;

struct BlockDepthGuard {
    BlockDepthGuard() {
        if (blockDepth >= kMaxBlockDepth) throw CommandStop(message::kTooManyBlocks);
        ++blockDepth;
    }
    ~BlockDepthGuard() { --blockDepth; }
};

}  // namespace

int Repeat(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures) {
    const std::string command = words[position];
    ++position;
    const int count = ReadIntArgument(turtle, words, position, speed, procedures, command);
    BlockDepthGuard guard;
    const int start = position;
    LoopCounters& counters = TheLoopCounters();
    counters.Push();
    const int end = BlockEnd(words, start);
    for (int pass = 0; pass < count; ++pass) {
        position = start;
        while (position < end) {
            auto handler = TheCommandTable().find(words[position]);
            if (handler == TheCommandTable().end()) throw CommandStop(message::kUnknownFunction);
            handler->second(turtle, words, position, speed, procedures);
            turtle.Screen().Pause(PauseFor(speed));
        }
        ++counters.current;
    }
    position = end + 1;
    counters.Pop();
    return 0;
}

// pour name x body... . : the body starts after the separator that follows the
// name, and its first word is always taken, even a ".".
int DefineCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures) {
    const int k = position;
    const std::string command = words[k];
    position = k + 1;
    RequireWord(words, k + 1, command);
    RequireWord(words, k + 3, command);
    int end = k + 4;
    while (end < static_cast<int>(words.size()) && words[end] != ".") ++end;
    if (end >= static_cast<int>(words.size())) throw CommandStop(message::kProcedureWithoutEnd);
    procedures[words[k + 1]] = Words(words.begin() + k + 3, words.begin() + end);
    // The position stays on the name: a definition stands alone on its line.
    return 0;
}

int ExecuteCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures) {
    const int k = position;
    RequireWord(words, k + 1, words[k]);
    position = k + 1;
    auto procedure = procedures.find(words[k + 1]);
    if (procedure == procedures.end()) throw CommandStop(message::kUnknownProcedure);
    ProcedureDepthGuard guard;
    const Words body = procedure->second;  // a copy: the table may change while it runs
    int bodyPosition = 0;
    while (bodyPosition < static_cast<int>(body.size())) {
        auto handler = TheCommandTable().find(body[bodyPosition]);
        if (handler == TheCommandTable().end()) throw CommandStop(message::kUnknownInstruction);
        handler->second(turtle, body, bodyPosition, speed, procedures);
        turtle.Screen().Pause(PauseFor(speed));
    }
    position = k + 2;
    return 0;
}
