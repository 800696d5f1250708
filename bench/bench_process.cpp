// What a player waits for and what the machine holds, each in a fresh process: the time from
// launch to the game's first shown frame, and the peak memory of a round played by the bot
// (with its memory sampled along the way, to see it stay flat). SDL's own test program
// testsprite2 is measured the same way beside it, where it is installed.
//
// KW_BENCH_ROUND_STEPS sets the length of the played round (default 3600 steps, one minute of
// game time; 216000 is an hour).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* const kTestSprite = "/usr/libexec/installed-tests/SDL2/testsprite2";

fs::path fresh_folder() {
    const fs::path p = fs::temp_directory_path() / ("kw-bench-process-" + std::to_string(std::random_device{}()));
    fs::create_directories(p);
    return p;
}

struct Child {
    pid_t pid = -1;
};

// Starts `argv` without a display (SDL's offscreen driver, the software renderer drawing
// straight into the window's surface, as the game sets it), with extra environment entries and
// its error output into `errors` when given.
Child spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extra_env,
            const fs::path& errors = {}) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.emplace_back("SDL_VIDEODRIVER=offscreen");
    env.emplace_back("SDL_AUDIODRIVER=dummy");
    env.emplace_back("SDL_FRAMEBUFFER_ACCELERATION=0");
    env.insert(env.end(), extra_env.begin(), extra_env.end());
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!errors.empty())
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The child hears an interrupt even when this program was started with it ignored (in the
    // background of a shell without job control, say).
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    Child c;
    if (posix_spawn(&c.pid, args[0], &actions, &attributes, args.data(), envp.data()) != 0) c.pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return c;
}

// Waits for the child (or only looks, with `hang` false); its peak resident memory in MB once it
// has ended, -1 when it failed, 0 while it runs.
double reap(Child c, bool must_succeed, bool hang = true) {
    int status = 0;
    rusage use{};
    const pid_t done = wait4(c.pid, &status, hang ? 0 : WNOHANG, &use);
    if (done == 0) return 0;
    if (done != c.pid) return -1;
    if (must_succeed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) return -1;
    return double(use.ru_maxrss) / 1024;
}

double resident_mb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    double kb = 0;
    while (in >> key) {
        if (key == "VmRSS:") {
            in >> kb;
            return kb / 1024;
        }
        in.ignore(1 << 12, '\n');
    }
    return 0;
}

// Launch to first shown frame of `argv`, with the probe preloaded.
void first_frame(benchmark::State& state, const std::vector<std::string>& argv) {
    double peak = 0;
    for (auto _ : state) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const int write_end = fcntl(fds[1], F_DUPFD, 10);  // without CLOEXEC: the child keeps it
        const auto start = Clock::now();
        Child c = spawn(argv, {"LD_PRELOAD=" KW_PROBE, "KW_FIRST_FRAME_FD=" + std::to_string(write_end)});
        close(write_end);
        close(fds[1]);
        char byte = 0;
        const bool shown = c.pid > 0 && read(fds[0], &byte, 1) == 1;
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        close(fds[0]);
        if (c.pid > 0) peak = std::max(peak, reap(c, false));
        if (!shown) {
            state.SkipWithError("no frame was shown");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["peak_MB"] = peak;
}

void BM_FirstFrameOfTheGame(benchmark::State& state) {
    const fs::path save = fresh_folder();
    first_frame(state, {KW_GAME, "--save-dir", save.string(), "--seed", "1"});
    fs::remove_all(save);
}
BENCHMARK(BM_FirstFrameOfTheGame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FirstFrameOfTestSprite(benchmark::State& state) {
    if (!fs::exists(kTestSprite)) {
        state.SkipWithError("testsprite2 is not installed (Debian: libsdl2-tests)");
        return;
    }
    fs::current_path(fs::path(kTestSprite).parent_path());
    first_frame(state, {kTestSprite, "--renderer", "software", "--geometry", "540x960", "100"});
}
BENCHMARK(BM_FirstFrameOfTestSprite)->UseManualTime()->Unit(benchmark::kMillisecond);

int round_steps() {
    const char* v = std::getenv("KW_BENCH_ROUND_STEPS");
    return v ? std::max(1, std::atoi(v)) : 3600;
}

// The bot plays from the start-up on, in the offscreen window with the software renderer.
void BM_PeakMemoryOfARound(benchmark::State& state) {
    const fs::path folder = fresh_folder();
    const int steps = round_steps();
    std::vector<double> samples;
    double peak = -1;
    for (auto _ : state) {
        samples.clear();
        Child c = spawn({KW_SNAPSHOT, "--bot", "decline", "--steps", std::to_string(steps), "--out",
                         (folder / "last.png").string(), "--save-dir", (folder / "save").string(), "--seed", "3"},
                        {});
        if (c.pid <= 0) break;
        // Resident memory five times a second, until the child is done.
        while ((peak = reap(c, true, false)) == 0) {
            samples.push_back(resident_mb(c.pid));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    fs::remove_all(folder);
    if (peak < 0) {
        state.SkipWithError("the played round failed");
        return;
    }
    state.counters["peak_MB"] = peak;
    state.counters["steps"] = steps;
    if (samples.size() >= 4) {
        // Flat: the last quarter of the run holds no more than its second quarter.
        auto quarter_max = [&](std::size_t q) {
            double m = 0;
            for (std::size_t i = samples.size() * q / 4; i < samples.size() * (q + 1) / 4; ++i)
                m = std::max(m, samples[i]);
            return m;
        };
        state.counters["rss_q2_MB"] = quarter_max(1);
        state.counters["rss_q4_MB"] = quarter_max(3);
        // The peak above includes the tool writing its picture at the end; this is the play.
        state.counters["rss_play_MB"] = *std::max_element(samples.begin(), samples.end());
    }
}
BENCHMARK(BM_PeakMemoryOfARound)->Iterations(1)->Unit(benchmark::kSecond);

// testsprite2 drawing its 100 sprites: its peak memory after two seconds, and its own frame
// rate at the game's view size after six (it tells it every five seconds).
void BM_TestSprite(benchmark::State& state) {
    if (!fs::exists(kTestSprite)) {
        state.SkipWithError("testsprite2 is not installed (Debian: libsdl2-tests)");
        return;
    }
    fs::current_path(fs::path(kTestSprite).parent_path());  // it reads its icon from there
    const fs::path folder = fresh_folder();
    const fs::path log = folder / "testsprite2.log";
    const int seconds = state.range(0);
    double peak = -1;
    for (auto _ : state) {
        Child c = spawn({kTestSprite, "--renderer", "software", "--geometry", seconds > 2 ? "1080x1920" : "540x960",
                         "100"},
                        {}, log);
        if (c.pid <= 0) break;
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        kill(c.pid, SIGINT);  // SDL turns it into a quit
        for (int wait = 0; wait < 30 && (peak = reap(c, false, false)) == 0; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (peak == 0) {  // it did not listen: ended the hard way, its figures still count
            kill(c.pid, SIGKILL);
            peak = reap(c, false);
        }
    }
    std::ifstream in(log);
    double fps = 0;
    for (std::string line; std::getline(in, line);)
        if (auto at = line.find(" frames per second"); at != std::string::npos)
            fps = std::atof(line.substr(line.rfind(' ', at - 1) + 1).c_str());
    fs::remove_all(folder);
    state.counters["peak_MB"] = peak;
    if (fps > 0) state.counters["frame_ms"] = 1000 / fps;
}
BENCHMARK(BM_TestSprite)->ArgName("seconds")->Arg(2)->Arg(6)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
