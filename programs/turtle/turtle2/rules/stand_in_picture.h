// The picture shown for the turtle when its picture file cannot be read.
#pragma once
#include <vector>

#include "turtle.h"

const int kStandInSize = 64;

// kStandInSize x kStandInSize pixels, row by row: white, which xor drawing
// leaves unchanged, with a black mark in the middle.
std::vector<TurtleColour> StandInPicture();
