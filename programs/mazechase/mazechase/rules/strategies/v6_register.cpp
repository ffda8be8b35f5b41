// Version 6: agents steering on tables of bounded distances.
#include "factories.h"
#include "v6_ghost.h"
#include "v6_player.h"

REGISTER_STRATEGY_VERSION(6, "Distances bornées", v6::ScoreMapFantome, v6::ScoreMapGobbix);
