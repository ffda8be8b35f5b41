// Where and how deep fractal draws its three figures in its 512 by 512 window.
#pragma once
#include "figures.h"

const int FractalWindowSize = 512;
const int FractalDepth = 6;

void SierpinskiDrawing(const SegmentSink& draw);  // Black
void BranchDrawing(const SegmentSink& draw);      // Red
void SnowflakeDrawing(const SegmentSink& draw);   // Blue, bumps outwards

// The prompt under each figure.
const int PromptX = 30, PromptY = 480;
const char* const PromptText = "Cliquez pour continuer...";
