#pragma once

#include <functional>
#include <string>
#include <vector>

/// Runs each job in a process of its own, at most so many at once, since the game's singletons live as long as their
/// process. A job answers one short line; one that throws or dies answers "error: ..." instead.
namespace Processes {

using Job = std::function<std::string()>;

/// The answers in the order of the jobs. `done` is told of each as it comes in, with how many have.
std::vector<std::string> RunAll(const std::vector<Job>& jobs, int atOnce,
                                const std::function<void(size_t finished)>& done = {});

}  // namespace Processes
