// Start-up of Versleping beside the least Qt Widgets window of the same size:
// wall and CPU time and peak resident memory from exec until the window is
// first exposed, offscreen, or with --x11 on the X server of DISPLAY (as a
// user's desktop has it, its connection and mapping included), against the
// aims. The programs run in turn, so that a noisy machine weighs on all
// alike; the medians and their ratios are printed. Not a test: nothing here
// passes or fails.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

struct Meting
{
    double wandMs; // from fork until the window is exposed and the process gone
    double cpuMs;
    double piekMiB;
};

double nu()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

struct Programma
{
    const char *naam;
    const char *pad;
    const char *argument; // or nullptr
};

bool opX11 = false;

Meting meet(const Programma &programma)
{
    const double begin = nu();
    const pid_t kind = fork();
    if (kind == 0) {
        const int niets = open("/dev/null", O_WRONLY);
        dup2(niets, STDOUT_FILENO);
        dup2(niets, STDERR_FILENO);
        if (opX11)
            setenv("QT_QPA_PLATFORM", "xcb", 1);
        else
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("LD_PRELOAD", VERSLEPING_SONDE, 1);
        execl(programma.pad, programma.pad, programma.argument, static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage gebruik{};
    wait4(kind, &status, 0, &gebruik);
    const double wand = nu() - begin;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not show its window (status %d)\n", programma.naam, status);
        std::exit(1);
    }
    const auto ms = [](timeval t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return {wand, ms(gebruik.ru_utime) + ms(gebruik.ru_stime), gebruik.ru_maxrss / 1024.0};
}

double mediaan(std::vector<double> waarden)
{
    std::sort(waarden.begin(), waarden.end());
    const size_t n = waarden.size();
    return n % 2 ? waarden[n / 2] : (waarden[n / 2 - 1] + waarden[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    int rondes = 21;
    for (int i = 1; i < argc; ++i) {
        const int getal = std::atoi(argv[i]);
        if (std::string(argv[i]) == "--x11")
            opX11 = true;
        else if (getal > 0)
            rondes = getal;
    }
    const Programma programmas[] = {
        {"versleping", VERSLEPING_PROGRAMMA, nullptr},
        {"bare window", VERSLEPING_KAAL, nullptr},
        {"  + text box", VERSLEPING_KAAL, "--tekst"},
    };
    constexpr int n = int(std::size(programmas));
    std::vector<double> wand[n], cpu[n], piek[n];
    for (const Programma &programma : programmas)
        meet(programma); // warms the disk cache for all
    for (int ronde = 0; ronde < rondes; ++ronde) {
        for (int i = 0; i < n; ++i) {
            const int wie = (ronde + i) % n; // each goes first in turn
            const Meting m = meet(programmas[wie]);
            wand[wie].push_back(m.wandMs);
            cpu[wie].push_back(m.cpuMs);
            piek[wie].push_back(m.piekMiB);
        }
    }
    std::printf("start until the window is exposed, %s; medians of %d runs each\n\n",
                opX11 ? "on the X server" : "offscreen", rondes);
    // Ratios to the bare window, and to the bare window with a text box: the
    // floor for any window that shows text, which the aims are set against.
    std::printf("%-14s %9s %7s %9s %7s %7s %10s %7s %7s\n", "", "wall (ms)", "/text", "CPU (ms)",
                "/bare", "/text", "peak RSS", "/bare", "/text");
    const double c1 = mediaan(cpu[1]), p1 = mediaan(piek[1]);
    const double w2 = mediaan(wand[2]), c2 = mediaan(cpu[2]), p2 = mediaan(piek[2]);
    for (int i = 0; i < n; ++i) {
        const double w = mediaan(wand[i]), c = mediaan(cpu[i]), p = mediaan(piek[i]);
        std::printf("%-14s %9.1f %6.2fx %9.1f %6.2fx %6.2fx %6.2f MiB %6.2fx %6.2fx\n",
                    programmas[i].naam, w, w / w2, c, c / c1, c / c2, p, p / p1, p / p2);
    }
    std::printf("\n/bare: to the bare window; /text: to the bare window with a text box\n");
    const double w = mediaan(wand[0]), c = mediaan(cpu[0]), p = mediaan(piek[0]);
    const auto oordeel = [](double verhouding, double doel) {
        return verhouding <= doel ? "within" : "above";
    };
    std::printf("versleping against the window with text: wall %.2fx (%s the aim of 1.05x), "
                "CPU %.2fx (%s 1.05x), peak memory %.2fx (%s 1.10x)\n",
                w / w2, oordeel(w / w2, 1.05), c / c2, oordeel(c / c2, 1.05), p / p2,
                oordeel(p / p2, 1.10));
    return 0;
}
