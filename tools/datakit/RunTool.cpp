/*
 * Runs one external tool as a child process through posix_spawnp and waits for it to finish. The
 * child reads from /dev/null and writes both stdout and stderr to a log file. Any failure is
 * turned into a message that names the tool and adds the log's text.
 */
#include "RunTool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/TextList.h"

extern char** environ;

namespace orv::datakit {

bool runTool(const std::vector<std::string>& argv, const std::string& logPath, std::string& error) {
    if (argv.empty()) {
        error = "no tool to run";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in order, so stderr is duplicated from the log that was already opened on
    // stdout.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    std::vector<char*> args;
    // posix_spawnp takes non-const pointers, and these strings stay alive until the call returns.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        // posix_spawnp returns its error number instead of setting errno.
        error = argv[0] + (rc == ENOENT ? std::string(" not found on PATH") : " could not be started (" + std::string(std::strerror(rc)) + ")");
        return false;
    }
    int status = 0;
    // The wait is retried when a signal interrupts it; any other error gives up.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) {
            error = argv[0] + ": lost track of the process";
            return false;
        }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    std::string log;
    // The log is read only on failure. If it cannot be read, the message is sent without it.
    readFileBytes(logPath, log);
    error = argv[0] + (WIFEXITED(status) ? " failed with exit code " + std::to_string(WEXITSTATUS(status))
                                         : std::string(" was killed by a signal"));
    if (!log.empty()) error += ":\n" + log;
    return false;
}

}  // namespace orv::datakit
