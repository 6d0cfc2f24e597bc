#include "controller/send_time.h"

#include "display_link/display_link.h"
#include "display_link/time_frame.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/program.h"

namespace vezra {

void SendTimeToSelected(SelectedAddress address) {
  // Opening may take seconds, so the clock is read after it.
  OpenDisplayLink();
  const TimeOfDayText time = ReadTimeOfDay();
  PrintLine(time.Text());
  WriteTimeFrame24H(address, time);
  CloseDisplayLink();
}

void QuitWithTime(SelectedAddress address) {
  SendTimeToSelected(address);
  EndProgram();
}

}  // namespace vezra
