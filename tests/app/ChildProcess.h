#pragma once

// Runs the game binary (CORVANTA_APP) as a child process with its output in a file, optionally under a file-size
// limit (SIGXFSZ ignored, so an oversized write fails with EFBIG) or as another user.

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace ChildProcess
{

struct Setup
{
    std::optional<rlim_t> fileSizeLimit;
    std::optional<uid_t> user; // with its group the same number
};

struct Result
{
    int exitCode = -1; // -1 when ended by a signal
    int signal = 0;
    std::string output; // standard output and error
};

// The exit code a child uses when it could not become the user asked for.
constexpr int CannotSwitchUser = 125;

inline const char* App()
{
    return std::getenv("CORVANTA_APP");
}

inline std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Starts the game with the arguments; its output goes to `outputFile`.
inline pid_t Start(const std::vector<std::string>& arguments, const std::filesystem::path& outputFile,
                   const Setup& setup = {})
{
    // Everything the child needs is made before the fork: after it, only async-signal-safe calls.
    std::vector<std::string> words = {App()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::string output = outputFile.string();
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd >= 0)
    {
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        ::close(fd);
    }
    if (setup.fileSizeLimit)
    {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{*setup.fileSizeLimit, *setup.fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (setup.user)
    {
        if (::setgroups(0, nullptr) != 0 || ::setgid(*setup.user) != 0 || ::setuid(*setup.user) != 0 ||
            ::access(argv[0], X_OK) != 0)
            ::_exit(CannotSwitchUser);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

inline Result Wait(pid_t pid, const std::filesystem::path& outputFile)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR)
    {
    }
    Result result;
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    result.output = Slurp(outputFile);
    return result;
}

inline Result Run(const std::vector<std::string>& arguments, const std::filesystem::path& outputFile,
                  const Setup& setup = {})
{
    return Wait(Start(arguments, outputFile, setup), outputFile);
}

// Every file of the directory (not below it) with its bytes.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& directory)
{
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file())
            files[it->path().filename().string()] = Slurp(it->path());
    return files;
}

} // namespace ChildProcess
