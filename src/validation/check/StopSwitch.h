#pragma once
// The stop and the pause of a running command, asked for from any thread. The command asks
// between blocks: while it is paused it waits there, without spinning, until it is resumed
// or stopped.

#include <condition_variable>
#include <mutex>

namespace validador {

class StopSwitch {
 public:
  // The request stands until it is withdrawn.
  void RequestStop();
  void WithdrawStop();
  void Pause();
  void Resume();
  // Waits while paused; true when a stop was asked for.
  bool StopAsked();

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool stop_ = false;
  bool paused_ = false;
};

}  // namespace validador
