// The text of a large network file, as the route finders' tests build it.
#pragma once
#include <string>

// `runs` runs of 99 stations each, every run after a line that starts with
// `opener` ("#" for a comment, "####" for metro4's block line): 100 lines a
// run. Station k of run r is "S<r>_<k>", on line r, every name new.
inline std::string RunsOfNewStations(int runs, const std::string& opener) {
    std::string text;
    for (int r = 0; r < runs; r++) {
        text += opener + " ligne " + std::to_string(r) + "\n";
        for (int k = 0; k < 99; k++)
            text += std::to_string(r) + ":Est:S" + std::to_string(r) + "_" + std::to_string(k) + ":" +
                    std::to_string(100 + k) + ":" + std::to_string(100 + r % 500) + ":5h30:0h40\n";
    }
    return text;
}
