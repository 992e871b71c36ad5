// Start-up benchmark: time from process start to the first shown main window,
// and peak memory, for the quiz on the sample test and for a bare Qt Widgets
// window, printed side by side with their ratios.
//   startup_bench <startup_probe> <settings tool> <runs>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// One probe run: wall time from before fork until the child is reaped, and the child's maximum
// resident set as wait4 reports it, which is in kilobytes on Linux.
struct Sample {
    double milliseconds;
    long peakKilobytes;
};

Sample RunOnce(const std::vector<std::string>& args) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // The child's stdout and stderr go to /dev/null, so the probe's own output never mixes
        // with the table printed here.
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        execv(argv[0], argv.data());
        // If execv fails, exit code 127 is non-zero, so the parent reports the probe as failed and
        // stops.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 both reaps the child and fills usage with that child's own peak memory, which is why
    // it is used instead of waitpid.
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // args[1] is the probe's mode ("umnikon" or "bare"), which names the failing case.
        std::fprintf(stderr, "probe failed: %s\n", args[1].c_str());
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

Sample Median(std::vector<Sample> samples) {
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.milliseconds < b.milliseconds; });
    // The time is the median by milliseconds, but the peak is replaced by the maximum over all
    // runs. The two numbers can therefore come from different runs.
    Sample m = samples[samples.size() / 2];
    long peak = 0;
    for (const auto& s : samples) peak = std::max(peak, s.peakKilobytes);
    m.peakKilobytes = peak;
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: startup_bench <startup_probe> <umnikon-settings> <runs>\n");
        return 2;
    }
    const std::string probe = argv[1];
    const int runs = std::max(1, std::atoi(argv[3]));
    // Overwrite is 0, so a platform already set in the environment is kept. Either way, every
    // forked probe inherits it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    const auto folder = std::filesystem::temp_directory_path() / "umnikon-startup-bench";
    std::filesystem::create_directories(folder);
    const auto description = folder / "settings.toml";
    std::FILE* f = std::fopen(description.c_str(), "w");
    // This minimal description is turned into QZ_LAND.CFG by the settings tool's "write" command.
    // A non-zero result from that command ends the benchmark with 1.
    std::fputs("test = \"QZ_LAND\"\n[settings]\nappearance_dialog = 1\n", f);
    std::fclose(f);
    const std::string write = std::string(argv[2]) + " write " + description.string() + " " +
                              (folder / "QZ_LAND.CFG").string();
    if (std::system(write.c_str()) != 0) return 1;

    std::vector<Sample> quiz, bare;
    for (int i = 0; i < runs; ++i) {
        // QZ_LAND.0AS is removed before every quiz run, so no run starts with the copy a previous
        // run may have left in the folder.
        std::filesystem::remove(folder / "QZ_LAND.0AS");
        // Quiz and bare runs alternate, so slow drift in the machine affects both medians alike.
        quiz.push_back(RunOnce({probe, "umnikon", folder.string()}));
        bare.push_back(RunOnce({probe, "bare"}));
    }
    const Sample q = Median(quiz), b = Median(bare);
    std::printf("%-28s %12s %14s\n", "", "start (ms)", "peak RSS (KiB)");
    std::printf("%-28s %12.1f %14ld\n", "bare Qt Widgets window", b.milliseconds, b.peakKilobytes);
    std::printf("%-28s %12.1f %14ld\n", "Umnikon on the sample test", q.milliseconds,
                q.peakKilobytes);
    // Both columns are quiz divided by bare. For example, 300 ms against 150 ms prints 2.00.
    std::printf("%-28s %12.2f %14.2f\n", "ratio", q.milliseconds / b.milliseconds,
                static_cast<double>(q.peakKilobytes) / static_cast<double>(b.peakKilobytes));
    std::filesystem::remove_all(folder);
    return 0;
}
