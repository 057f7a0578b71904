// talquin_bench: starts the program and the bare Qt baseline in fresh
// processes, in turn, and prints the medians of their start-up time, click
// time and memory peak side by side, with each ratio to the baseline. The
// goal column compares the ratios with 1.15. Then it times the program's
// generate button with 10k, 100k and 1M characters in a code box, spaced
// and unspaced, with the growth from each length to the next; the goal
// there is 1M unspaced in at most twice the time of 1M spaced. A blink's
// repaint of the output box and of a code box holding such a text should
// not grow with the text at all. The exit
// status never depends on a goal, only on whether the programs ran.
//
//   talquin_bench [--runs N] [--click-runs N] [--clicks N] [--generate-runs N] [--cpu N]
//                 [--platform NAME]...
//
// --runs           start-ups of each program (default 20)
// --click-runs     click runs of each program (default 15)
// --clicks         timed clicks in each click run (default 1500)
// --generate-runs  runs of each generate row and length (default 5; 0: none)
// --cpu         run everything on this one CPU: steadier figures on a busy
//               machine, but Qt's painting threads then share that CPU
// --platform    Qt platform to run under; may be given more than once.
//               Default: offscreen, and xcb as well when DISPLAY is set.

#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char **environ;

namespace {

std::int64_t Now()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

std::string Directory()
{
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return ".";
    std::string path(buf, std::size_t(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

using Figures = std::map<std::string, std::int64_t>;

// Reads "key=value key=value ..." as printed by the probe.
Figures Parse(const std::string &line)
{
    Figures f;
    std::size_t i = 0;
    while (i < line.size()) {
        const std::size_t end = std::min(line.find_first_of(" \n", i), line.size());
        const std::string token = line.substr(i, end - i);
        const std::size_t eq = token.find('=');
        if (eq != std::string::npos)
            f[token.substr(0, eq)] = std::strtoll(token.c_str() + eq + 1, nullptr, 10);
        i = end + 1;
    }
    return f;
}

struct Run {
    std::int64_t spawned = 0;
    Figures figures;
};

// Starts one program and waits for it; the start time is taken just before
// the process is made. Gives nothing if the program failed.
std::optional<Run> Start(const std::string &program, const std::vector<std::string> &args,
                         const std::string &platform)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            env.emplace_back(*e);
    }
    env.push_back("QT_QPA_PLATFORM=" + platform);
    if (platform == "offscreen")
        env.emplace_back("QT_QPA_OFFSCREEN_NO_GLX=1");
    std::vector<char *> envp;
    for (std::string &s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &s : argStore)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) {
        std::perror("pipe");
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    for (int fd : {out[0], out[1], err[0], err[1]})
        posix_spawn_file_actions_addclose(&actions, fd);

    Run run;
    pid_t pid = 0;
    run.spawned = Now();
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    if (rc != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(rc));
        close(out[0]);
        close(err[0]);
        return std::nullopt;
    }

    std::string stdoutText, stderrText;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buf[4096];
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                (i == 0 ? stdoutText : stderrText).append(buf, std::size_t(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }

    run.figures = Parse(stdoutText);
    bool complete = true;
    for (const char *key : {"loaded", "main", "app", "built", "shown", "painted", "hwm_kb"})
        complete = complete && run.figures.count(key);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !complete) {
        std::fprintf(stderr, "%s failed (status %d):\n%s%s\n", program.c_str(), status,
                     stdoutText.c_str(), stderrText.c_str());
        return std::nullopt;
    }
    return run;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double Quartile(std::vector<double> v, int q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * std::size_t(q) / 4)];
}

struct Series {
    std::vector<double> program, bare;
};

void Row(const char *name, const Series &s, const char *unit, bool goal)
{
    const double p = Median(s.program);
    const double b = Median(s.bare);
    const double ratio = b > 0 ? p / b : 0;
    char range[64];
    std::snprintf(range, sizeof range, "%.2f-%.2f / %.2f-%.2f", Quartile(s.program, 1),
                  Quartile(s.program, 3), Quartile(s.bare, 1), Quartile(s.bare, 3));
    std::printf("  %-32s %9.2f %9.2f  %-6s %6.3f  %-10s %s\n", name, p, b, unit, ratio,
                goal ? (ratio <= 1.15 ? "met" : "MISSED") : "", range);
}

