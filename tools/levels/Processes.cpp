#include "levels/Processes.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>

namespace {

/// Real seconds after which a job is taken to hang and is ended.
constexpr unsigned kLongestJobSeconds = 900;
/// Well within a pipe's buffer, so that a job's last write never waits for the parent.
constexpr size_t kLongestAnswer = 16384;

struct Running {
    size_t job;
    int answers;  ///< the read end of the job's pipe
};

/// In the child: runs the job with its output silenced, writes its answer and ends the process.
[[noreturn]] void RunChild(const Processes::Job& job, int answers) {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    alarm(kLongestJobSeconds);
    std::string answer;
    try {
        answer = job();
    } catch (const std::exception& error) {
        answer = std::string("error: ") + error.what();
    }
    answer = answer.substr(0, kLongestAnswer);
    [[maybe_unused]] const ssize_t written = write(answers, answer.data(), answer.size());
    _exit(0);
}

std::string ReadAnswer(int answers, int status) {
    std::string answer;
    char buffer[kLongestAnswer];
    for (ssize_t read; (read = ::read(answers, buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<size_t>(read));
    close(answers);
    if (!answer.empty()) return answer;
    if (WIFSIGNALED(status)) return "error: ended by signal " + std::to_string(WTERMSIG(status));
    return "error: no answer";
}

}  // namespace

std::vector<std::string> Processes::RunAll(const std::vector<Job>& jobs, int atOnce,
                                           const std::function<void(size_t)>& done) {
    std::vector<std::string> answers(jobs.size());
    std::map<pid_t, Running> running;
    size_t next = 0, finished = 0;
    while (finished < jobs.size()) {
        while (next < jobs.size() && static_cast<int>(running.size()) < std::max(atOnce, 1)) {
            int ends[2];
            if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child < 0) throw std::runtime_error("cannot start a process");
            if (child == 0) {
                close(ends[0]);
                RunChild(jobs[next], ends[1]);
            }
            close(ends[1]);
            running[child] = {next++, ends[0]};
        }
        int status = 0;
        const pid_t ended = waitpid(-1, &status, 0);
        if (ended < 0 && errno != EINTR) throw std::runtime_error("lost the processes it started");
        const auto it = running.find(ended);
        if (it == running.end()) continue;
        answers[it->second.job] = ReadAnswer(it->second.answers, status);
        running.erase(it);
        ++finished;
        if (done) done(finished);
    }
    return answers;
}
