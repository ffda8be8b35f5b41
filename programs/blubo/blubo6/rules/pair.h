// The falling pair: blob a turns around blob b, the pivot.
#pragma once
#include <functional>
#include "field.h"

struct Blob {
    int x;            // column
    int y;            // row
    int colourIndex;  // 1..5
};

// Key codes of the window toolkit.
constexpr int CodeLeft = 316;
constexpr int CodeUp = 317;
constexpr int CodeRight = 318;
constexpr int CodeDown = 319;

using RandomSource = std::function<int()>;
using Reseed = std::function<void()>;

// A colour index from the generator, which is then reseeded with the time:
// two blobs made within one second get the same colour.
int NewBlobColour(const RandomSource& random, const Reseed& reseed);

// A blob in column 2, row 0 (the upper one) or row 1 (the lower one).
Blob NewUpperBlob(const RandomSource& random, const Reseed& reseed);
Blob NewLowerBlob(const RandomSource& random, const Reseed& reseed);

void MovePairDown(Blob& a, Blob& b);
void MovePairSideways(Blob& a, Blob& b, int delta);

// a turns a quarter clockwise on the screen around b: right -> below -> left -> above -> right.
void RotatePair(Blob& a, Blob& b);

// The move of a key on the tentative copies d (of a) and e (of b).
void ApplyKey(Blob& d, Blob& e, int key);

bool PairInColumns(const Blob& d, const Blob& e);

// The cell below the blob is free; a blob in row 12 or lower has none.
bool BlobCanFall(const Blob& blob, const Field& field);
bool PairCanFall(const Blob& a, const Blob& b, const Field& field);

// A key's tentative pair is taken when it lies in the columns, its own
// cells are free and it could still fall from there, tested in that order.
bool KeyAccepted(const Blob& d, const Blob& e, const Field& field);

// Writes the blob into the field and shows it.
void StoreBlob(const Blob& blob, Field& field, FieldWatcher& watcher);

// The pair joins the field: an upright pair as it stands, lower blob first;
// a lying pair splits and each blob drops down its own column, a first.
void LandPair(Blob& a, Blob& b, Field& field, FieldWatcher& watcher);
