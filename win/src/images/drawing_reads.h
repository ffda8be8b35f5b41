// What the image library reads while it draws a drawing (SVG, or its own
// MVG): the drawing itself, and the pictures and drawings its <image>
// elements hold, each held to the checks a load's file is held to.
//
// Its SVG reader parses every drawing it is given, also one an <image> holds
// inline ("data:image/svg+xml;base64,...") or names, gzipped or not, at any
// depth of such references; the check of the file a load is given sees none
// of those inside it. And its renderer reads whatever file an <image> names,
// by the name alone, as the user running the program may read it. So the
// image library's readers are taken in hand here:
// - every drawing its SVG reader parses is first read as that reader reads
//   it (unzipped, from its bytes or its file) and held to the nesting check
//   (svg_nesting.h), then parsed by the image library's own renderer, never
//   handed to another program;
// - while a drawing is drawn, no file it names is read: only the pictures it
//   holds inline are drawn (and the image library's own files in the call's
//   temporary folder, call_temporary_folder.h, are read).
// A refusal ends the whole load, however deep the drawing that was refused.
#pragma once
#include <string>

// Whether the format ("SVG", "MVG", ...) is one of the image library's
// drawings: one whose reader is its SVG reader or its MVG reader.
bool IsDrawingFormat(const std::string& format);

// Takes the image library's readers in hand, once; to be called before it is
// asked to read a drawing. Throws a Refusal (picture_failures.h) when not all
// its readers could be loaded, for want of room as a rule.
void GuardDrawingReads();

// Forgets the refusal of an earlier read; to be called before each read.
void ForgetDrawingRefusal();

// Throws the first Refusal (picture_failures.h) given to a drawing, or a
// picture inside one, since ForgetDrawingRefusal; does nothing when none was.
void ThrowDrawingRefusal();
