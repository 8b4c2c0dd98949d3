// Ends the test program with a message when a step does not finish in time, so that a hang fails the test
// instead of holding the whole run until its time limit.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class Watchdog {
public:
  Watchdog(std::string what, std::chrono::milliseconds limit)
      : thread([this, what = std::move(what), limit] {
          std::unique_lock<std::mutex> lock(mutex);
          if (done.wait_for(lock, limit, [this] { return finished; })) return;
          std::fprintf(stderr, "%s did not finish within %lld ms\n", what.c_str(),
                       static_cast<long long>(limit.count()));
          std::_Exit(1);
        }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      finished = true;
    }
    done.notify_one();
    thread.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

private:
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  std::thread thread;
};
