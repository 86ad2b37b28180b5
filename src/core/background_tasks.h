#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace dovrin {

// Worker threads of the asynchronous commands. Destroying the set asks every task that
// is still running to stop and waits for it, so no task outlives what it uses.
class BackgroundTasks {
 public:
  BackgroundTasks() = default;
  BackgroundTasks(const BackgroundTasks&) = delete;
  BackgroundTasks& operator=(const BackgroundTasks&) = delete;
  ~BackgroundTasks();

  void start(std::function<void(std::stop_token)> task);

 private:
  struct Task {
    std::jthread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  std::mutex mutex_;
  std::vector<Task> tasks_;
};

}  // namespace dovrin
