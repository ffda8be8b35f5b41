// The loops of a 2D animation and of a 2D wait, driven from standard input
// so that end-to-end tests can time their sleeps. Each command answers when
// done.
//
//   pace lookfirst N   N passes of GetEvent(0), a FillRect in a new colour, SleepMs(5)
//   pace drawfirst N   N passes of a FillRect in a new colour, GetEvent(0), SleepMs(5)
//                      both answer "pace ORDER median=MS p95=MS" with the length of the sleeps
//   idle S             for S seconds: the same FillRect again, PollKey(), SleepMs(1) (a game waiting
//                      for a key); answers "idle done"
//   quit
#include <Vantor.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

Color NewColor(int pass) { return Color(pass % 200, 100, 255 - pass % 200); }

void Pace(const std::string& order, int passes) {
    std::vector<double> ms;
    Event ev;
    for (int i = 0; i < passes; ++i) {
        if (order == "drawfirst") {
            FillRect(20, 20, 50, 50, NewColor(i));
            GetEvent(0, ev);
        } else {
            GetEvent(0, ev);
            FillRect(20, 20, 50, 50, NewColor(i));
        }
        Clock::time_point t0 = Clock::now();
        SleepMs(5);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("pace %s median=%.2f p95=%.2f\n", order.c_str(), ms[ms.size() / 2], ms[ms.size() * 95 / 100]);
}

void Idle(int seconds) {
    Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end) {
        FillRect(20, 20, 50, 50, Green);
        PollKey();
        SleepMs(1);
    }
    std::printf("idle done\n");
}

}  // namespace

int main() {
    OpenWindow(200, 200, "pacing");
    FillRect(0, 0, 200, 200, White);
    std::printf("ready\n");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string cmd, what;
        in >> cmd;
        if (cmd == "pace") {
            int passes = 0;
            in >> what >> passes;
            Pace(what, std::max(1, passes));
        } else if (cmd == "idle") {
            int seconds = 0;
            in >> seconds;
            Idle(seconds);
        } else if (cmd == "quit") {
            break;
        }
        std::fflush(stdout);
    }
    TerminateVantor(false);
    return 0;
}
