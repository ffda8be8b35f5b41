/*
 * Init fills the n-by-n table with kNoLink edges marked "-1", then sets each diagonal entry to a
 * 0-minute "A pied" walk.
 */
#include "reseau.h"

void Reseau::Init(int count) {
    n = count;
    Edge none;
    none.temps = kNoLink;
    none.ligne = "-1";
    none.sens = "-1";
    links.assign(static_cast<size_t>(n) * n, none);
    Edge onFoot;
    onFoot.temps = 0;
    onFoot.ligne = "A pied";
    onFoot.sens = "aucun";
    for (int i = 0; i < n; i++) Set(i, i, onFoot);
}
