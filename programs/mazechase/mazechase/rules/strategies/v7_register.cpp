// Version 7: agents on a graph of the maze, ghosts with roles.
#include "factories.h"
#include "v7_ghost.h"
#include "v7_player.h"

REGISTER_STRATEGY_VERSION(7, "Graphe et rôles", v7::RoleFantome, v7::GraphGobbix);
