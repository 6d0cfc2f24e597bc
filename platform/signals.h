// What a program does when it is ended from outside.
#pragma once

namespace vezra {

/// From now on a deadly signal first restores the terminal and releases the serial port.
/// A signal that the program was started to ignore, as under nohup, stays ignored.
void CatchSignals();

}  // namespace vezra
