// Vantor: a graphics library for a first programming course.
//
// Include this one header. A program is a plain main:
//
//     #include <Vantor.h>
//     int main() {
//         OpenWindow(400, 300);                  // a window with a 400x300 drawing area
//         DrawLine(10, 10, 390, 290, Red);       // draw in it
//         int x, y;
//         GetMouse(x, y);                        // wait for a click
//         TerminateVantor();                     // wait for a last click, close everything
//         return 0;
//     }
//
// Errors do not stop your program: a call used at the wrong moment prints a line
// starting with "Vantor Error: " on the error stream and does nothing. A few
// calls say or do a little more, each told beside the call itself:
//   - a picture save that fails prints "Caught exception: " and the reason,
//     and so does a load of a file that cannot be opened (missing, unreadable,
//     a broken link): "Caught exception: unable to open image `F': No such
//     file or directory"; a load of a file that opens but is no picture it
//     can give prints "Vantor Error: cannot load the picture "F": " and why;
//   - AdjustNoRefreshDepth below 0 prints "Cannot NoRefreshPop : Empty Stack",
//     and past the largest int "Cannot NoRefreshPush : Full Stack";
//   - DrawString with xorMode draws its text plainly and prints
//     "Vantor warning: xorMode not implemented in DrawString";
//   - a Mesh whose triangles name a point that does not exist is built
//     without them, with a "Vantor warning: " line;
//   - Mesh::Transform and ResetTransform limited to the current page, on a
//     mesh not shown there, print "Le Mesh doit être affiché pour subir une
//     transformation rigide" (or "... affine");
//   - SetActiveWindow with a page that does not exist prints its error line
//     and still makes the window current;
//   - GetMouse, Click and GetKey on a 3D page print their line and return -1;
//   - a window size outside 1..8192 is brought within it, without a line.
// Three mistakes do stop it, with a line starting with "Vantor Fatal: " (or, for the
// page count, "Bad windows number") and exit code 1: opening a window with no
// display to show it on (after the toolkit's own line "HH:MM:SS: Error: Unable
// to initialize GTK+, is DISPLAY set properly?"), OpenTabbedWindow with 0 pages
// or fewer, and a Mesh built with GivenNormals and no normals. Closing a
// window with its close box ends the program at once, with exit code 0, after
// the line "Dying....".
#pragma once

#include "vantor/types.h"      // Color, IntPoint2, Event, WindowType, key codes
#include "vantor/windows.h"    // OpenWindow, SetActiveWindow, CloseWindow, TerminateVantor
#include "vantor/input.h"      // GetMouse, Click, GetKey, GetEvent, PollKey, SleepMs
#include "vantor/draw2d.h"     // DrawLine, FillRect, DrawString, PutColorImage, NoRefreshBegin
#include "vantor/offscreen.h"  // OffscreenBitmap, PutOffscreenBitmap
#include "vantor/images.h"     // LoadColorImage, SaveColorImage
#include "vantor/random.h"     // RandomNumber, SeedRandom
#include "vantor/view3d.h"     // Mesh, ShowMesh, Vector3, SetCamera, SetAmbient
