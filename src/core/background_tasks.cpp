/*
 * Runs each task on its own std::jthread, paired with a shared flag that the thread sets after the
 * task returns. Each start first joins and drops finished tasks under the mutex. Destruction asks
 * every thread to stop, then joins each one.
 */
#include "core/background_tasks.h"

#include <algorithm>

namespace dovrin {

BackgroundTasks::~BackgroundTasks() {
  for (Task& task : tasks_) task.thread.request_stop();
  for (Task& task : tasks_) task.thread.join();
}

void BackgroundTasks::start(std::function<void(std::stop_token)> task) {
  const std::lock_guard lock(mutex_);
  std::erase_if(tasks_, [](Task& done) {
    if (!done.finished->load()) return false;
    done.thread.join();
    return true;
  });
  auto finished = std::make_shared<std::atomic<bool>>(false);
  tasks_.push_back({std::jthread([task = std::move(task), finished](std::stop_token stop) {
                      task(stop);
                      finished->store(true);
                    }),
                    finished});
}

}  // namespace dovrin
