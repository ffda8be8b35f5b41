/*
 * Makes, moves, turns and lands the blob pair that main steps through. Key moves are made on
 * copies by ApplyKey, which tests nothing; KeyAccepted then decides whether the copies replace the
 * pair. Once PairCanFall fails, LandPair writes the blobs into the field through StoreBlob, which
 * also paints them.
 */
#include "pair.h"

int NewBlobColour(const RandomSource& random, const Reseed& reseed) {
    // random() % 5 gives 0..4, and the + 1 below shifts this to colour indices 1..5, keeping 0 for
    // empty cells.
    int k = random() % Colours;
    reseed();
    return k + 1;
}

Blob NewUpperBlob(const RandomSource& random, const Reseed& reseed) {
    return Blob{2, 0, NewBlobColour(random, reseed)};
}

Blob NewLowerBlob(const RandomSource& random, const Reseed& reseed) {
    return Blob{2, 1, NewBlobColour(random, reseed)};
}

void MovePairDown(Blob& a, Blob& b) {
    ++a.y;
    ++b.y;
}

void MovePairSideways(Blob& a, Blob& b, int delta) {
    a.x += delta;
    b.x += delta;
}

void RotatePair(Blob& a, Blob& b) {
    // Example: a at (3,5), right of b at (2,5), moves to (2,6), below b. If a and b share a cell,
    // no branch matches and nothing moves.
    if (a.y == b.y && a.x > b.x) {  // right of b -> below
        ++a.y;
        --a.x;
    } else if (a.y == b.y && a.x < b.x) {  // left of b -> above
        --a.y;
        ++a.x;
    } else if (a.x == b.x && a.y < b.y) {  // above b -> right
        ++a.y;
        ++a.x;
    } else if (a.x == b.x && a.y > b.y) {  // below b -> left
        --a.y;
        --a.x;
    }
}

void ApplyKey(Blob& d, Blob& e, int key) {
    switch (key) {
    case CodeLeft: MovePairSideways(d, e, -1); break;
    case CodeRight: MovePairSideways(d, e, +1); break;
    case CodeDown: MovePairDown(d, e); break;
    case CodeUp: RotatePair(d, e); break;
    default: break;
    }
}

bool PairInColumns(const Blob& d, const Blob& e) {
    return d.x >= 0 && d.x < FieldCols && e.x >= 0 && e.x < FieldCols;
}

bool BlobCanFall(const Blob& blob, const Field& field) {
    // Nothing lies below the floor row; the place is tested before the cell is read.
    if (blob.y >= FloorRow || !Field::Inside(blob.x, blob.y + 1)) return false;
    return !field.Occupied(blob.x, blob.y + 1);
}

bool PairCanFall(const Blob& a, const Blob& b, const Field& field) {
    return BlobCanFall(a, field) && BlobCanFall(b, field);
}

namespace {

bool CellFree(const Blob& blob, const Field& field) {
    return Field::Inside(blob.x, blob.y) && !field.Occupied(blob.x, blob.y);
}

}  // namespace

// Because the moved pair must still be able to fall, a key that would set the pair down where it
// would rest is refused, such as a down step onto a blob.
bool KeyAccepted(const Blob& d, const Blob& e, const Field& field) {
    return PairInColumns(d, e) && CellFree(d, field) && CellFree(e, field) && PairCanFall(d, e, field);
}

void StoreBlob(const Blob& blob, Field& field, FieldWatcher& watcher) {
    int i = Field::Index(blob.x, blob.y);
    field.couleur[i] = blob.colourIndex;
    field.jeu[i] = 1;
    watcher.CellPainted(blob.x, blob.y, blob.colourIndex);
}

namespace {

// Each cell left behind is painted white as the blob passes, and the blob is written only where it
// stops.
void DropAlone(Blob& blob, Field& field, FieldWatcher& watcher) {
    while (BlobCanFall(blob, field)) {
        watcher.CellPainted(blob.x, blob.y, 0);
        ++blob.y;
    }
    StoreBlob(blob, field, watcher);
}

}  // namespace

void LandPair(Blob& a, Blob& b, Field& field, FieldWatcher& watcher) {
    // With a above b, b is the blob whose cell below is taken, so b is written first and a then
    // rests on it.
    if (a.x == b.x && a.y < b.y) {
        StoreBlob(b, field, watcher);
        StoreBlob(a, field, watcher);
    } else if (a.x == b.x && a.y > b.y) {
        StoreBlob(a, field, watcher);
        StoreBlob(b, field, watcher);
    } else {
        // A lying pair has its blobs in different columns, so dropping a first cannot block b.
        DropAlone(a, field, watcher);
        DropAlone(b, field, watcher);
    }
}
