/*
 * Holds the launcher's sixteen pages as a fixed table built in code: each page has a title, a
 * family line, a few blurb lines and its entries in area order. Catalogue builds the table once
 * and hands out the same reference; CataloguePrograms walks it to list the distinct programs,
 * skipping links.
 */
#include "catalogue.h"

#include <algorithm>

namespace {

// Builds an entry for a command word that starts program; the program name doubles as the label,
// so the entry shows the name of the executable it launches, while line carries the short
// description.
CatalogueEntry Run(const std::string& word, const std::string& program, const std::string& line) {
    return CatalogueEntry{word, program, program, line};
}

// Command words follow Prog-<page>-<position>, the page's index in this list and the entry's index
// within the page: metro3, third entry of the third page, is Prog-2-2. Several programs appear on
// more than one page under different words, such as metro4 as Prog-2-3 and Prog-11-0.
std::vector<CataloguePage> MakeCatalogue() {
    // The first entry of the first page is the only link in the table, with an empty word and
    // program and its own label, which is why that page's command word starts at position 1.
    return {
        {"Course-poursuite", "Jeu de labyrinthe",
         {"Un glouton parcourt le labyrinthe, poursuivi par les fantômes.",
          "Choisissez une stratégie pour chaque camp, regardez une partie",
          "ou lancez une série pour comparer les stratégies."},
         {CatalogueEntry{"", "", "Scores et statistiques", "Comment lire les séries de parties"},
          Run("Prog-0-1", "mazechase", "Le glouton contre les fantômes, stratégies au choix")}},
        {"Flipora", "Jeux de disques à retourner",
         {"Sur un damier de 8 sur 8, chaque coup retourne les disques adverses", "pris en tenaille."},
         {Run("Prog-1-0", "flipora1", "Deux joueurs à la souris, coups possibles marqués"),
          Run("Prog-1-1", "flipora2", "En images : cinq modes, trois forces d'ordinateur"),
          Run("Prog-1-2", "flipora3", "Vous (blancs) contre l'ordinateur"),
          Run("Prog-1-3", "flipora4", "Contre l'ordinateur, indices à la demande"),
          Run("Prog-1-4", "flipora5", "Contre l'ordinateur sur un plateau annoté")}},
        {"Métro", "Recherche d'itinéraires",
         {"Chaque programme lit un plan de métro, le dessine, puis cherche", "le meilleur trajet entre deux stations cliquées."},
         {Run("Prog-2-0", "metro1", "Temps de trajet, 10 minutes par changement"),
          Run("Prog-2-1", "metro2", "Moins d'arrêts, changements pénalisés"),
          Run("Prog-2-2", "metro3", "Moins d'arrêts, graphe relu à chaque trajet"),
          Run("Prog-2-3", "metro4", "Itinéraire détaillé ligne par ligne"),
          Run("Prog-2-4", "metro5", "Noms des stations écrits sur le plan"),
          Run("Prog-2-5", "metro6", "Un trajet tracé en noir épais")}},
        {"Tortues et fractales", "Dessins programmés",
         {"Une tortue obéit à des fichiers de commandes en français ;", "les fractales se dessinent par récursion."},
         {Run("Prog-3-0", "turtle1", "Tortue Logo : un menu de fichiers de commandes"),
          Run("Prog-3-1", "turtle2", "Tortue Logo : répétitions et procédures POUR ... FIN"),
          Run("Prog-3-2", "fractal", "Sierpinski, arbre et flocon de Koch")}},
        {"Tumblok", "Jeux de blocs qui tombent",
         {"Des pièces tombent dans un puits : remplissez des lignes entières", "pour les faire disparaître."},
         {Run("Prog-4-0", "tumblok1", "Podium des trois meilleurs scores"),
          Run("Prog-4-1", "tumblok2", "Statistiques des lignes, touches A, Z et P"),
          Run("Prog-4-2", "tumblok3", "Touches Q, S, Z et W, pièces en couleur"),
          Run("Prog-4-3", "tumblok4", "Une ligne par seconde, sans niveaux"),
          Run("Prog-4-4", "tumblok5", "Niveau de départ au choix, huit pièces"),
          Run("Prog-4-5", "tumblok6", "Pièces de trois sur trois, chute immédiate"),
          Run("Prog-4-6", "tumblok7", "La vitesse suit le score")}},
        {"Labyrinthe 3D", "Jeu en trois dimensions",
         {"Parcourez un labyrinthe en vue subjective et ramassez les objets", "avant la fin du temps."},
         {Run("Prog-5-0", "labyrinth", "Flèches pour marcher, Maj pour voir le plan")}},
        {"Blubo", "Jeux de bulles à assortir",
         {"Des paires de bulles tombent ; quatre bulles de même couleur", "qui se touchent disparaissent."},
         {Run("Prog-6-0", "blubo1", "Un ou deux joueurs côte à côte"),
          Run("Prog-6-1", "blubo2", "Des visages qui tombent par paires"),
          Run("Prog-6-2", "blubo3", "Cinq couleurs et réactions en chaîne"),
          Run("Prog-6-3", "blubo4", "Touches lettres, groupes de quatre"),
          Run("Prog-6-4", "blubo5", "Quatre couleurs, chaque bulle tombe seule"),
          Run("Prog-6-5", "blubo6", "Six colonnes, score par groupe")}},
        {"Tris", "Démonstration",
         {"Quatre algorithmes de tri animés sur les mêmes 30 barres,", "avec leurs lectures, écritures et durées."},
         {Run("Prog-7-0", "sorting", "Sélection, insertion, bulles et tri rapide")}},
        {"Duel", "Jeu à deux",
         {"Deux artilleurs tirent à tour de rôle entre quatre astres", "qui attirent le projectile."},
         {Run("Prog-8-0", "duel", "Visez en cliquant, dix manches")}},
        {"Jeu de la vie", "Simulation",
         {"L'automate de Conway sur une grille de 40 sur 40,", "pendant 400 générations."},
         {Run("Prog-9-0", "life", "Les cellules naissent et meurent")}},
        {"Codavex", "Jeu de réflexion",
         {"Trouvez un code de cinq couleurs en dix essais ;", "des marqueurs noirs et blancs vous guident."},
         {Run("Prog-10-0", "codavex", "Tapez les lettres des couleurs")}},
        {"Métro express", "Recherche d'itinéraires",
         {"Le plan le plus détaillé : l'itinéraire est écrit", "ligne par ligne à côté de la carte."},
         {Run("Prog-11-0", "metro4", "Itinéraire détaillé ligne par ligne")}},
        {"Tumblok classique", "Jeu de blocs qui tombent",
         {"Le jeu de blocs avec ses niveaux et le podium", "des trois meilleurs scores."},
         {Run("Prog-12-0", "tumblok1", "Podium des trois meilleurs scores")}},
        {"Flipora en duel", "Jeu de disques à retourner",
         {"Affrontez l'ordinateur sur un plateau vert", "aux lignes et colonnes repérées."},
         {Run("Prog-13-0", "flipora5", "Contre l'ordinateur sur un plateau annoté")}},
        {"Blubo à deux", "Jeu de bulles à assortir",
         {"Jouez seul ou à deux : les grands groupes", "envoient des pierres chez l'adversaire."},
         {Run("Prog-14-0", "blubo1", "Un ou deux joueurs côte à côte")}},
        {"Tortue Logo", "Dessin programmé",
         {"Choisissez un des douze fichiers de commandes : la tortue dessine",
          "avec des répétitions et des procédures POUR ... FIN."},
         {Run("Prog-15-0", "turtle2", "Répétitions et procédures POUR ... FIN")}},
    };
}

}  // namespace

// Built on the first call (a function-local static is initialised once, even with several threads)
// and kept for the program's life, so the returned reference stays valid.
const std::vector<CataloguePage>& Catalogue() {
    static const std::vector<CataloguePage> pages = MakeCatalogue();
    return pages;
}

// Keeps the first appearance of each non-empty program, in page order, by a linear search of what
// is already listed; the link entry, with an empty program, is skipped. The 38 entries that name a
// program give 33 names: the last five pages only repeat metro4, tumblok1, flipora5, blubo1 and
// turtle2.
std::vector<std::string> CataloguePrograms() {
    std::vector<std::string> programs;
    for (const CataloguePage& page : Catalogue())
        for (const CatalogueEntry& e : page.entries)
            if (!e.program.empty() && std::find(programs.begin(), programs.end(), e.program) == programs.end())
                programs.push_back(e.program);
    return programs;
}