void Header(const char *title)
{
    std::printf("\n%s\n", title);
    std::printf("  %-32s %9s %9s  %-6s %6s  %-10s %s\n", "", "program", "bare Qt", "", "ratio",
                "<= 1.15", "quartiles program / bare");
}

double Ms(std::int64_t ns) { return double(ns) / 1e6; }

// The start-up span between two moments the probe printed, in ms.
void Phase(Series &series, bool program, const Run &run, const char *from, const char *to)
{
    const auto a = std::string(from) == "spawn" ? run.spawned : run.figures.at(from);
    const auto b = run.figures.at(to);
    (program ? series.program : series.bare).push_back(Ms(b - a));
}

int Bench(const std::string &dir, const std::string &platform, int runs, int clickRuns, int clicks,
          int cpu)
{
    const std::string program = dir + "/talquin_bench_program";
    const std::string bare = dir + "/talquin_bench_bare";
    const char *phases[][3] = {
        {"exec, libraries, their init", "spawn", "loaded"},
        {"static init to main()", "loaded", "main"},
        {"QApplication and font", "main", "app"},
        {"window built", "app", "built"},
        {"show()", "built", "shown"},
        {"first frame painted", "shown", "painted"},
    };

    Series startup, startupHwm, click, clickHwm;
    std::vector<Series> phaseSeries(std::size(phases));

    // One start of each first, not counted: disk cache and font cache.
    for (const std::string *p : {&program, &bare})
        if (!Start(*p, {}, platform))
            return 1;

    // In turn, the order swapped every round so that neither always goes first.
    for (int i = 0; i < runs; ++i) {
        for (int j = 0; j < 2; ++j) {
            const bool isProgram = (i + j) % 2 == 0;
            const auto run = Start(isProgram ? program : bare, {}, platform);
            if (!run)
                return 1;
            (isProgram ? startup.program : startup.bare).push_back(Ms(run->figures.at("painted") - run->spawned));
            (isProgram ? startupHwm.program : startupHwm.bare).push_back(double(run->figures.at("hwm_kb")) / 1024);
            for (std::size_t k = 0; k < std::size(phases); ++k)
                Phase(phaseSeries[k], isProgram, *run, phases[k][1], phases[k][2]);
        }
    }
    for (int i = 0; i < clickRuns; ++i) {
        for (int j = 0; j < 2; ++j) {
            const bool isProgram = (i + j) % 2 == 0;
            const auto run = Start(isProgram ? program : bare, {"--clicks", std::to_string(clicks)}, platform);
            if (!run || !run->figures.count("click_ns"))
                return 1;
            (isProgram ? click.program : click.bare).push_back(double(run->figures.at("click_ns")) / 1e3);
            (isProgram ? clickHwm.program : clickHwm.bare).push_back(double(run->figures.at("hwm_kb")) / 1024);
        }
    }

    char title[256];
    std::snprintf(title, sizeof title,
                  "QT_QPA_PLATFORM=%s, %s: medians of %d start-ups and of %d runs of %d clicks each",
                  platform.c_str(), cpu >= 0 ? ("CPU " + std::to_string(cpu)).c_str() : "all CPUs",
                  runs, clickRuns, clicks);
    Header(title);
    Row("start-up to first frame", startup, "ms", true);
    Row("one cell click, repainted", click, "us", true);
    Row("memory peak after start-up", startupHwm, "MiB", true);
    Row("memory peak after the clicks", clickHwm, "MiB", true);
    std::printf("  start-up by phase:\n");
    for (std::size_t k = 0; k < std::size(phases); ++k) {
        char name[64];
        std::snprintf(name, sizeof name, "  %s", phases[k][0]);
        Row(name, phaseSeries[k], "ms", false);
    }
    std::fflush(stdout);
    return 0;
}

