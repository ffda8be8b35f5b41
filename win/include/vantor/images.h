// Vantor: reading and writing picture files (PNG, GIF, BMP, JPEG, ...).
//
// A file name is a path, whatever it holds ("xc:red", "png:x", "a[1].png" are
// files of those names). A loader reads only a regular file and takes its
// format from the file's bytes; of a file that holds several pictures (an
// animated GIF) it gives the first. Files of a format with no signature of its
// own (icons, .wbmp, .otb, .palm) are read as the format their name's extension
// names when their first bytes have that format's layout. A loader gives the
// colours as red, green and blue (sRGB) whatever colours the file stores (a
// CMYK JPEG or TIFF, Lab, say); samples of linear light (a PNG with a gamma of
// 1) are given as stored. A colour profile in the file is not applied: a photo
// with an embedded Adobe RGB profile gives its numbers as stored, and a viewer
// that applies the profile shows other colours. A saver takes the format from
// the name's extension (a .bmp of colours gets the 54-byte header every reader
// knows). A name without
// an extension is written in the image library's own format, MIFF, which most
// picture viewers do not open: give the name an extension such as .png. An
// extension the image library does not know is refused, and so are .mat, .html,
// .htm and .shtml, whose writers on this system would end the program. A few
// formats the image library lists as writable cannot be written here; such a
// save fails with its line and writes nothing: .svg, .svgz and .msvg (its SVG
// writer makes no file of a picture of pixels: "unable to read blob ..."), .ps,
// .ps2, .ps3, .eps, .ept and .pdf (its security policy on this system forbids
// them), the video formats (.mp4, .mov, .mkv, .webm, .mpg, .m2v, .m4v, .wmv,
// .apng, .video: they need the ffmpeg program, which a save does not start:
// "the image library writes `MP4' files only through another program (its
// delegate `video:encode'), which a save does not start (FILE)"), and .jpt,
// .picon, .mpc, .yuv, .clip, .mask and .thumbnail. A dozen more names it lists
// as writable (.x, .null, .text, .histogram, ...) are refused as unknown ("no
// encode delegate"). Loaders allocate the arrays with new[]; free them with
// delete[]. Every call returns false, after printing why, when it fails; the
// arrays are then null.
//
// What comes back: a picture saved in a format the image library writes
// loads back as it was saved, but for these formats.
// - No load reads them back; the load fails with its line. Raw samples and
//   fax pages, which do not say what they are nor their size: .rgb, .rgba,
//   .rgbo, .bgr, .bgra, .bgro, .cmyk, .cmyka, .gray, .graya, .mono, .uyvy,
//   .pal, .ycbcr, .ycbcra, .fax, .g3, .g4. Text, braille and listings: .json,
//   .info, .h, .uil, .cip, .sparse-color, .magick, .brf, .isobrl, .isobrl6,
//   .ubrl, .ubrl6. PDF and PostScript, which the image library's policy does
//   not let it read: .ai, .epdf, .pdfa, .epi, .epsf, .epsi, .eps2, .eps3,
//   .ept2, .ept3. .pcl, which it reads only through another program, which a
//   load does not start ("the image library reads it only through another
//   program (its delegate `pcl6'), which a load does not start"). .six and .sixel
//   (SIXEL), whose reader here would give every pixel black.
// - They come back in black and white, each pixel the one or the other: .art,
//   .bie, .jbg, .jbig, .cal, .cals, .otb, .pbm, .rgf, .wbmp, .xbm; and .pdb,
//   whose rows are also made longer, to a multiple of 16 pixels, with white
//   (30 x 20 comes back 32 x 20).
// - They come back in greys: .pgm, .pgx and .vicar (greys as the image
//   library weighs the colours, not as LoadGreyImage does); .fits and .fts,
//   which keep the red of each pixel only ((200, 100, 50) gives a grey of
//   200, pure green black).
// - .palm: a picture of 256 colours or fewer comes back in the nearest
//   colours of the Palm's palette, one of 16 colours or fewer in greys (of two
//   colours, in black and white), and one of a single colour all white; one
//   of more colours comes back within 8 levels of each colour. It keeps no
//   alpha: every pixel comes back opaque.
// - .gif, .gif87, .png8 and .xpm keep at most 256 colours: a picture of more
//   comes back in 256 or fewer, near those saved. .gif, .png8 and .xpm keep a
//   pixel either fully transparent (alpha below 128) or opaque, and give a
//   transparent pixel another colour; .gif87 keeps no alpha.
// - .aai gives an alpha of 254 back as 255: the format stores 254 for opaque.
// - They come back near the colours saved, but not equal (their compression
//   loses a little): .jpg, .jpeg, .jpe, .jps, .pjpeg, .jng, .webp (a save
//   cannot ask for lossless WebP), .avif, .heic, .dds, .dxt1 and .dxt5 (in
//   blocks of 4 x 4 pixels); .hdr and .cin within 2 levels of each colour.
//   .jng, .webp, .dds and .dxt5 keep the alpha, near it too; .avif, .heic and
//   .dxt1 give every pixel back opaque (see what a save keeps, below).
// - They come back at a size of their own: .hrz at 256 x 240 (the picture
//   scaled to it, each colour in 64 levels); .pcd and .pcds at 192 x 128,
//   holding little of the picture saved.
// - The image library's coders misread a few pictures: a .pict or .pct less
//   than 3 pixels wide comes back in other colours or not at all.
// - .ico and .cur hold at most 256 pixels a side: a larger save fails with a
//   line that names the file and that limit.
// - Other formats hold or give back only some sizes within the bound; a save
//   of another size fails with a line that names the file and the limit, and
//   writes nothing: .rgf holds at most 255 pixels a side, .pict and .pct at
//   most 8127 wide, .jp2, .j2c, .j2k, .jpc and .jpm at most 15999 on a side
//   (a side of 16000 would not load back: such a file of another program's
//   fails with "the image library cannot decode a JPEG 2000 picture of 16000
//   x 2 pixels (at most 15999 on a side)"), and .pcd and .pcds at least 2 on a
//   side. A .txt lists every pixel on a line of its own, some 45 bytes for
//   each: a save whose file would be longer than a load reads (150994944
//   bytes) fails with "image file too large to load back", at once from about
//   6 million pixels on (2500 x 2500), after the encoding for fewer.
// - .cal and .cals need two copies of the picture beside its own: a save of
//   more than about 7.4 million pixels (2730 x 2730, 16000 x 466) fails with
//   the line "the image library ran out of resources".
// A save prints "Caught exception: " and the reason; one under a file-size
// limit "Caught exception: unable to write image `FILE': File too large", in
// every format. A load of a file that
// cannot be opened (missing, unreadable, a broken link) prints the same kind
// of line, "Caught exception: unable to open image `FILE': No such file or
// directory" say; a load of a file that opens but gives no picture (a folder,
// an empty file, a damaged or unknown one, one too large, one the image
// library may not read or has no decoder for) prints "Vantor Error: cannot
// load the picture "FILE": " and the reason ("... not allowed by the security
// policy `PDF'" for a PDF).
//
// What a load gives: LoadColorImage and LoadGreyImage give every pixel its
// stored colour, a transparent one's too (nothing is blended with a
// background). LoadGreyImage weighs the colours as the eye does, grey =
// (77 red + 150 green + 29 blue) / 256, rounded down: pure red gives 76,
// green 149, blue 28. LoadAlphaColorImage gives a picture without alpha of
// its own (a .jpg, a 24-bit .tga) alpha 255 in every pixel. A photo's EXIF
// orientation is not applied: a picture the camera marked as turned is given
// as its pixels are stored. A .tga is given top row first, as viewers show it,
// whichever corner its header says its pixels are stored from.
// A .pcx of one bit a pixel gives the two colours of its palette (black for
// a bit of 0 and white for 1 where the palette names none). An .ico or .cur
// of 16 bits a pixel, as other programs may write, is a picture the image
// library cannot decode: its load fails with "the image library cannot
// decode icons of 16 bits a pixel" ("cursors" for a cursor).
// What a save keeps: a format without transparency (.ppm and .jpg, say)
// drops the alpha of SaveAlphaColorImage without a line, and the file holds
// every pixel's colour, opaque; so do .png24, .png48, .gif87 and .palm, and
// .avif, .heic and .dxt1, whose writers in the image library keep no alpha
// (a file of theirs from its own command is opaque too). A
// .gif, .png8 or .xpm keeps a pixel either fully transparent or opaque. A
// .tga stores its rows from the bottom left, the format's default corner,
// which its header names.
//
// Size bound: a picture has at most 16000 pixels on a side and 8388608 (8 Mi,
// 4096 x 2048 say) in all. A bigger one is refused before it is read or
// written, and the line names the bound: "... the picture is too large: W x H
// pixels (at most 16000 on a side and 8388608 in all)" for a load, "Caught
// exception: image size too large: W x H pixels (at most 16000 on a side and
// 8388608 in all)" for a save. Within it the image library keeps every picture
// in memory, so a load or a save needs no room in the temporary folder (but for
// the few formats it reads and writes through a file there, EXR say, and SVG,
// ART, JNG and CALS to read: such files go to a folder of the call's own,
// removed with them when the call ends; a JNG or CALS load whose temporary
// folder cannot take a file as long as the picture's fails with "... the image
// library cannot write its files for it in the temporary folder `/tmp': No
// space left on device"). A system whose image library's policy grants less
// memory (or a smaller side) has a smaller bound, and the line gives that
// figure. When the
// image library runs out of memory all the same, the line says so: "the image
// library ran out of resources", or "there is not enough memory" for the
// library's own arrays. So does a program under a memory limit of its own
// (ulimit -v or -d): a load or a save then fails with that line, never ends the
// program, and leaves no file behind. Under such a limit the image library
// works in one thread.
// SVG drawings: the image library's own renderer draws them, at the size the
// file declares and within the same bound. That can take minutes, as long as
// the image library's own command takes: 200,000 empty groups (1.4 MB) took 150
// to 200 s here, a line 1500 pixels long dashed every 0.0001 pixel 25 s, and a
// longer one minutes. A drawing the renderer cannot make fails with its words
// and, in brackets, the cause: "Caught exception: PROG: non-conforming drawing
// primitive definition `text' ... (PROG: unable to read font `helvetica' ...)".
// So does an <image> that names a source the image library does not let a
// drawing name (http:, msl:, ephemeral:): "Caught exception: PROG:
// ExplicitCoderNotAllowed `http://...' ...". While it draws, no single block
// of memory the image library asks for may be larger than the bound allows
// all pictures (256 MiB): a drawing that needs more (a circle with a radius of
// a million pixels, say, in a file of 161 bytes) is refused at once with
// "... the image library ran out of resources for it". (Pictures of pixels are
// read without that limit: the PICT reader asks for 288 MiB at once for one at
// the bound.) A drawing whose elements nest more than 600 deep, which the image
// library's reader cannot take, is refused before it is read: "... the drawing
// is nested too deeply: its elements nest 601 levels deep (at most 600)"; the
// renderer draws some 400 nested groups and refuses more in its own words. A
// drawing may be stored in UTF-8 (or in an encoding that writes its markup as
// UTF-8 does: US-ASCII, ISO-8859-1 to 16, windows-1250 to 1258, KOI8-R,
// EUC-JP, ...), or in UTF-16 with its byte order mark; one that declares
// another encoding (UTF-7, say), or whose first bytes are those of UTF-32,
// EBCDIC or UTF-16 without its mark, is refused before it is read, with a
// line that names it: "... the drawing is stored in the encoding UTF-7,
// which is not read here (a drawing is read in UTF-8, or in UTF-16 with its
// byte order mark)". An <image> may hold its picture, or another drawing,
// inline ("data:image/png;base64,..."): it is drawn, and a drawing held so is
// held to the same checks, at any depth (one nested too deeply fails the
// whole load with the line above). A file an <image> names, by a path or a
// bare name, is not read at all, whoever's it is: the load fails with "...
// the drawing names the file "NAME": a drawing's pictures are drawn only when
// it holds them (data:)".
// No picture call starts another program. The image library would hand some
// formats to one it finds on the PATH (an SVG drawing to inkscape, HTML to
// html2ps, PCL to pcl6, video to ffmpeg): such a load fails with "... the
// image library reads it only through another program (its delegate `HTML'),
// which a load does not start", and such a save as told above.
// A save replaces its file whole where it can: it writes the picture to a new
// file in the same folder (named after the start of the file's name, ".tmp"
// and random letters) and gives it the file's name, so a save that fails, on
// a full disk say, leaves the old file as it was and no other file behind.
// A name that is a symbolic link is replaced by the new file, and the file
// the link named stays as it was, when the program may write that file or the
// link leads nowhere (a missing file, a loop, a chain of more than 40 links).
// A link to a file the program may not write is kept and the save fails with
// "unable to open image `FILE': Permission denied"; a named pipe or a device
// a link leads to is written, and a folder fails the save. A name that leads
// to one of the program's descriptors (/dev/stdout, /dev/fd/1,
// /proc/self/fd/1, or a link to one of them) gets the picture where the
// descriptor is open: a pipe or a terminal gets its bytes, a file is written
// over in place. No link is replaced there, and a descriptor that is not open
// fails the save. Where a new file cannot take the old one's place, the old
// file is written in place, as editors do: a folder the program may not write
// in, a file with other hard links, a file whose owner or group the program
// cannot give to a new file (another user's file in /tmp, say). Such a write
// starts only once the disk has room for the whole picture and the file-size
// limit (ulimit -f) allows it, so that a save refused for either leaves the
// old file as it was; a disk that fails in the middle of the write can still
// leave it part old, part new. A replaced file keeps its permissions, owner
// and group.
// In a folder anyone may write in and only owners may rename in (mode 1777,
// as /tmp), a symbolic link is followed only if it is the program's user's
// own or the folder owner's, at every step of the path: in the folders the
// path names, at the name, and at each link of a chain. Another user's link
// there may lead anywhere, so a load or a save through it is refused with
// "unable to open image `FILE': Permission denied", and nothing is read,
// written or made behind it. The library keeps this rule itself, whether or
// not the system guards such links too (fs.protected_symlinks). At the name,
// the user's own link is replaced as anywhere else; the folder owner's link
// cannot be, as the sticky bit keeps it: the save fails with "unable to write
// image `FILE': Operation not permitted" and the file the link leads to stays
// as it was (a named pipe or a device it leads to is written).
// From the first picture call on, the library ignores the signal SIGXFSZ for
// the whole process: a write past a file-size limit (ulimit -f) then fails
// with a line instead of killing the program.
// These calls need no window.
#pragma once
#include "types.h"

bool LoadColorImage(const char* file, unsigned char*& r, unsigned char*& g, unsigned char*& b, int& w, int& h);
bool LoadColorImage(const char* file, Color*& rgb, int& w, int& h);
bool LoadGreyImage(const char* file, unsigned char*& g, int& w, int& h);
bool LoadAlphaColorImage(const char* file, unsigned char*& r, unsigned char*& g, unsigned char*& b,
                         unsigned char*& a, int& w, int& h);
bool LoadAlphaColorImage(const char* file, unsigned char*& rgba, int& w, int& h);

bool SaveColorImage(const char* file, const unsigned char r[], const unsigned char g[], const unsigned char b[],
                    int w, int h);
bool SaveColorImage(const char* file, const Color rgb[], int w, int h);
bool SaveGreyImage(const char* file, const unsigned char g[], int w, int h);
bool SaveAlphaColorImage(const char* file, const unsigned char r[], const unsigned char g[], const unsigned char b[],
                         const unsigned char a[], int w, int h);
bool SaveAlphaColorImage(const char* file, const unsigned char rgba[], int w, int h);
