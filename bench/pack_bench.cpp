// Packing benchmark: the time umnikon-pack takes to make the program of a test, run as a
// teacher runs it, with nothing on the PATH (so no compiler could be used), printed as the
// median, the fastest and the slowest of the runs.
//   pack_bench <umnikon-pack> <test.toml> <runs>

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

// Times one packing from just before fork to just after waitpid, so process creation and loading
// count too. A non-zero exit, a signal, or a failed exec (child exit 127) aborts the whole
// benchmark rather than skewing the figures.
double RunOnce(const std::string& pack, const std::string& source, const std::string& folder,
               const std::string& emptyPath) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string path = "PATH=" + emptyPath;
        // The child's environment holds nothing but PATH, which points at an empty folder, so no
        // other variable is inherited.
        char* env[] = {const_cast<char*>(path.c_str()), nullptr};
        char* argv[] = {const_cast<char*>(pack.c_str()), const_cast<char*>(source.c_str()),
                        const_cast<char*>("-o"), const_cast<char*>(folder.c_str()), nullptr};
        // Only stdout is silenced; stderr stays attached so the tool's own error text shows next
        // to the failure line.
        std::freopen("/dev/null", "w", stdout);
        execve(argv[0], argv, env);
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    // The raw wait status is printed, not the exit code: an exit code of 1 shows as 256.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "umnikon-pack failed (status %d)\n", status);
        std::exit(1);
    }
    return std::chrono::duration<double>(end - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: pack_bench <umnikon-pack> <test.toml> <runs>\n");
        return 2;
    }
    namespace fs = std::filesystem;
    // execve does not search PATH, so the tool is run by this path exactly as given; it is made
    // absolute first.
    const std::string pack = fs::absolute(argv[1]).string();
    const std::string source = fs::absolute(argv[2]).string();
    // At least one run, so sorting and indexing below never see an empty vector; a non-numeric
    // argument gives atoi 0, which becomes 1.
    const int runs = std::max(1, std::atoi(argv[3]));
    const fs::path folder = fs::temp_directory_path() / "umnikon-pack-bench";
    const fs::path emptyPath = folder / "empty-path";
    fs::remove_all(folder);
    fs::create_directories(emptyPath);

    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
        seconds.push_back(RunOnce(pack, source, (folder / "out").string(), emptyPath.string()));
    }
    // After sorting, index size/2 is the median for odd counts and the upper middle for even ones:
    // with 4 runs it is the third fastest.
    std::sort(seconds.begin(), seconds.end());
    std::uintmax_t size = 0;
    // Every run writes into the same output folder, so the size is that of the last run's output;
    // only its top-level entries are summed.
    for (const auto& entry : fs::directory_iterator(folder / "out")) size += entry.file_size();
    std::printf("packing %s (%d runs, PATH holds nothing)\n", source.c_str(), runs);
    std::printf("  median %.3f s, fastest %.3f s, slowest %.3f s; program %.1f MB\n",
                seconds[seconds.size() / 2], seconds.front(), seconds.back(),
                static_cast<double>(size) / (1024.0 * 1024.0));
    fs::remove_all(folder);
    return 0;
}