// One fresh program for each timed press of the generate button; the same
// run then times a blink's repaint of the output box and of the code box.
int GenerateBench(const std::string &dir, const std::string &platform, int runs)
{
    const std::string program = dir + "/talquin_bench_program";
    const int lengths[] = {10'000, 100'000, 1'000'000};
    const char *texts[][2] = {{"spaced", "spaced, a space in every 16"}, {"unspaced", "unspaced"}};
    const char *figures[] = {"generate_ns", "blink_output_ns", "blink_codebox_ns"};
    constexpr std::size_t figureCount = std::size(figures);
    double medians[figureCount][2][std::size(lengths)] = {};
    for (int t = 0; t < 2; ++t) {
        for (std::size_t n = 0; n < std::size(lengths); ++n) {
            std::vector<double> ms[figureCount];
            for (int i = 0; i < runs; ++i) {
                const auto run = Start(program, {"--generate", std::to_string(lengths[n]), "--text", texts[t][0]},
                                       platform);
                if (!run)
                    return 1;
                for (std::size_t f = 0; f < figureCount; ++f) {
                    if (!run->figures.count(figures[f]))
                        return 1;
                    ms[f].push_back(Ms(run->figures.at(figures[f])));
                }
            }
            for (std::size_t f = 0; f < figureCount; ++f)
                medians[f][t][n] = Median(ms[f]);
        }
    }

    const char *titles[] = {"generate with code box 3 holding N characters",
                            "a blink's repaint of the output box after that generate",
                            "a blink's repaint of code box 3 holding N characters"};
    for (std::size_t f = 0; f < figureCount; ++f) {
        std::printf("\nQT_QPA_PLATFORM=%s: %s, medians of %d runs, in ms\n", platform.c_str(), titles[f], runs);
        std::printf("  %-32s %9s %9s %9s  %s\n", "N", "10k", "100k", "1M", "growth 10k-100k, 100k-1M");
        for (int t = 0; t < 2; ++t) {
            const double *m = medians[f][t];
            std::printf("  %-32s %9.3f %9.3f %9.3f  x%.1f, x%.1f\n", texts[t][1], m[0], m[1], m[2],
                        m[0] > 0 ? m[1] / m[0] : 0, m[1] > 0 ? m[2] / m[1] : 0);
        }
    }
    const double ratio = medians[0][0][2] > 0 ? medians[0][1][2] / medians[0][0][2] : 0;
    std::printf("  %-32s %9.3f  <= 2: %s\n", "generate, 1M unspaced / spaced", ratio, ratio <= 2 ? "met" : "MISSED");
    std::fflush(stdout);
    return 0;
}

int Number(const char *text, const char *option, long least = 1)
{
    char *end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (!end || *end || n < least || n > 1'000'000) {
        std::fprintf(stderr, "%s takes a whole number from %ld\n", option, least);
        std::exit(2);
    }
    return int(n);
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 20, clickRuns = 15, clicks = 1500, generateRuns = 5, cpu = -1;
    std::vector<std::string> platforms;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc
            && (a == "--runs" || a == "--click-runs" || a == "--clicks" || a == "--generate-runs" || a == "--cpu"
                || a == "--platform")) {
            std::fprintf(stderr, "%s needs a value\n", a.c_str());
            return 2;
        }
        if (a == "--runs")
            runs = Number(argv[++i], "--runs");
        else if (a == "--click-runs")
            clickRuns = Number(argv[++i], "--click-runs");
        else if (a == "--clicks")
            clicks = Number(argv[++i], "--clicks");
        else if (a == "--generate-runs")
            generateRuns = Number(argv[++i], "--generate-runs", 0);
        else if (a == "--cpu")
            cpu = Number(argv[++i], "--cpu", 0);
        else if (a == "--platform")
            platforms.emplace_back(argv[++i]);
        else {
            std::fprintf(stderr,
                         "usage: %s [--runs N] [--click-runs N] [--clicks N] [--generate-runs N] [--cpu N]"
                         " [--platform NAME]...\n",
                         argv[0]);
            return 2;
        }
    }
    if (platforms.empty()) {
        platforms.emplace_back("offscreen");
        if (const char *display = std::getenv("DISPLAY"); display && *display)
            platforms.emplace_back("xcb");
    }

    if (cpu >= 0) {
        // The programs inherit the runner's CPU.
        cpu_set_t set;
        CPU_ZERO(&set);
        if (cpu < CPU_SETSIZE)
            CPU_SET(cpu, &set);
        if (cpu >= CPU_SETSIZE || sched_setaffinity(0, sizeof set, &set) != 0) {
            std::fprintf(stderr, "cannot run on CPU %d\n", cpu);
            return 2;
        }
    }

    const std::string dir = Directory();
    int rc = 0;
    for (const std::string &platform : platforms) {
        rc |= Bench(dir, platform, runs, clickRuns, clicks, cpu);
        if (generateRuns > 0)
            rc |= GenerateBench(dir, platform, generateRuns);
    }
    return rc;
}
