// Repeat blocks and procedures.
#pragma once
#include "tables.h"

// The counters of the running repeat blocks, shared by the whole process: the
// pass number of the innermost block, and the saved numbers of the blocks around it.
struct LoopCounters {
    static const int kDepth = 50;
    int current = 0;
    int saved[kDepth] = {};
    // Entering a block: the deepest saved counter is lost beyond 50 levels.
    void Push();
    // Leaving a block.
    void Pop();
};

LoopCounters& TheLoopCounters();

// Procedures may execute procedures; a chain this deep can only be a procedure
// that executes itself, which has no way to stop.
const int kMaxProcedureDepth = 1000;
// Blocks inside blocks: no drawing needs this many, and each level takes room
// on the stack.
const int kMaxBlockDepth = 1000;

int Repeat(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures);
int DefineCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures);
int ExecuteCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures);
