// Start-up of Versleping beside the least Qt Widgets window of the same size:
// CPU time and peak resident memory from exec until the window is first
// exposed, offscreen. The two run in turn, so that a noisy machine weighs on
// both alike; the medians and their ratios are printed. Not a test: nothing
// here passes or fails.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Meting
{
    double cpuMs;
    double piekMiB;
};

struct Programma
{
    const char *naam;
    const char *pad;
    const char *argument; // or nullptr
};

Meting meet(const Programma &programma)
{
    const pid_t kind = fork();
    if (kind == 0) {
        const int niets = open("/dev/null", O_WRONLY);
        dup2(niets, STDOUT_FILENO);
        dup2(niets, STDERR_FILENO);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("LD_PRELOAD", VERSLEPING_SONDE, 1);
        execl(programma.pad, programma.pad, programma.argument, static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage gebruik{};
    wait4(kind, &status, 0, &gebruik);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not show its window (status %d)\n", programma.naam, status);
        std::exit(1);
    }
    const auto ms = [](timeval t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return {ms(gebruik.ru_utime) + ms(gebruik.ru_stime), gebruik.ru_maxrss / 1024.0};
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
    const int rondes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const Programma programmas[] = {
        {"versleping", VERSLEPING_PROGRAMMA, nullptr},
        {"bare window", VERSLEPING_KAAL, nullptr},
        {"  + text box", VERSLEPING_KAAL, "--tekst"},
    };
    constexpr int n = int(std::size(programmas));
    std::vector<double> cpu[n], piek[n];
    for (const Programma &programma : programmas)
        meet(programma); // warms the disk cache for all
    for (int ronde = 0; ronde < rondes; ++ronde) {
        for (int i = 0; i < n; ++i) {
            const int wie = (ronde + i) % n; // each goes first in turn
            const Meting m = meet(programmas[wie]);
            cpu[wie].push_back(m.cpuMs);
            piek[wie].push_back(m.piekMiB);
        }
    }
    std::printf("start until the window is exposed, offscreen; medians of %d runs each\n\n",
                rondes);
    // Ratios to the bare window, and to the bare window with a text box: the
    // floor for any window that shows text. No aim is printed; compare runs.
    std::printf("%-14s %10s %8s %8s %16s %8s %8s\n", "", "CPU (ms)", "/bare", "/text",
                "peak RSS (MiB)", "/bare", "/text");
    const double c1 = mediaan(cpu[1]), p1 = mediaan(piek[1]);
    const double c2 = mediaan(cpu[2]), p2 = mediaan(piek[2]);
    for (int i = 0; i < n; ++i) {
        const double c = mediaan(cpu[i]), p = mediaan(piek[i]);
        std::printf("%-14s %10.1f %7.2fx %7.2fx %16.2f %7.2fx %7.2fx\n", programmas[i].naam, c,
                    c / c1, c / c2, p, p / p1, p / p2);
    }
    std::printf("\n/bare: to the bare window; /text: to the bare window with a text box\n");
    return 0;
}
