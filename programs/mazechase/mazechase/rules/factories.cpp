/*
 * Keeps a table of the 12 strategy versions, which REGISTER_STRATEGY_VERSION fills during static
 * initialisation. Registration checks the number, the label and the two makers, then refuses a
 * number already taken. Lookups treat a slot with no ghost maker as unregistered and give null
 * agents or an empty label for it.
 */
#include "factories.h"

#include <cstring>
#include <iostream>

namespace {

struct VersionEntry {
    std::string label;
    FantomeMaker ghost = nullptr;
    GobbixMaker player = nullptr;
};

// Built on first use, so registrations from any file's static initialisation
// find it ready; destroyed at program exit.
VersionEntry* Registry() {
    static VersionEntry entries[VersionCount];
    return entries;
}

// Returns a reference to a static object, so the reference that VersionName returns stays valid.
const std::string& NoLabel() {
    static const std::string empty;
    return empty;
}

}  // namespace

bool RegisterStrategyVersion(int version, const char* label, FantomeMaker ghost, GobbixMaker player) {
    if (version < 0 || version >= VersionCount) {
        std::cerr << "mazechase: strategy version " << version << " is outside 0.." << VersionCount - 1 << std::endl;
        return false;
    }
    if (!label || !ghost || !player) {
        std::cerr << "mazechase: strategy version " << version << " lacks a label or a class" << std::endl;
        return false;
    }
    // The menu's columns hold 17 characters (accented letters count once).
    size_t characters = 0;
    // Skips UTF-8 continuation bytes (10xxxxxx): "Aléatoire" is 10 bytes but 9 characters.
    for (const char* c = label; *c; ++c)
        if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80) ++characters;
    if (characters > 17) {
        std::cerr << "mazechase: the label of strategy version " << version << " is longer than 17 characters"
                  << std::endl;
        return false;
    }
    VersionEntry& entry = Registry()[version];
    // A non-null ghost maker marks a slot as taken; a second registration is refused and the first
    // one is kept.
    if (entry.ghost) {
        std::cerr << "mazechase: strategy version " << version << " is registered twice" << std::endl;
        return false;
    }
    entry.label = label;
    entry.ghost = ghost;
    entry.player = player;
    return true;
}

bool VersionAvailable(int version) {
    // The range is tested first, so the table is never indexed out of bounds.
    return version >= 0 && version < VersionCount && Registry()[version].ghost != nullptr;
}

Fantome* CreateFantome(int version) {
    return VersionAvailable(version) ? Registry()[version].ghost() : nullptr;
}

Gobbix* CreateGobbix(int version) {
    return VersionAvailable(version) ? Registry()[version].player() : nullptr;
}

const std::string& VersionName(int version) {
    return VersionAvailable(version) ? Registry()[version].label : NoLabel();
}
