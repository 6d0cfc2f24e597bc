// The owner of an open file descriptor.
#pragma once

#include <unistd.h>

#include <utility>

namespace vezra {

class Descriptor {
 public:
  /// Takes the result of a call that opens something, which is negative if it failed.
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }

  void Close() {
    if (IsOpen()) {
      // Linux gives the descriptor back whatever close answers.
      static_cast<void>(close(std::exchange(number_, -1)));
    }
  }

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }

 private:
  int number_;
};

}  // namespace vezra
