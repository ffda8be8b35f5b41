// metro1's drawing in its window.
#pragma once
#include <vector>

#include "network_reader.h"
#include "reseau.h"
#include "route_plan.h"

// Every station as a small black circle, then every link as a black line.
void DrawNetworkMap(const StationTables& stations, const Reseau& reseau);

// The picture "logo.bmp" at the top left; nothing when it cannot be read.
void DrawLogo();

// The marks of a route or of a search that found none.
void DrawRouteMarks(const std::vector<RouteMark>& marks);
