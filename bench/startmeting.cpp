// Start-up of Versleping beside the least Qt Widgets window of the same size:
// CPU time and peak resident memory from exec until the window is first
// exposed, offscreen. The two run in turn, so that a noisy machine weighs on
// both alike; the medians and their ratios are printed. Not a test: nothing
// here passes or fails.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

Meting meet(const char *programma)
{
    const pid_t kind = fork();
    if (kind == 0) {
        const int niets = open("/dev/null", O_WRONLY);
        dup2(niets, STDOUT_FILENO);
        dup2(niets, STDERR_FILENO);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("LD_PRELOAD", VERSLEPING_SONDE, 1);
        execl(programma, programma, static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage gebruik{};
    wait4(kind, &status, 0, &gebruik);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not show its window (status %d)\n", programma, status);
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
    std::vector<double> cpu[2], piek[2];
    const char *programmas[2] = {VERSLEPING_PROGRAMMA, VERSLEPING_KAAL};
    meet(programmas[0]); // warms the disk cache for both
    meet(programmas[1]);
    for (int ronde = 0; ronde < rondes; ++ronde) {
        for (int i = 0; i < 2; ++i) {
            const int wie = (ronde + i) % 2; // each goes first every other round
            const Meting m = meet(programmas[wie]);
            cpu[wie].push_back(m.cpuMs);
            piek[wie].push_back(m.piekMiB);
        }
    }
    const double c0 = mediaan(cpu[0]), c1 = mediaan(cpu[1]);
    const double p0 = mediaan(piek[0]), p1 = mediaan(piek[1]);
    std::printf("start until the window is exposed, offscreen; medians of %d runs each\n\n",
                rondes);
    std::printf("%-14s %12s %16s\n", "", "CPU (ms)", "peak RSS (MiB)");
    std::printf("%-14s %12.1f %16.2f\n", "versleping", c0, p0);
    std::printf("%-14s %12.1f %16.2f\n", "bare window", c1, p1);
    std::printf("%-14s %11.2fx %15.2fx   (target: at most 1.30x CPU, 1.15x memory)\n", "ratio",
                c0 / c1, p0 / p1);
    return 0;
}
